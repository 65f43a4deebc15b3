#include "cycle_drawing.h"

#include "nceval/engine_host.h"
#include "platform/canvas/colour.h"
#include "plot/plotter.h"
#include "runtime/number_text.h"

#include <cmath>

// The finishing profile shifted by the allowances: the move to its first point in
// the plunge colour, each following row as an arc, a chamfer, a corner radius or a
// straight line, and the rapid return to the start point.
void CycleDrawing::finishingPass()
{
    drawLine(col.value_or(colours::black));
    for (n = 3; n <= nlast; ++n) {
        prevz = curz;
        set(curz, [&] { return Z(n) + W(); });
        prevx = curx;
        set(curx, [&] { return X(n) + U(); });
        if (!profile.cell(n, ProfileTable::Arc).isEmpty())
            finishArc();
        else if (!profile.cell(n, ProfileTable::Chamfer).isEmpty())
            finishChamfer();
        else if (!profile.cell(n, ProfileTable::CornerR).isEmpty())
            finishCorner();
        else
            drawLine(colours::yellow);
    }
    prevz = curz;
    set(curz, [&] { return Z(0); });
    prevx = curx;
    set(curx, [&] { return X(0); });
    drawLine(colours::red);
}

// An arc block: G02 cyan, any other G value green; the run keeps that colour.
void CycleDrawing::finishArc()
{
    const QString arc = profile.cell(n, ProfileTable::Arc);
    const QString radius = arcWord(arc, u'R');
    double g = 0;
    resumeNext([&] { g = value(arcWord(arc, u'G')); });
    call.drawcolor = g == 2 ? colours::cyan : colours::green;
    resumeNext([&] {
        const ScreenPoint start = viewPoint(prevx, prevz);
        const ScreenPoint end = viewPoint(curx, curz);
        double speed = call.curspeed / 4.0;
        plot.mycircle(start.h, start.v, end.h, end.v, value(radius) * call.myscale, call.drawcolor, speed,
                      call.steplimit, call.myscale, call.compoff, call.orient);
    });
}

// A chamfer of length C at the row's corner K, between the incoming segment from
// the previous point P and the outgoing one to the next row's point N (X halved,
// being a diameter). A chamfer longer than either segment is reported and drawn
// all the same; next to a segment of no length it starts or ends at the corner.
void CycleDrawing::finishChamfer()
{
    double c = 0;
    resumeNext([&] { c = value(profile.cell(n, ProfileTable::Chamfer)); });
    double nx = curx;
    double nz = curz;
    set(nx, [&] { return X(n + 1) + U(); });
    set(nz, [&] { return Z(n + 1) + W(); });
    const double kx = curx;
    const double kz = curz;
    const double l1 = std::sqrt((kz - prevz) * (kz - prevz) + (kx - prevx) * (kx - prevx) / 4);
    const double l2 = std::sqrt((kz - nz) * (kz - nz) + (kx - nx) * (kx - nx) / 4);
    if (c > l1 || c > l2)
        resumeNext([&] {
            st.host.prompts().msgBox(Str(c) + QStringLiteral("C:コーナーCエラー 前後の線分に対しCが大きすぎます"));
        });
    if (l1 > 0) {
        set(curz, [&] { return kz - c * (kz - prevz) / l1; });
        set(curx, [&] { return kx - c * (kx - prevx) / l1; });
    }
    drawLine(colours::yellow);
    prevz = curz;
    prevx = curx;
    curz = kz;
    curx = kx;
    if (l2 > 0) {
        set(curz, [&] { return kz + c * (nz - kz) / l2; });
        set(curx, [&] { return kx + c * (nx - kx) / l2; });
    }
    drawLine(colours::black);
}

// A corner radius at the row's point: the fillet routine draws the line to its
// first tangent point and the fillet, and leaves its second tangent point, where
// the next row goes on. Without that point the next row goes on from the corner.
void CycleDrawing::finishCorner()
{
    resumeNext([&] {
        const ScreenPoint p0 = viewPoint(prevx, prevz);
        const ScreenPoint p1 = viewPoint(curx, curz);
        const ScreenPoint p2 = viewPoint(X(n + 1) + U(), Z(n + 1) + W());
        plot.mycircleR(p0.h, p0.v, p1.h, p1.v, p2.h, p2.v, value(profile.cell(n, ProfileTable::CornerR)) * call.myscale,
                       call.curspeed, call.steplimit, call.movecnt, call.myscale, call.compoff);
    });
    const QString endH = st.filletendH;
    const QString endV = st.filletendV;
    st.filletendH.clear();
    st.filletendV.clear();
    if (endH.isEmpty() || endV.isEmpty())
        return;
    if (call.orient == -1) {
        set(curx, [&] { return 2 * (Val(endH) - call.orgh) / call.myscale; });
        set(curz, [&] { return (call.orgv - Val(endV)) / call.myscale; });
    } else {
        set(curz, [&] { return (Val(endH) - call.orgh) / call.myscale; });
        set(curx, [&] { return 2 * (call.orgv - Val(endV)) / call.myscale; });
    }
}
