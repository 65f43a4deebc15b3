#include "cycle_drawing.h"

// A G71 pass on segment n whose ends carry corner radii ends where its level meets
// the rounded outline: first the radius at the segment's end (row n), then the one
// at its start (row n-1). While the next level still reaches the radius, the pass
// is drawn here and the next level asked at once; the last pass is left to the
// caller's cut, retract and return. The two lathe types' views differ only in
// where they hand a level over to the radius at the segment's start.
void CycleDrawing::cornerStep()
{
    if (cornerAtEnd())
        cornerAtStart();
}

// The radius at the end of the segment. True when the pass goes on to the radius
// at the segment's start: with radii at both ends, a level ahead of `cornerlim`
// lies so near the start's radius that that one decides.
bool CycleDrawing::cornerAtEnd()
{
    if (!hasRadius(n))
        return true;
    const bool viewT = call.orient == -1;
    bool setLimit = true;
    for (;;) {
        if (setLimit) {
            cornerlim.reset();
            if (hasRadius(n - 1))
                lowerCornerLimit();
            if (beyondCornerLimit(false))
                return true;
        }
        // A segment along Z meets no level between its ends.
        if (segmentAlongZ())
            return true;
        const double tangentX = cornerCutEnd(n - 1, n, n + 1, curx);
        if (!levelsReachCorner(tangentX))
            return beyondCornerLimit(false);
        if (beyondCornerLimit(viewT))
            return true;
        if (!cornerPass())
            return false;
        setLimit = viewT;
    }
}

// The radius at the start of the segment. A level exactly on the X of the row
// before the corner is asked a hundredth higher, where the leg and the radius
// still meet it. The horizontal lathe's view stops at a `cornerlim` that is set.
void CycleDrawing::cornerAtStart()
{
    if (!hasRadius(n - 1))
        return;
    for (;;) {
        double level = curx;
        resumeNext([&] {
            if (X(n - 2) + U() == curx)
                level = curx + 0.01;
        });
        const double tangentX = cornerCutEnd(n - 2, n - 1, n, level);
        if (!levelsReachCorner(tangentX))
            return;
        if (call.orient != -1 && beyondCornerLimit(false))
            return;
        if (!cornerPass())
            return;
    }
}

bool CycleDrawing::hasRadius(int row) const
{
    return !profile.cell(row, ProfileTable::CornerR).isEmpty();
}

bool CycleDrawing::segmentAlongZ()
{
    bool along = false;
    resumeNext([&] { along = (X(n) + U()) - (X(n - 1) + U()) == 0; });
    return along;
}

// The first tangent point of a radius lies ahead of the next level: that level
// still ends on the radius or on the leg before it.
bool CycleDrawing::levelsReachCorner(double xt)
{
    bool reach = false;
    resumeNext([&] { reach = ahead(xt, curx - 2 * D()); });
    return reach;
}

bool CycleDrawing::beyondCornerLimit(bool orAt) const
{
    return cornerlim && (ahead(curx, *cornerlim) || (orAt && curx == *cornerlim));
}

// The pending pass drawn here, as the caller would: cut, retract, return, then the
// plunge to the next level, whose cut starts at the shifted start Z. False, with
// nothing drawn, once the cycle has drawn all the passes it may.
bool CycleDrawing::cornerPass()
{
    if (passes >= maxPasses)
        return false;
    ++passes;
    g71CutAndReturn();
    g71Plunge();
    prevz = curz;
    return true;
}
