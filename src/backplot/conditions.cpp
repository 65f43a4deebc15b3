#include "drawing_engine.h"

#include "macro_text.h"
#include "run_failures.h"

#include "nceval/case_blind_search.h"
#include "nceval/run_ended.h"
#include "runtime/resume_next.h"

#include <array>

namespace {

constexpr std::array<QStringView, 6> ifWords{u"EQ", u"GT", u"LT", u"GE", u"LE", u"NE"};

// While an indirect side "#[..]" is read, the main editor's variable store reads a
// variable that holds nothing as nothing, without the undefined-variable message.
// The simple editor's store has no such flag and always tells.
class IndirectRead {
public:
    explicit IndirectRead(EngineState &st) : flgif_(st.profile == Profile::Main ? &st.flgif : nullptr)
    {
        if (flgif_)
            *flgif_ = 1;
    }
    ~IndirectRead()
    {
        if (flgif_)
            *flgif_ = 0;
    }
    IndirectRead(const IndirectRead &) = delete;
    IndirectRead &operator=(const IndirectRead &) = delete;

private:
    std::int16_t *flgif_;
};

// A side without a value (the evaluator has reported why) makes the condition hold,
// as a condition that fails to be tested does.
bool conditionTrue(const QString &cmpop, const QString &leftval, const QString &rightval)
{
    return leftval.isEmpty() || rightval.isEmpty()
           || conditionHolds([&] { return comparisonHolds(cmpop, leftval, rightval); });
}

}

// "IF [left OP right] GOTO n" jumps when the condition holds; "IF [..] THEN
// statement" carries out its consequence. Either way the block draws no move.
Flow DrawingEngine::ifStatements()
{
    const QString block = currentBlock();
    const int keyword = findText(block, u"IF");
    if (keyword == 0 || insideFirstComment(block, keyword))
        return Flow::next();
    const int leftStart = leftSideStart(block);
    const Comparison comparison = comparisonOf(block, leftStart, ifWords);
    if (containsCaseBlind(block, u"THEN"))
        return thenForm(block, leftStart, comparison);
    const int jump = findText(block, u"GOTO", comparison.rightStart);
    if (jump == 0)
        endRun(QStringLiteral("文法エラー GOTOがありません"));
    return gotoForm(block, leftStart, comparison, jump);
}

// The target is sought before the condition is looked at. A side that the evaluator
// could not work out makes the jump.
Flow DrawingEngine::gotoForm(const QString &block, int leftStart, const Comparison &comparison, int jump)
{
    RunLocals &r = *run_;
    const QString leftval = evalside(leftStart, comparison.leftEnd);
    const QString rightval = evalside(comparison.rightStart, jump - 1);
    const int target = jumpTarget(block, jump, QStringLiteral("文法エラー GOTOの飛び先がありません 描画を終了します"));
    r.dispcnt += 1;
    if (conditionTrue(comparison.cmpop, leftval, rightval))
        return jumpTo(target);
    r.dispcnt -= 1;
    return Flow::to(Stage::RecallCheck);
}

// A consequence that is no assignment is taken up as a GOTO statement.
Flow DrawingEngine::thenForm(const QString &block, int leftStart, const Comparison &comparison)
{
    RunLocals &r = *run_;
    const int then = findText(block, u"THEN", comparison.rightStart);
    const QString leftval = evalside(leftStart, comparison.leftEnd);
    const QString rightval = evalside(comparison.rightStart, then - 1);
    r.dispcnt += 1;
    if (!conditionTrue(comparison.cmpop, leftval, rightval)) {
        r.dispcnt -= 1;
        return Flow::to(Stage::RecallCheck);
    }
    const QString consequence = block.mid(findText(block, u"THEN") + 3);
    return assignmentStatement(consequence).value_or(Flow::next());
}

Flow DrawingEngine::gotoStatements()
{
    const QString block = currentBlock();
    const int keyword = findText(block, u"GOTO");
    if (keyword == 0 || insideFirstComment(block, keyword))
        return Flow::next();
    return jumpTo(jumpTarget(block, keyword, QStringLiteral("文法エラー GOTOの飛び先がありません")));
}

// The condition's left side begins after the first "["; a block without one is told
// so and read from its start.
int DrawingEngine::leftSideStart(const QString &block)
{
    const int bracket = findText(block, u"[");
    if (bracket > 0)
        return bracket + 1;
    st_.host.prompts().msgBox(QStringLiteral("文法エラー [がありません"));
    return 1;
}

Comparison DrawingEngine::comparisonOf(const QString &block, int leftStart, std::span<const QStringView> words)
{
    const std::optional<Comparison> comparison = findComparison(block, leftStart, words);
    if (!comparison)
        endRun(QStringLiteral("文法エラー 判定文字EQ,GT,LT,GE,LEがありません"));
    return *comparison;
}

// The line that the number after the GOTO at `keyword` names; the drawing ends with
// the block and `notFound` when there is none.
int DrawingEngine::jumpTarget(const QString &block, int keyword, const QString &notFound)
{
    const QString jumpnum = evalside(keyword + 4, int(block.size())).mid(1);
    const std::optional<int> target = findseq(jumpnum);
    if (!target)
        endRun(block + notFound);
    return *target;
}

// The target becomes the next block: the block tail's advance brings `curline` to it.
Flow DrawingEngine::jumpTo(int target)
{
    run_->curline = target - 1;
    return Flow::to(Stage::RecallCheck);
}

// The value text of a stretch of the current block; empty when the evaluator has
// reported an error. A side written as "#[index]" reads the variable the index names.
QString DrawingEngine::evalside(int start, int end)
{
    const QString block = currentBlock();
    const std::int16_t nest = statics_.mynest;
    QString text;
    if (QStringView(block).mid(start - 1, 2) == u"#[") {
        const IndirectRead indirect(st_);
        resumeNext([&] {
            const QString named = u'#' + QString(eval_.mykeisan(words_.myatai(block, start + 1, end, nest))).mid(1);
            text = words_.myatai(named, 1, int(named.size()), nest);
        });
    } else {
        resumeNext([&] { text = words_.myatai(block, start, end, nest); });
    }
    if (text == u"err")
        throw RunEnded();
    QString value;
    resumeNext([&] { value = eval_.mykeisan(text); });
    return value;
}

// The first line, from the current one down to the end of the text and then from its
// start, that begins with the sequence number.
std::optional<int> DrawingEngine::findseq(const QString &jumpnum)
{
    RunLocals &r = *run_;
    const int count = r.lastline + 1;
    for (int k = 0; k < count; ++k) {
        const int i = (r.curline + k) % count;
        if (startsWithSequence(r.line(i), jumpnum))
            return i;
    }
    return std::nullopt;
}

void DrawingEngine::endRun(const QString &message)
{
    st_.host.prompts().msgBox(message);
    throw RunEnded();
}
