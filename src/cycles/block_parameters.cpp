#include "cycle_drawing.h"

#include "runtime/number_text.h"

#include <cmath>

// The second block names the profile by P and Q and carries the finishing
// allowances U and W. On the horizontal lathe the allowances count as amounts and
// lose a minus sign; on the vertical lathe they keep the sign as written.
void CycleDrawing::readParameters(const QString &block)
{
    double g = 0;
    resumeNext([&] { g = Val(word(block, QStringLiteral("G"))); });
    kind = g == 72 ? 2 : 1;
    ptext = word(block, QStringLiteral("P"));
    qtext = word(block, QStringLiteral("Q"));
    amounts.Ufin = word(block, QStringLiteral("U"));
    amounts.Wfin = word(block, QStringLiteral("W"));
    if (call.orient == -1)
        return;
    for (QString *allowance : {&amounts.Ufin, &amounts.Wfin})
        resumeNext([&] {
            const double v = Val(*allowance);
            if (v < 0)
                *allowance = Str(std::fabs(v));
        });
}

// The profile starts at the first block after the cycle block whose N word reads
// exactly as P (N0100 is not P100); the search ends with the text.
std::optional<int> CycleDrawing::profileStart()
{
    for (int l = line + 1; l < text.size(); ++l)
        if (word(text.at(l), QStringLiteral("N")) == ptext)
            return l;
    return std::nullopt;
}

// Row 0 is the tool position where the cycle was reached, turned back from the
// run's drawing axes into an X (diameter) and a Z text; row 1 starts as its copy.
void CycleDrawing::setStartPoint()
{
    QString x = call.curv;
    QString z = call.curh;
    if (call.orient == -1) {
        x = call.curh + QStringLiteral("* 2");
        z = call.curv + QStringLiteral("/ 2");
    }
    for (const int row : {0, 1}) {
        profile.set(row, ProfileTable::X, x);
        profile.set(row, ProfileTable::Z, z);
    }
}
