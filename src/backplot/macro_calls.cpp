#include "drawing_engine.h"

#include "runtime/number_text.h"
#include "runtime/resume_next.h"

#include <optional>

namespace {

// Calls nest up to this level: the variable store keeps local variables for levels
// 0 to 4, so a call made at level 4 is refused.
constexpr std::int16_t deepestLevel = 4;

// The local variable that an argument letter of a call sets; G, L, N, O and P set none.
std::optional<std::int16_t> argumentVariable(QChar c)
{
    switch (c.unicode()) {
    case u'G':
    case u'L':
    case u'N':
    case u'O':
    case u'P': return std::nullopt;
    case u'I': return 4;
    case u'J': return 5;
    case u'K': return 6;
    case u'D': return 7;
    case u'E': return 8;
    case u'F': return 9;
    case u'H': return 11;
    default:
        if (c < u'A' || c > u'Z')
            return std::nullopt;
        return std::int16_t(c.unicode() - u'A' + 1);
    }
}

}

// A block that begins "G65" calls a macro program once; "G66" calls it and keeps the
// call modal at this level, so that it is called again after every later block that
// ends elsewhere; "G67" ends the modal call. While a modal call is active, G65 and G66
// blocks are passed over.
Flow DrawingEngine::macroCallTests()
{
    RunLocals &r = *run_;
    const std::int16_t level = statics_.mynest;
    const QString block = currentBlock();
    const QStringView code = QStringView(block).left(3);
    std::array<QString, 4> &modal = r.g66tab[std::size_t(level)];
    if (code == u"G67") {
        modal[0].clear();
        modal[1].clear();
        return Flow::to(Stage::MoveRows);
    }
    if (code != u"G65" && code != u"G66")
        return Flow::next();
    if (modal[0] == u"66")
        return Flow::to(Stage::MoveRows);
    if (level >= deepestLevel) {
        st_.host.prompts().msgBox(QStringLiteral("マクロ呼出しは4重までです 呼び出さずに先に進みます"));
        return Flow::to(Stage::MoveRows);
    }
    if (code == u"G66")
        modal = {QStringLiteral("66"), block, r.prevh, r.prevv};
    enterCalledProgram(calledProgramName(block), false);
    argumentWords(block, level);
    return Flow::reenter(Entry::Loop);
}

// "O" and the last four digits of the P value that follows "G65P" or "G66P" (G65P12
// calls O0012); a block without its P value there calls O0000.
QString DrawingEngine::calledProgramName(const QString &block)
{
    double number = 0;
    resumeNext([&] { number = Val(words_.myatai(block, 5, int(block.size()), statics_.mynest)); });
    return u'O' + Str(number + 10000).right(4);
}

// Every capital letter of the call block from its fifth character on passes its
// value, read with the caller's variables, to a local variable of the called level;
// a letter given twice passes its later value.
void DrawingEngine::argumentWords(const QString &calltext, std::int16_t level)
{
    for (int i = 5; i <= calltext.size(); ++i) {
        const std::optional<std::int16_t> number = argumentVariable(calltext[i - 1]);
        if (!number)
            continue;
        QString value;
        resumeNext([&] { value = words_.myatai(calltext, i + 1, int(calltext.size()), level); });
        resumeNext([&] { vars_.myhnum(*number, value, std::int16_t(level + 1)); });
    }
}

// The end point of the block becomes the start point of the next one. Under a modal
// call, a block that ends elsewhere than where the macro was last called calls it
// again, and the block's own readout and end-of-block checks are left out.
Flow DrawingEngine::recallCheck()
{
    RunLocals &r = *run_;
    std::array<QString, 4> &modal = r.g66tab[std::size_t(statics_.mynest)];
    if (modal[0] == u"66") {
        r.prevh = modal[2];
        r.prevv = modal[3];
        keepUnmovedAxes();
        if (r.newv != r.prevv || r.newh != r.prevh) {
            handOverPosition();
            modal[2] = r.newh;
            modal[3] = r.newv;
            enterCalledProgram(calledProgramName(modal[1]), true);
            return Flow::reenter(Entry::Loop);
        }
    }
    handOverPosition();
    return Flow::next();
}
