#pragma once

#include <QDeadlineTimer>
#include <QThread>

#include <optional>

// A bound on waiting for something that happens anyway: long enough for the
// busiest machine, so that only a real fault ever reaches it.
inline constexpr int generousWaitMs = 60000;

// Waits until the condition holds, at most `deadlineMs`, looking at it at least
// once; whether the look that ended the wait saw it hold. A condition seen once is
// not looked at again: what holds for a moment (a window passing the keyboard on)
// may be gone at the next look.
template <typename Condition>
bool pollUntil(Condition condition, int deadlineMs = generousWaitMs)
{
    const QDeadlineTimer deadline(deadlineMs);
    while (true) {
        if (condition())
            return true;
        if (deadline.hasExpired())
            return false;
        QThread::msleep(20);
    }
}

// Waits until two looks in a row give the same value and `wanted` accepts it, at
// most `deadlineMs`: a state that holds, not one passed through (the keyboard going
// from window to window). That value, or an empty one when none came.
template <typename Look, typename Wanted>
auto pollUntilSteady(Look look, Wanted wanted, int deadlineMs = generousWaitMs) -> decltype(look())
{
    using Value = decltype(look());
    std::optional<Value> before;
    Value steady{};
    const bool came = pollUntil(
        [&] {
            Value now = look();
            if (!wanted(now)) {
                before.reset();
                return false;
            }
            if (before && *before == now) {
                steady = now;
                return true;
            }
            before = now;
            return false;
        },
        deadlineMs);
    return came ? steady : Value{};
}
