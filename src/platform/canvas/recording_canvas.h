#pragma once

#include "canvas.h"

#include <vector>

// A canvas that keeps every drawing operation in order, for exact checks of what
// was drawn and for the trace tool.
class RecordingCanvas : public Canvas {
public:
    struct Op {
        enum Kind { Cls, PSet, Line, Box, Circle, Print } kind;
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0, radius = 0;
        Colour colour = 0;
        QString text = QString();
        // The font size in force for a print.
        double fontSize = 0;
        // The x right of which a print shows nothing, when it has one.
        std::optional<double> right = std::nullopt;

        // One line in the trace format: "line x1 y1 x2 y2 colour", "pset x y colour",
        // "circle x y r colour", "box x1 y1 x2 y2 colour", "print x y \"text\"", "cls".
        QString toString() const;
    };

    RecordingCanvas(double width, double height) : width_(width), height_(height) {}

    double width() const override { return width_; }
    double height() const override { return height_; }
    void resize(double width, double height);

    void cls() override;
    void pset(double x, double y, Colour colour) override;
    void psetFore(double x, double y) override;
    void line(double x1, double y1, double x2, double y2, Colour colour) override;
    void box(double x1, double y1, double x2, double y2, Colour colour) override;
    void circle(double x, double y, double radius, Colour colour) override;
    void printUpTo(const QString &text, std::optional<double> right) override;

    const std::vector<Op> &ops() const { return ops_; }
    void clearOps() { ops_.clear(); }
    // Every operation of one kind, in order.
    std::vector<Op> opsOf(Op::Kind kind) const;
    // Draws every operation again, in order, on another canvas (an image to look at).
    // Draws the first `count` recorded operations (all by default) on another canvas.
    void replayOn(Canvas &canvas, std::size_t count = std::size_t(-1)) const;

private:
    double width_;
    double height_;
    std::vector<Op> ops_;
};

// A number as the trace prints it: plain decimal, no exponent, no trailing zeros.
QString traceNumber(double value);
