#include "cycle_drawing.h"

#include "platform/colour.h"
#include "plot/plotter.h"
#include "runtime/number_text.h"

// A level that ends on an arc block asks the arc routine where the level's line
// meets the arc's circle, on its right. The arc is handed over from the segment's
// end to its start, so that both views ask for the same arc in the same frame.
// An unanswered question keeps the segment's end Z as the cut end.
void CycleDrawing::g71ArcCutEnd()
{
    const QString arc = profile.cell(n, ProfileTable::Arc);
    resumeNext([&] { st.qy = Str(call.orgv - (curx / 2) * call.myscale); });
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
    if (!st.qx.isEmpty())
        set(curz, [&] { return (Val(st.qx) - call.orgh) / call.myscale; });
    st.qy.clear();
    st.qx.clear();
}

// A profile row shifted by the allowances, on the window as the horizontal
// lathe's view places it: the frame of every point question, whatever the view.
ScreenPoint CycleDrawing::queryPoint(int row)
{
    return {checkedFinite(call.orgh + (Z(row) + W()) * call.myscale),
            checkedFinite(call.orgv - ((X(row) + U()) / 2) * call.myscale)};
}
