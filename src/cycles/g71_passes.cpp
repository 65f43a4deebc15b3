#include "cycle_drawing.h"

#include "nceval/engine_host.h"
#include "platform/colour.h"

// G71 roughs along Z: each level lies one depth of cut (a radius amount, twice it
// in diameter) beyond the last, and its cut runs from the shifted start Z until it
// meets the profile shifted by the allowances.
bool CycleDrawing::g71Roughing()
{
    const QString firstZ = profile.cell(2, ProfileTable::Z);
    if (firstZ == profile.cell(3, ProfileTable::Z))
        st.host.prompts().msgBox(QStringLiteral("始点及び第一ブロック, 第二ブロックＺ:") + firstZ
                                 + QStringLiteral("で値が同じではエラーになります修正してください"));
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
void CycleDrawing::g71Pass()
{
    prevz = curz;
    prevx = curx;
    set(curx, [&] { return curx - 2 * R() * first - 2 * D(); });
    first = 1;
    drawLine(col.value_or(colours::black));

    prevz = curz;
    set(curz, [&] { return Z(n) + W(); });
    if (!g71StraightCutEnd() && !profile.cell(n, ProfileTable::Arc).isEmpty())
        g71ArcCutEnd();

    prevx = curx;
    drawLine(colours::yellow);
    prevz = curz;
    set(curz, [&] { return curz + Rz(); });
    prevx = curx;
    set(curx, [&] { return curx + 2 * R(); });
    drawLine(colours::yellow);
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
        const bool shortOfEnd = (curx < end && cutdir > 0) || (curx > end && cutdir < 0);
        straight = Z(n - 1) - Z(n) != 0 && shortOfEnd && profile.cell(n, ProfileTable::Arc).isEmpty()
            && profile.cell(n, ProfileTable::CornerR).isEmpty() && profile.cell(n - 1, ProfileTable::CornerR).isEmpty();
    });
    if (straight)
        set(curz, [&] { return curz + ((X(n) + U()) - curx) * divide(Z(n - 1) - Z(n), X(n) - X(n - 1)); });
    return straight;
}
