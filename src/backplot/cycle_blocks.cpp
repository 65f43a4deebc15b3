#include "drawing_engine.h"

#include "hand_over.h"
#include "run_failures.h"

#include "runtime/resume_next.h"

// The blocks whose first G word lies between 69 and 80, which the screening sends
// here. G70 replays the finishing profile P..Q through the ordinary blocks; G71 and
// G72 are drawn by the roughing cycle. Any other of these codes draws nothing.
Flow DrawingEngine::cycleBlocks()
{
    QString g;
    resumeNext([&] { g = words_.mynum(currentBlock(), QStringLiteral("G"), statics_.mynest); });
    const double code = numberOf(g);
    if (code == 70)
        return finishingReplay();
    if (code == 71 || code == 72)
        return roughingCycle();
    return Flow::next();
}

// G70 notes where it stands and where the tool is, and goes on before its P block;
// from there the profile is drawn block by block until the Q block returns here.
// Without a P block the drawing cannot go on.
Flow DrawingEngine::finishingReplay()
{
    RunLocals &r = *run_;
    const QString block = currentBlock();
    resumeNext([&] { r.g70p = words_.mynum(block, QStringLiteral("P"), statics_.mynest); });
    resumeNext([&] { r.g70q = words_.mynum(block, QStringLiteral("Q"), statics_.mynest); });
    r.g70line = r.curline;
    r.g70savev = r.newv;
    r.g70saveh = r.newh;
    const std::optional<int> start = replayStart();
    if (!start) {
        st_.host.prompts().msgBox(QStringLiteral("シーケンス番号エラーです 見つかりません P") + r.g70p);
        return Flow::exit();
    }
    r.curline = *start - 1;
    return Flow::to(Stage::MoveRows);
}

// The P block of a G70: the first line whose N word reads exactly as P, tried from
// the line after the G70 block to the one before the last, then from line 1 up to
// the G70 block. The first and the last line are never tried, and none twice.
std::optional<int> DrawingEngine::replayStart()
{
    RunLocals &r = *run_;
    const auto numberedP = [&](int line) {
        QString n;
        resumeNext([&] { n = words_.mynum(r.line(line), QStringLiteral("N"), statics_.mynest); });
        return n == r.g70p;
    };
    for (int line = r.g70line + 1; line < r.lastline; ++line)
        if (numberedP(line))
            return line;
    for (int line = 1; line < r.g70line && line < r.lastline; ++line)
        if (numberedP(line))
            return line;
    return std::nullopt;
}

// The roughing cycle reads the text being drawn back from the hand-over file, and
// reports a stop by the user through `qmode`.
Flow DrawingEngine::roughingCycle()
{
    RunLocals &r = *run_;
    resumeNext([&] {
        const auto first = r.prgtext.begin();
        writeHandOver(QStringList(first, first + r.lastline + 1).join(QStringLiteral("\r\n")));
    });
    st_.qmode.clear();
    resumeNext([&] {
        cycle_.mycycle(r.curline, r.newh, r.newv, statics_.orgh, statics_.orgv, statics_.myscale, r.drawcolor,
                       r.steplimit, r.movecnt, statics_.curspeed, r.compoff, statics_.mynest, r.orient);
    });
    if (st_.qmode == QLatin1String("Q")) {
        st_.qmode.clear();
        r.steplimit = 99999;
        return Flow::quitQuestion();
    }
    return Flow::next();
}

// The Q block of a pending finishing replay (a block that begins with its N word)
// ends the replay: a rapid leads back to where the tool stood before the G70 block,
// and the drawing goes on after that block.
Flow DrawingEngine::g70ReturnCheck()
{
    RunLocals &r = *run_;
    const QString block = currentBlock();
    const bool qBlock = conditionHolds([&] {
        return !r.g70q.isEmpty() && block.startsWith(u'N', Qt::CaseInsensitive)
               && words_.mynum(block, QStringLiteral("N"), statics_.mynest) == r.g70q;
    });
    if (!qBlock)
        return Flow::next();
    r.curline = r.g70line;
    r.g70line = 0;
    r.g70q.clear();
    const double h1 = numberOf(r.newh);
    const double v1 = numberOf(r.newv);
    const double h2 = numberOf(r.g70saveh);
    const double v2 = numberOf(r.g70savev);
    drawStraight(h1, v1, h2, v2, colours::red);
    r.prevv = r.g70savev;
    r.prevh = r.g70saveh;
    r.newv = r.g70savev;
    r.newh = r.g70saveh;
    return Flow::next();
}
