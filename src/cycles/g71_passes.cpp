#include "cycle_drawing.h"

#include "platform/canvas/colour.h"

// G71 roughs along Z: each level lies one depth of cut (a radius amount, twice it
// in diameter) beyond the last, and its cut runs from the shifted start Z until it
// meets the profile shifted by the allowances.
bool CycleDrawing::g71Roughing()
{
    warnSameFirstRows(ProfileTable::Z, QStringLiteral("Ｚ"));
    startLine();
    if (!roughSegments(&CycleDrawing::g71LevelReached, &CycleDrawing::g71Pass))
        return false;
    prevz = curz;
    prevx = curx;
    set(curx, [&] { return X(2) + U(); });
    return true;
}

// The next level is cut on segment n while it has not passed the shifted X of the
// segment's first row; a level exactly on it belongs to segment n when the levels
// fall and to the segment before when they rise.
bool CycleDrawing::g71LevelReached()
{
    bool reached = false;
    resumeNext([&] {
        const double next = curx - 2 * R() * first - 2 * D() - U();
        const double start = X(n - 1);
        reached = (start <= next && cutdir > 0) || (start > next && cutdir < 0);
    });
    return reached;
}

// One pass: the plunge to the next level, the cut to the profile, a diagonal
// retract by the retract amounts, and the rapid return to the shifted start Z.
// Where the cut ends on an arc or at a corner radius, the arc or corner routine
// says; on the horizontal lathe an arc's answer stands even beside a radius.
void CycleDrawing::g71Pass()
{
    g71Plunge();
    prevz = curz;
    set(curz, [&] { return Z(n) + W(); });
    if (!g71StraightCutEnd()) {
        const bool arc = !profile.cell(n, ProfileTable::Arc).isEmpty();
        if (arc)
            g71ArcCutEnd();
        if (!arc || call.orient == -1)
            cornerStep();
    }
    g71CutAndReturn();
}

// Along X from where the last return ended to the next level; the first plunge
// starts at the shifted start point and has no retract to make up.
void CycleDrawing::g71Plunge()
{
    prevz = curz;
    prevx = curx;
    set(curx, [&] { return curx - 2 * R() * first - 2 * D(); });
    first = 1;
    drawLine(col.value_or(colours::black));
}

// The cut along the level to the cut end, the diagonal retract and the rapid
// return to the shifted start Z.
void CycleDrawing::g71CutAndReturn()
{
    prevx = curx;
    drawLine(colours::yellow);
    retract();
    prevz = curz;
    set(curz, [&] { return Z(1); });
    prevx = curx;
    drawLine(colours::red);
}

// On a straight segment that changes Z and carries no corner radius at either end,
// a level short of the segment's end meets it where the shifted segment crosses
// the level. Any other level keeps the segment's end Z, unless an arc or a corner
// gives its own.
bool CycleDrawing::g71StraightCutEnd()
{
    bool straight = false;
    resumeNext([&] {
        const double end = X(n) + U();
        straight = Z(n - 1) - Z(n) != 0 && ahead(curx, end) && profile.cell(n, ProfileTable::Arc).isEmpty()
            && !hasRadius(n) && !hasRadius(n - 1);
    });
    if (straight)
        set(curz, [&] { return curz + ((X(n) + U()) - curx) * divide(Z(n - 1) - Z(n), X(n) - X(n - 1)); });
    return straight;
}
