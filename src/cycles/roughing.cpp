#include "cycle_drawing.h"

#include "nceval/engine_host.h"
#include "platform/canvas/colour.h"
#include "runtime/number_text.h"

// The profile's first two blocks written with the same value along the axis the
// levels step on: the control rejects such a cycle, so the user is told, and the
// drawing goes on.
void CycleDrawing::warnSameFirstRows(ProfileTable::Column column, const QString &axis)
{
    const QString firstValue = profile.cell(2, column);
    if (firstValue != profile.cell(3, column))
        return;
    st.host.prompts().msgBox(QStringLiteral("始点及び第一ブロック, 第二ブロック") + axis + QStringLiteral(":")
                             + firstValue + QStringLiteral("で値が同じではエラーになります修正してください"));
}

// The move from the start point to the start point shifted by the allowances, in
// the run's colour; row 1 keeps the shifted point for the returns of the passes.
void CycleDrawing::startLine()
{
    set(prevx, [&] { return X(0); });
    set(curx, [&] { return X(0) + U(); });
    set(prevz, [&] { return Z(0); });
    set(curz, [&] { return Z(0) + W(); });
    drawLine(call.drawcolor);
    resumeNext([&] { profile.set(1, ProfileTable::X, Str(X(0) + U())); });
    resumeNext([&] { profile.set(1, ProfileTable::Z, Str(Z(0) + W())); });
    first = 0;
}

// Works the profile from its last segment back to its first: on each segment the
// passes whose level still reaches it, then the stop point. False when the user
// stopped the cycle. A depth of cut that cannot bring the levels to the profile
// draws no pass at all, and no cycle draws more than `maxPasses`.
bool CycleDrawing::roughSegments(bool (CycleDrawing::*levelReached)(), void (CycleDrawing::*pass)())
{
    const bool cuts = depthLeadsToProfile();
    for (;;) {
        while (cuts && passes < maxPasses && (this->*levelReached)()) {
            ++passes;
            (this->*pass)();
        }
        if (stopPoint())
            return false;
        if (n - 1 <= 1)
            return true;
        --n;
    }
}

// The levels move toward the profile when the depth of cut has the sign of the
// cutting direction; a depth of 0, a missing one or one of the other sign would
// repeat or run away from it.
bool CycleDrawing::depthLeadsToProfile()
{
    bool leads = false;
    resumeNext([&] {
        const double depth = D();
        leads = (cutdir > 0 && depth > 0) || (cutdir < 0 && depth < 0);
    });
    return leads;
}

// The diagonal retract from a cut's end, by the retract amounts in Z and in X (a
// radius amount, twice it in diameter), the same after both kinds of cut.
void CycleDrawing::retract()
{
    prevz = curz;
    set(curz, [&] { return curz + Rz(); });
    prevx = curx;
    set(curx, [&] { return curx + 2 * R(); });
    drawLine(colours::yellow);
}

// A lies ahead of B when it lies further the way the levels move.
bool CycleDrawing::ahead(double a, double b) const
{
    return (a < b && cutdir > 0) || (a > b && cutdir < 0);
}
