#include "cycle_drawing.h"

#include "platform/canvas/colour.h"

// G72 faces across X: each level lies one depth of cut along Z beyond the last,
// and its cut runs from the shifted start X until it meets the profile shifted by
// the allowances.
bool CycleDrawing::g72Roughing()
{
    warnSameFirstRows(ProfileTable::X, QStringLiteral("X"));
    startLine();
    if (!roughSegments(&CycleDrawing::g72LevelReached, &CycleDrawing::g72Pass))
        return false;
    prevx = curx;
    prevz = curz;
    set(curz, [&] { return Z(2) + W(); });
    return true;
}

// The next level is cut on segment n while it has not passed the shifted Z of the
// segment's first row; a level exactly on it belongs to segment n when the levels
// fall and to the segment before when they rise.
bool CycleDrawing::g72LevelReached()
{
    bool reached = false;
    resumeNext([&] {
        const double next = curz - Rz() * first - D() - W();
        const double start = Z(n - 1);
        reached = (start <= next && cutdir > 0) || (start > next && cutdir < 0);
    });
    return reached;
}

// One pass: the plunge along Z to the next level, the cut across X to the profile
// (the segment's line, then an arc's answer, then the answer of a corner radius at
// the segment's start), a diagonal retract and the rapid return to the shifted
// start X.
void CycleDrawing::g72Pass()
{
    prevz = curz;
    prevx = curx;
    set(curz, [&] { return curz - Rz() * first - D(); });
    first = 1;
    drawLine(col.value_or(colours::black));

    prevx = curx;
    set(curx, [&] { return X(n) + U(); });
    g72StraightCutEnd();
    if (!profile.cell(n, ProfileTable::Arc).isEmpty())
        g72ArcCutEnd();
    if (hasRadius(n - 1))
        g72CornerCutEnd();

    prevz = curz;
    drawLine(colours::yellow);
    retract();
    prevx = curx;
    set(curx, [&] { return X(1); });
    prevz = curz;
    drawLine(colours::red);
}

// A level short of the segment's end meets the shifted segment where it crosses
// the level, when the segment changes X; any other level keeps the segment's end X.
void CycleDrawing::g72StraightCutEnd()
{
    bool crosses = false;
    resumeNext([&] {
        const double end = Z(n) + W();
        crosses = X(n - 1) - X(n) != 0 && ahead(curz, end);
    });
    if (crosses)
        set(curx, [&] { return curx + divide(X(n - 1) - X(n), Z(n) - Z(n - 1)) * ((Z(n) + W()) - curz); });
}
