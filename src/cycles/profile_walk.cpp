#include "cycle_drawing.h"

#include "nceval/evaluator.h"
#include "platform/canvas/colour.h"
#include "runtime/number_text.h"

namespace {

// An arc block begins with its G02 or G03 word; G28, G32 and G33 only look like one.
bool isArcBlock(const QString &block)
{
    const bool arcWord = block.startsWith(QStringLiteral("G2")) || block.startsWith(QStringLiteral("G3"))
        || block.startsWith(QStringLiteral("G02")) || block.startsWith(QStringLiteral("G03"));
    const bool otherWord = block.startsWith(QStringLiteral("G28"), Qt::CaseInsensitive)
        || block.startsWith(QStringLiteral("G32"), Qt::CaseInsensitive)
        || block.startsWith(QStringLiteral("G33"), Qt::CaseInsensitive);
    return arcWord && !otherWord;
}

}

// Collects one row per profile block with a coordinate, from the block N=P to the
// block N=Q, or to the end of the text when no block is N=Q. Once the table is full
// the remaining blocks are only searched for N=Q. `line` ends at the last block
// read, `n` at the last row taken.
void CycleDrawing::collectProfile(int firstLine)
{
    n = 2;
    for (line = firstLine;; ++line) {
        const QString block = text.at(line);
        const bool last = word(block, QStringLiteral("N")) == qtext;
        if (ProfileTable::holds(n)) {
            const bool point = takeRow(block);
            if (last) {
                if (!point)
                    --n;
                return;
            }
            if (point)
                ++n;
        } else if (last) {
            n = ProfileTable::lastRow;
            return;
        }
        if (line + 1 >= text.size()) {
            --n;
            return;
        }
    }
}

// Fills row `n` from one block: its words as written, increments added to the row
// before, a missing X or Z carried over. A block that moves neither way gives no
// point, and the next block fills the same row.
bool CycleDrawing::takeRow(const QString &block)
{
    const QString x = word(block, QStringLiteral("X"));
    const QString z = word(block, QStringLiteral("Z"));
    profile.set(n, ProfileTable::X, x);
    profile.set(n, ProfileTable::Z, z);
    profile.set(n, ProfileTable::CornerR, word(block, QStringLiteral(",R")));
    profile.set(n, ProfileTable::Chamfer, word(block, QStringLiteral(",C")));
    if (isArcBlock(block))
        profile.set(n, ProfileTable::Arc, block);
    if (!col && (!x.isEmpty() || !z.isEmpty()))
        col = plungeColour(block);
    const QString w = word(block, QStringLiteral("W"));
    if (!w.isEmpty())
        addIncrement(ProfileTable::Z, w);
    const QString u = word(block, QStringLiteral("U"));
    if (!u.isEmpty())
        addIncrement(ProfileTable::X, u);

    const bool movesX = !profile.cell(n, ProfileTable::X).isEmpty();
    if (!movesX)
        profile.set(n, ProfileTable::X, profile.cell(n - 1, ProfileTable::X));
    if (profile.cell(n, ProfileTable::Z).isEmpty()) {
        if (!movesX)
            return false;
        profile.set(n, ProfileTable::Z, profile.cell(n - 1, ProfileTable::Z));
    }
    return true;
}

// An incremental word (U a diameter) added to the row before; an evaluator that
// answers "err" for either value leaves the cell as the block wrote it.
void CycleDrawing::addIncrement(ProfileTable::Column column, const QString &delta)
{
    resumeNext([&] {
        const Variant before = eval.mykeisan(profile.cell(n - 1, column));
        const Variant step = eval.mykeisan(delta);
        if (before.text() == QStringLiteral("err") || step.text() == QStringLiteral("err"))
            return;
        profile.set(n, column, Str(Val(before) + Val(step)));
    });
}

// The first plunge is drawn as the profile's first moving block would move: G01
// yellow, G00 (or no G word) red, any other first G word in the run's colour.
double CycleDrawing::plungeColour(const QString &block)
{
    double g = 0;
    resumeNext([&] { g = Val(word(block, QStringLiteral("G"))); });
    if (g == 1)
        return colours::yellow;
    if (g == 0)
        return colours::red;
    return call.drawcolor;
}
