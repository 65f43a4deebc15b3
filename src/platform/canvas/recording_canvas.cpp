/*
 * Turns each drawing call into an Op at the end of one list, which can be written as trace lines,
 * filtered by kind or drawn again on another canvas. What a call takes from the canvas's state,
 * such as the fore colour, is copied into its Op, so later changes do not touch it. Calls that
 * move the text position move it here too, as the next print records where it stands.
 */
#include "recording_canvas.h"

#include <cmath>

QString traceNumber(double value)
{
    // Such values would come out as zero at six decimals, the negative ones as "-0".
    if (value == 0.0 || std::fabs(value) < 5e-7)
        return QStringLiteral("0");
    QString text = QString::number(value, 'f', 6);
    // 1.500000 becomes 1.5; 100.000000 stops at the point, which goes next, so the zeros of 100
    // stay.
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(u'.'))
        text.chop(1);
    return text;
}

QString RecordingCanvas::Op::toString() const
{
    const auto n = traceNumber;
    const QString c = QString::number(colour);
    switch (kind) {
    case Cls: return QStringLiteral("cls");
    case PSet: return QStringLiteral("pset %1 %2 %3").arg(n(x1), n(y1), c);
    case Line: return QStringLiteral("line %1 %2 %3 %4 %5").arg(n(x1), n(y1), n(x2), n(y2), c);
    case Box: return QStringLiteral("box %1 %2 %3 %4 %5").arg(n(x1), n(y1), n(x2), n(y2), c);
    case Circle: return QStringLiteral("circle %1 %2 %3 %4").arg(n(x1), n(y1), n(radius), c);
    // One call fills all three places in a single pass, so a "%1" inside the printed text stays as
    // it is.
    case Print: return QStringLiteral("print %1 %2 \"%3\"").arg(n(x1), n(y1), text);
    }
    return {};
}

void RecordingCanvas::resize(double width, double height)
{
    width_ = width;
    height_ = height;
}

void RecordingCanvas::cls()
{
    ops_.push_back({Op::Cls, 0, 0, 0, 0, 0, 0, {}});
    moveTextPosition(0, 0);
}

void RecordingCanvas::pset(double x, double y, Colour colour)
{
    ops_.push_back({Op::PSet, x, y, 0, 0, 0, colour, {}});
}

void RecordingCanvas::psetFore(double x, double y)
{
    // Kept as a plain pset with its colour worked out; a replay need not move the text position,
    // as each print sets its own.
    ops_.push_back({Op::PSet, x, y, 0, 0, 0, foreColor(), {}});
    moveTextPosition(x, y);
}

void RecordingCanvas::line(double x1, double y1, double x2, double y2, Colour colour)
{
    ops_.push_back({Op::Line, x1, y1, x2, y2, 0, colour, {}});
}

void RecordingCanvas::box(double x1, double y1, double x2, double y2, Colour colour)
{
    ops_.push_back({Op::Box, x1, y1, x2, y2, 0, colour, {}});
}

void RecordingCanvas::circle(double x, double y, double radius, Colour colour)
{
    ops_.push_back({Op::Circle, x, y, 0, 0, radius, colour, {}});
}

void RecordingCanvas::printUpTo(const QString &text, std::optional<double> right)
{
    ops_.push_back({Op::Print, currentX(), currentY(), 0, 0, 0, foreColor(), text, fontSize(), right});
    advanceLine();
}

std::vector<RecordingCanvas::Op> RecordingCanvas::opsOf(Op::Kind kind) const
{
    std::vector<Op> out;
    for (const Op &op : ops_)
        if (op.kind == kind)
            out.push_back(op);
    return out;
}

void RecordingCanvas::replayOn(Canvas &canvas, std::size_t count) const
{
    for (const Op &op : ops_) {
        // With a count of 2 the third operation ends the replay; the default is larger than any
        // list can grow.
        if (count-- == 0)
            return;
        switch (op.kind) {
        case Op::Cls: canvas.cls(); break;
        case Op::PSet: canvas.pset(op.x1, op.y1, op.colour); break;
        case Op::Line: canvas.line(op.x1, op.y1, op.x2, op.y2, op.colour); break;
        case Op::Box: canvas.box(op.x1, op.y1, op.x2, op.y2, op.colour); break;
        case Op::Circle: canvas.circle(op.x1, op.y1, op.radius, op.colour); break;
        case Op::Print:
            // A print takes these from the canvas, so they are set first; they stay set on it
            // after the replay.
            canvas.setForeColor(op.colour);
            canvas.setFontSize(op.fontSize);
            canvas.setCurrentX(op.x1);
            canvas.setCurrentY(op.y1);
            canvas.printUpTo(op.text, op.right);
            break;
        }
    }
}
