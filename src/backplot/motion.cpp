#include "drawing_engine.h"

#include "motion_text.h"

#include "nceval/case_blind_search.h"
#include "runtime/number_text.h"
#include "runtime/resume_next.h"

namespace {

// A reference return to X2000 or Z1000 ("G28" with "U0" or "W0", anywhere in the
// block and in either case) stands in place of the increment.
bool returnsToReference(const QString &block, const QString &word)
{
    return containsCaseBlind(block, u"G28") && containsCaseBlind(block, word);
}

}

// The coordinate words of a block give the tool position after it, in the drawing
// axes of the lathe type: h = Z and v = X (a diameter) on the horizontal lathe,
// h = X / 2 and v = Z * 2 on the vertical lathe. A block whose parentheses do not
// pair up is left out, and the tool stays where it was.
Flow DrawingEngine::motionWords()
{
    RunLocals &r = *run_;
    const QString block = currentBlock();
    if (!parenthesesBalanced(block)) {
        reportParentheses(block);
        return Flow::to(Stage::EndOfMotion);
    }
    cornerWords(block);
    absoluteWords(block);
    incrementalWords(block);
    keepUnmovedAxes();
    // "G28U0" or "G28W0" written as one word draws the return as a straight move of
    // its own colour; it neither draws an arc nor takes part in a corner.
    if (containsCaseBlind(block, u"G28U0") || containsCaseBlind(block, u"G28W0")) {
        r.drawcolor = colours::referenceReturn;
        straightMove();
        return Flow::to(Stage::EndOfMotion);
    }
    return Flow::next();
}

void DrawingEngine::reportParentheses(const QString &block)
{
    st_.host.prompts().msgBox(QStringLiteral("カッコの数が合いません この行は無視します\r\n") + Str(run_->curline + 1)
                              + QStringLiteral("行目\r\n ") + block);
}

// X and Z replace the text of their axis.
void DrawingEngine::absoluteWords(const QString &block)
{
    RunLocals &r = *run_;
    const bool vertical = r.orient == -1;
    if (wordPresent(block, QStringLiteral("X")))
        resumeNext([&] {
            const QString x = words_.mynum(block, QStringLiteral("X"), statics_.mynest);
            if (vertical)
                r.newh = QStringLiteral("[") + x + QStringLiteral("]/2");
            else
                r.newv = x;
        });
    if (wordPresent(block, QStringLiteral("Z")))
        resumeNext([&] {
            const QString z = words_.mynum(block, QStringLiteral("Z"), statics_.mynest);
            if (vertical)
                r.newv = QStringLiteral("[") + z + QStringLiteral("]*2");
            else
                r.newh = z;
        });
}

// U and W extend the text of the axis before the block by their increment.
void DrawingEngine::incrementalWords(const QString &block)
{
    RunLocals &r = *run_;
    const bool vertical = r.orient == -1;
    if (wordPresent(block, QStringLiteral("U")))
        resumeNext([&] {
            QString &axis = vertical ? r.newh : r.newv;
            if (returnsToReference(block, QStringLiteral("U0"))) {
                axis = vertical ? QStringLiteral("1000") : QStringLiteral("2000");
                return;
            }
            const QString u = words_.mynum(block, QStringLiteral("U"), statics_.mynest);
            axis = vertical ? moved(r.prevh, QStringLiteral("[") + u + QStringLiteral("]/2")) : moved(r.prevv, u);
        });
    if (wordPresent(block, QStringLiteral("W")))
        resumeNext([&] {
            QString &axis = vertical ? r.newv : r.newh;
            if (returnsToReference(block, QStringLiteral("W0"))) {
                axis = QStringLiteral("1000");
                return;
            }
            const QString w = words_.mynum(block, QStringLiteral("W"), statics_.mynest);
            axis = vertical ? moved(r.prevv, QStringLiteral("[") + w + QStringLiteral("]*2")) : moved(r.prevh, w);
        });
}

// An incremental move extends the sum of its axis; before the sum would grow too long
// for the evaluator, the position is taken as its value and the sum starts again.
QString DrawingEngine::moved(const QString &position, const QString &increment)
{
    const QString text = movedPosition(position, increment);
    if (text.size() <= positionTextLimit)
        return text;
    return movedPosition(positionText(numberOf(position)), increment);
}

// An axis without a word keeps the position it had before the block.
void DrawingEngine::keepUnmovedAxes()
{
    RunLocals &r = *run_;
    if (r.newv.isEmpty())
        r.newv = r.prevv;
    if (r.newh.isEmpty())
        r.newh = r.prevh;
}

// The move from the position before the block to the one after it, in the motion
// colour; a block without coordinate words draws it with equal ends.
void DrawingEngine::straightMove()
{
    RunLocals &r = *run_;
    const double z1 = numberOf(r.prevh);
    const double z = numberOf(r.newh);
    const double x1 = numberOf(r.prevv);
    const double x = numberOf(r.newv);
    drawStraight(z1, x1, z, x, r.drawcolor);
}

void DrawingEngine::drawStraight(double h1, double v1, double h2, double v2, double colour)
{
    RunLocals &r = *run_;
    const double speed = statics_.curspeed;
    const double offset = r.compoff;
    plot_.myline(h1, v1, h2, v2, statics_.orgh, statics_.orgv, statics_.myscale, colour, r.steplimit, r.movecnt,
                 speed, offset);
}

// The end of motion processing, also for the blocks passed over without it.
Flow DrawingEngine::endOfMotion()
{
    keepUnmovedAxes();
    return Flow::to(Stage::G70ReturnCheck);
}

void DrawingEngine::handOverPosition()
{
    RunLocals &r = *run_;
    r.prevv = r.newv;
    r.prevh = r.newh;
}

double DrawingEngine::numberOf(const QString &text)
{
    double value = 0;
    resumeNext([&] { value = eval_.number(text); });
    return value;
}
