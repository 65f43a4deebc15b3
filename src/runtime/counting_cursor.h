#pragma once

#include <cmath>
#include <cstdint>

// The values of a counting loop over doubles as the drawing routines run it, one at
// a time: the value starts at `first`, the step is added repeatedly, and the values
// end at the first one that passes `last` (a value landing exactly on `last` is
// still one). A step of zero or NaN, a NaN or infinite bound, or a step too small to
// move the value would never pass the end: the values stop instead.
//
// `skipTo` moves on to a far value without taking the steps one by one; it lands on
// the very value, and the very count, that the additions reach.
class CountingCursor {
public:
    CountingCursor(double first, double last, double step)
        : value_(first), last_(last), step_(step),
          stalled_(!std::isfinite(first) || !std::isfinite(last) || !std::isfinite(step) || step == 0.0)
    {
    }

    bool done() const { return stalled_ || beyond(last_); }
    double value() const { return value_; }
    // How many values came before this one.
    std::int64_t index() const { return index_; }
    // Whether the value lies past `bound` in the sense of the step.
    bool beyond(double bound) const { return step_ > 0 ? value_ > bound : value_ < bound; }

    void next()
    {
        const double sum = value_ + step_;
        if (sum == value_) {
            stalled_ = true;
            return;
        }
        value_ = sum;
        ++index_;
    }

    // Moves on to the first value that reaches `target` in the sense of the step, or
    // to the end of the values, whichever comes first.
    void skipTo(double target);

private:
    bool leap(double sense, double goal);

    double value_;
    double last_;
    double step_;
    bool stalled_;
    std::int64_t index_ = 0;
};
