#include "cycle_drawing.h"

#include "nceval/engine_host.h"
#include "runtime/number_text.h"

namespace {

int sign(double v)
{
    return v > 0 ? 1 : v < 0 ? -1 : 0;
}

enum Amount : unsigned {
    Depth = 1,
    Retract = 2,
    RetractZ = 4,
    AllowanceU = 8,
    AllowanceW = 16,
};

// What one case of the profile's first and last point gives a cycle kind: its
// cutting direction, the amounts that change sign, and the allowances that change
// sign on the horizontal lathe only.
struct DirectionRule {
    int cutdir;
    unsigned negated;
    unsigned negatedAllowances;
};

// Rows: X falls and Z rises from the block N=P to the block N=Q; X rises, Z falls;
// both fall; both rise. Columns: G71, G72.
constexpr DirectionRule directionRules[4][2] = {
    {{-2, Depth | Retract | RetractZ, AllowanceU | AllowanceW}, {1, 0, 0}},
    {{1, 0, 0}, {-1, Depth | Retract, AllowanceU}},
    {{-3, Depth | Retract, AllowanceU}, {-1, Depth | Retract, AllowanceU}},
    {{2, RetractZ, AllowanceW}, {1, Retract, AllowanceU}},
};

}

// The profile as programmed must run one way in X and one way in Z; each reversal
// is reported, and the cycle is drawn all the same.
void CycleDrawing::checkProfile()
{
    nlast = n;
    checkMonotony(ProfileTable::X, QStringLiteral("X軸 途中で増大減少の反転があります 修正して下さい"));
    checkMonotony(ProfileTable::Z, QStringLiteral("Z軸 途中で増大減少の反転があります 修正して下さい"));
    n = nlast;
    decideDirection();
}

// Two steps in a row that both change the value, in opposite senses, are a
// reversal; a step that leaves the value alone matches anything.
void CycleDrawing::checkMonotony(ProfileTable::Column column, const QString &message)
{
    for (int r = 2; r <= nlast - 2; ++r) {
        bool reverses = false;
        resumeNext([&] {
            const int a = sign(cellValue(r, column) - cellValue(r + 1, column));
            const int b = sign(cellValue(r + 1, column) - cellValue(r + 2, column));
            reverses = a * b != 0 && a != b;
        });
        if (reverses)
            st.host.prompts().msgBox(message);
    }
}

// The cutting direction follows from where the profile's last point lies against
// its first; a profile whose ends share an X or a Z leaves it undecided, and no
// roughing pass is drawn. The amounts of this cycle then take their signs.
void CycleDrawing::decideDirection()
{
    int row = -1;
    resumeNext([&] {
        const double xl = X(nlast);
        const double x2 = X(2);
        const double zl = Z(nlast);
        const double z2 = Z(2);
        if (xl < x2 && zl > z2)
            row = 0;
        else if (xl > x2 && zl < z2)
            row = 1;
        else if (xl < x2 && zl < z2)
            row = 2;
        else if (xl > x2 && zl > z2)
            row = 3;
    });
    if (row < 0)
        return;
    const DirectionRule &rule = directionRules[row][kind - 1];
    cutdir = rule.cutdir;
    const unsigned negated = rule.negated | (call.orient == -1 ? 0u : rule.negatedAllowances);
    const std::pair<Amount, QString *> targets[] = {
        {Depth, &amounts.cutdepth}, {Retract, &amounts.retract}, {RetractZ, &amounts.retractz},
        {AllowanceU, &amounts.Ufin}, {AllowanceW, &amounts.Wfin}};
    for (const auto &[amount, text] : targets)
        if (negated & amount)
            negate(*text);
}

// The evaluator's value with the other sign, as value text.
void CycleDrawing::negate(QString &amount)
{
    resumeNext([&] { amount = Str(-value(amount)); });
}
