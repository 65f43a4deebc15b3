#include "drawing_engine.h"

#include "runtime/number_text.h"
#include "runtime/resume_next.h"

#include <array>

namespace {

// The position (from 1) of the first occurrence of a text in the block, 0 when there
// is none. The screening's searches are exact.
int positionOf(const QString &block, const QString &text)
{
    return int(block.indexOf(text)) + 1;
}

// An upper-case "O" belongs in a block as the program number at its start, as the O
// of a macro word (GOTO, COS, DO, MOD, ROUND, OR, XOR, also the O of a plain "GO"),
// or inside a comment. Only the first "O" of the block is looked at.
bool letterOAccepted(const QString &block)
{
    const int o = positionOf(block, QStringLiteral("O"));
    static const std::array<QString, 7> wordsBefore = {
        QStringLiteral("GOTO"), QStringLiteral("COS"), QStringLiteral("DO"),    QStringLiteral("GO"),
        QStringLiteral("MOD"),  QStringLiteral("ROUND"), QStringLiteral("XOR"),
    };
    for (const QString &word : wordsBefore)
        if (o == positionOf(block, word) + 1)
            return true;
    if (o == positionOf(block, QStringLiteral("OR")))
        return true;
    const QStringView rest = QStringView(block).mid(o - 1);
    return block.contains(u'(') && (rest.contains(u')') || rest.contains(u'('));
}

}

// A block with a stray "O" (from the third line on) or a brace cannot be drawn: the
// user is told which block it is, and the drawing ends.
Flow DrawingEngine::characterChecks()
{
    RunLocals &r = *run_;
    const QString block = currentBlock();
    if (block.contains(u'O') && r.curline > 1 && !letterOAccepted(block)) {
        st_.host.prompts().msgBox(QStringLiteral("O 文字エラー") + block);
        return Flow::exit();
    }
    if (block.contains(u'{') || block.contains(u'}')) {
        st_.host.prompts().msgBox(QStringLiteral("{} 文字エラー") + block);
        return Flow::exit();
    }
    return Flow::next();
}

// Optional block skip, the nose-radius offset codes, and the motion colour, which
// sends the block to the motion words, the cycle blocks or the macro statements.
// A block passed over still ends its motion processing.
Flow DrawingEngine::screening()
{
    const QString block = currentBlock();
    if (statics_.flgskip == 1 && block.startsWith(u'/'))
        return Flow::to(Stage::EndOfMotion);
    if (const std::optional<Flow> passedOver = noseRadiusOffset(block))
        return *passedOver;
    return motionColour(block);
}

// G41 and G42 put the offset path on one side of the moves, as seen on the lathe
// type's view, and G40 takes it away. The codes are tested in this order, wherever
// they stand; a "G4" after a "(" is comment text.
std::optional<Flow> DrawingEngine::noseRadiusOffset(const QString &block)
{
    RunLocals &r = *run_;
    const qsizetype g4 = block.indexOf(QStringLiteral("G4"));
    if (g4 < 0)
        return std::nullopt;
    const qsizetype open = block.indexOf(u'(');
    if (open >= 0 && open < g4)
        return std::nullopt;
    const std::int16_t offset = st_.profile == Profile::Main ? 30 : 25;
    if (block.contains(QStringLiteral("G41")))
        r.compoff = std::int16_t(offset * r.orient);
    else if (block.contains(QStringLiteral("G42")))
        r.compoff = std::int16_t(-offset * r.orient);
    else if (block.contains(QStringLiteral("G40")))
        r.compoff = 0;
    else
        return Flow::to(Stage::EndOfMotion);
    return std::nullopt;
}

// The first G word chooses the colour of the moves from here on. Only the colour
// carries over to later blocks; a block without a G word keeps it and goes to the
// macro statements.
Flow DrawingEngine::motionColour(const QString &block)
{
    RunLocals &r = *run_;
    QString g;
    resumeNext([&] { g = words_.mynum(block, QStringLiteral("G"), statics_.mynest); });
    if (g.isEmpty())
        return Flow::next();
    const double n = Val(g);
    // A nose-radius offset code written directly before a G word ("G41G01").
    const auto afterOffsetCode = [&](const char16_t *code) {
        QString value;
        resumeNext([&] { value = words_.mynum(block, QString::fromUtf16(code), statics_.mynest); });
        return Val(value);
    };
    if (n == 1 || n == 2 || n == 3) {
        r.drawcolor = n == 1 ? colours::yellow : n == 2 ? colours::cyan : colours::green;
        return Flow::to(Stage::MotionWords);
    }
    if (afterOffsetCode(u"G40G") == 1 || afterOffsetCode(u"G41G") == 1 || afterOffsetCode(u"G42G") == 1) {
        r.drawcolor = colours::yellow;
        return Flow::to(Stage::MotionWords);
    }
    if (n == 32 || n == 33) {
        r.drawcolor = colours::white;
        return Flow::to(Stage::MotionWords);
    }
    r.drawcolor = colours::red;
    if (n > 69 && n < 80)
        return Flow::to(Stage::CycleBlocks);
    return Flow::next();
}
