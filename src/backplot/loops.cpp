#include "drawing_engine.h"

#include "macro_text.h"
#include "run_failures.h"

#include "runtime/number_text.h"

#include <array>

namespace {

// "NE" is no comparison of a WHILE statement.
constexpr std::array<QStringView, 5> whileWords{u"EQ", u"GT", u"LT", u"GE", u"LE"};

// The entry of a DO number in `whileline` and `endline`; the tables end at 6.
std::optional<std::size_t> loopEntry(const QString &digits)
{
    const double m = Val(digits);
    if (m > 6)
        return std::nullopt;
    return std::size_t(m);
}

}

// "WHILE [left OP right] DO m" repeats the blocks up to "END m" while its condition
// holds. An END block goes back to its WHILE block, which is decided again within
// the same pass; blocks of neither kind go on to their motion words.
Flow DrawingEngine::whileDoEnd()
{
    const QString block = currentBlock();
    if (block.startsWith(QStringLiteral("END")) || block.startsWith(QStringLiteral("/END")))
        backToWhile(block);
    return whileStatement();
}

// An END block whose WHILE block has not been met yet goes back to the first line.
void DrawingEngine::backToWhile(const QString &block)
{
    RunLocals &r = *run_;
    const QString digits = doNumber(block, findText(block, u"END") + 3);
    if (digits.isEmpty())
        endRun(QStringLiteral("ENDに番号付加されていません 文法エラー"));
    if (const std::optional<std::size_t> m = loopEntry(digits)) {
        r.endline[*m] = std::int16_t(r.curline);
        r.curline = r.whileline[*m];
    }
}

// A true condition goes on with the loop body; a false one with the block after the
// END block, which first ends its processing as the current block. The END block is
// sought once and then kept, also across restarts.
Flow DrawingEngine::whileStatement()
{
    RunLocals &r = *run_;
    const QString block = currentBlock();
    if (!block.startsWith(QStringLiteral("WHILE")) && !block.startsWith(QStringLiteral("/WHILE")))
        return Flow::next();
    // Shown before anything is tested, so that a loop that then ends is shown too;
    // an empty row follows it.
    if (statics_.flgprog != 0) {
        printPanelPieces(100, block, 50);
        nextPanelRow();
    }
    const int leftStart = leftSideStart(block);
    const Comparison comparison = comparisonOf(block, leftStart, whileWords);
    // Without a closing "]" the right side runs to the end of the block.
    int close = findText(block, u"]", comparison.rightStart);
    if (close == 0)
        close = int(block.size()) + 1;
    const QString leftval = evalside(leftStart, comparison.leftEnd);
    const QString rightval = evalside(comparison.rightStart, close - 1);
    const QString digits = doNumber(block, findText(block, u"DO", close - 1) + 2);
    const std::optional<std::size_t> m = loopEntry(digits);
    if (m)
        r.whileline[*m] = std::int16_t(r.curline);
    if (!m || r.endline[*m] < r.curline) {
        const int end = endBlock(digits);
        if (m)
            r.endline[*m] = std::int16_t(end);
    }
    if (conditionHolds([&] { return comparisonHolds(comparison.cmpop, leftval, rightval); }))
        return Flow::blockTail();
    if (m)
        r.curline = r.endline[*m];
    return Flow::to(Stage::EndOfMotion);
}

// The first line after the current one that is exactly "END" and the digits, with
// at most one blank after them; the drawing ends when there is none.
int DrawingEngine::endBlock(const QString &digits)
{
    RunLocals &r = *run_;
    const QString end = QStringLiteral("END") + digits;
    for (int i = r.curline + 1; i <= r.lastline; ++i) {
        const QString &line = r.line(i);
        if (line == end || line == end + u' ')
            return i;
    }
    endRun(QStringLiteral("エラーです END") + digits + QStringLiteral("文がありません"));
}
