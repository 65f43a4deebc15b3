#include "drawing_engine.h"

#include "runtime/resume_next.h"
#include "runtime/whole_number.h"

#include <array>

namespace {

// An arc block begins with G2, G3, G02 or G03 in capitals; a reference return and
// the threading moves G32 and G33 never are arcs.
bool isArcBlock(const QString &block)
{
    static const std::array<QString, 4> arcCodes = {QStringLiteral("G2"), QStringLiteral("G3"),
                                                    QStringLiteral("G02"), QStringLiteral("G03")};
    static const std::array<QString, 3> otherCodes = {QStringLiteral("G28"), QStringLiteral("G32"),
                                                      QStringLiteral("G33")};
    bool arc = false;
    for (const QString &code : arcCodes)
        arc = arc || block.startsWith(code);
    for (const QString &code : otherCodes)
        arc = arc && !block.startsWith(code, Qt::CaseInsensitive);
    return arc;
}

}

// Arcs, the corner left pending by the block before, this block's own corner, and
// otherwise the straight move. A block completes the corner before it and may at
// once leave its own pending, which chains corners along a profile.
Flow DrawingEngine::arcsAndMove()
{
    const QString block = currentBlock();
    if (isArcBlock(block))
        return drawArc(block);
    completeRounding();
    completeChamfer();
    if (storeCorner())
        return Flow::to(Stage::EndOfMotion);
    straightMove();
    return Flow::next();
}

// The arc from the position before the block to the one after it, with the radius of
// its R word, turning as the motion colour says. An arc given by I and K has no
// radius: the arc routine says so and draws nothing, and the tool still goes to the
// end point. A pending corner waits for a later block, and the arc's own corner words
// are lost.
Flow DrawingEngine::drawArc(const QString &block)
{
    RunLocals &r = *run_;
    QString radius;
    resumeNext([&] { radius = arcRadius(block); });
    if (radius == QLatin1String("err"))
        return Flow::exit();
    const double z1 = numberOf(r.prevh);
    const double x1 = numberOf(r.prevv);
    const double z2 = numberOf(r.newh);
    const double x2 = numberOf(r.newv);
    const double rrr = numberOf(radius);
    double speed = float(statics_.curspeed / 4.0);
    const double offset = r.compoff;
    const double flgty = r.orient;
    resumeNext([&] {
        plot_.mycircle(windowX(z1), windowY(x1), windowX(z2), windowY(x2), rrr * statics_.myscale, r.drawcolor, speed,
                       r.steplimit, statics_.myscale, offset, flgty);
    });
    return Flow::to(Stage::EndOfMotion);
}

// The value of the block's R word: the first R in either case after the second
// character that is not the end of the function name "SQR". Empty when there is none.
QString DrawingEngine::arcRadius(const QString &block)
{
    qsizetype from = 0;
    for (;;) {
        const qsizetype hit = block.indexOf(u'R', from, Qt::CaseInsensitive);
        if (hit < 2)
            return {};
        if (QStringView(block).mid(hit - 2, 3) != u"SQR")
            return words_.myatai(block, int(hit) + 2, int(block.size()), statics_.mynest);
        from = hit + 1;
    }
}

double DrawingEngine::windowX(double h) const
{
    return statics_.orgh + h * statics_.myscale;
}

double DrawingEngine::windowY(double v) const
{
    return statics_.orgv - v * statics_.myscale / 2;
}

double DrawingEngine::drawingH(double x) const
{
    return divide(x - statics_.orgh, statics_.myscale);
}

double DrawingEngine::drawingV(double y) const
{
    return divide(statics_.orgv - y, statics_.myscale) * 2;
}
