#include "cycle_drawing.h"

#include "platform/canvas/colour.h"
#include "plot/plotter.h"
#include "runtime/number_text.h"
#include "runtime/run_error.h"

namespace {

// A number read from a query slot as arithmetic on the slot's text reads it: a text
// that is no number (an unanswered "damy", an empty slot) fails.
double slotNumber(const QString &slot)
{
    if (!IsNumeric(slot))
        throw RunError(RunError::TypeMismatch);
    return Val(slot);
}

}

// A G71 level that ends on an arc block asks the arc routine where the level's line
// meets the arc's circle, on its right. An unanswered question keeps the segment's
// end Z as the cut end.
void CycleDrawing::g71ArcCutEnd()
{
    resumeNext([&] { st.qy = Str(levelHeight(curx)); });
    askArc();
    if (!st.qx.isEmpty())
        set(curz, [&] { return (Val(st.qx) - call.orgh) / call.myscale; });
    st.qy.clear();
    st.qx.clear();
}

// A G72 level that ends on an arc block asks where the vertical line through the
// level meets the arc's circle, at its top. An unanswered question keeps the cut
// end found so far.
void CycleDrawing::g72ArcCutEnd()
{
    resumeNext([&] { st.qx = Str(call.orgh + curz * call.myscale); });
    askArc();
    if (!st.qy.isEmpty())
        set(curx, [&] { return 2 * (call.orgv - Val(st.qy)) / call.myscale; });
    st.qy.clear();
    st.qx.clear();
}

// The arc of segment n, handed over from the segment's end to its start in the
// colour that makes both views ask for the same arc in the same frame; the run
// keeps that colour.
void CycleDrawing::askArc()
{
    const QString arc = profile.cell(n, ProfileTable::Arc);
    const QString arcR = arcWord(arc, u'R');
    double g = 0;
    resumeNext([&] { g = value(arcWord(arc, u'G')); });
    if (call.orient == -1)
        call.drawcolor = g == 2 ? colours::cyan : colours::green;
    else
        call.drawcolor = g == 2 ? colours::green : colours::cyan;
    resumeNext([&] {
        const ScreenPoint start = queryPoint(n);
        const ScreenPoint end = queryPoint(n - 1);
        double speed = call.curspeed / 4.0;
        plot.mycircle(start.h, start.v, end.h, end.v, value(arcR) * call.myscale, call.drawcolor, speed,
                      call.steplimit, call.myscale, call.compoff, call.orient);
    });
}

// With corner radii at both ends of segment n, the X of the first tangent point of
// the radius at its start, plus a little over two depths of cut. A corner that
// cannot be formed sets no limit.
void CycleDrawing::lowerCornerLimit()
{
    st.qy = QStringLiteral("damy");
    st.qmode = QStringLiteral("3");
    askFillet(n - 2, n - 1, n);
    resumeNext([&] {
        const double tangentX = checkedFinite(2 * Val(Str(call.orgv - slotNumber(st.qy))) / call.myscale);
        cornerlim = checkedFinite(tangentX + 2.01 * D());
    });
}

// Where the line at `level` meets the corner radius at row `corner`, between the
// legs from row `from` and to row `to`: the cut end goes to `curz`, unchanged when
// the corner cannot be formed. Gives the X of the radius's first tangent point, or
// the level itself when there is no answer.
double CycleDrawing::cornerCutEnd(int from, int corner, int to, double level)
{
    resumeNext([&] { st.qy = Str(levelHeight(level)); });
    st.qmode = QString::number(cutdir);
    askFillet(from, corner, to);
    set(curz, [&] { return Val(Str(slotNumber(st.qx) - call.orgh)) / call.myscale; });
    double tangentX = level;
    set(tangentX, [&] { return 2 * Val(Str(call.orgv - slotNumber(st.qy))) / call.myscale; });
    st.qy.clear();
    st.qx.clear();
    return tangentX;
}

// A G72 level on the segment after a corner radius ends where it meets the line of
// that segment, from row n toward the corner at row n-1. An unanswered question
// keeps the cut end found so far; `qmode` keeps the cutting direction.
void CycleDrawing::g72CornerCutEnd()
{
    resumeNext([&] { st.qx = Str(call.orgh + curz * call.myscale); });
    st.qmode = QString::number(cutdir);
    askFillet(n, n - 1, n - 2);
    if (!st.qy.isEmpty())
        set(curx, [&] { return 2 * (call.orgv - Val(st.qy)) / call.myscale; });
    st.qy.clear();
    st.qx.clear();
}

// The corner radius of row `corner` between the legs from row `from` and to row
// `to`, asked of the corner routine with the question standing in the slots.
void CycleDrawing::askFillet(int from, int corner, int to)
{
    resumeNext([&] {
        const ScreenPoint p0 = queryPoint(from);
        const ScreenPoint p1 = queryPoint(corner);
        const ScreenPoint p2 = queryPoint(to);
        plot.mycircleR(p0.h, p0.v, p1.h, p1.v, p2.h, p2.v,
                       value(profile.cell(corner, ProfileTable::CornerR)) * call.myscale, call.curspeed,
                       call.steplimit, call.movecnt, call.myscale, call.compoff);
    });
}

// The window height of a level X (a diameter) in the frame of every question.
double CycleDrawing::levelHeight(double x) const
{
    return checkedFinite(call.orgv - (x / 2) * call.myscale);
}

// A profile row shifted by the allowances, on the window as the horizontal
// lathe's view places it: the frame of every point question, whatever the view.
ScreenPoint CycleDrawing::queryPoint(int row)
{
    return {checkedFinite(call.orgh + (Z(row) + W()) * call.myscale),
            checkedFinite(call.orgv - ((X(row) + U()) / 2) * call.myscale)};
}
