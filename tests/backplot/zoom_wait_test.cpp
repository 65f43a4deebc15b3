#include "run_fixture.h"
#include "run_texts.h"

#include <gtest/gtest.h>

namespace {

using Yield = HeadlessHost::Yield;

// A run that starts while a region zoom waits for its corners, from the default
// view of the horizontal lathe (origin 7680, 5216, scale 9).
struct ZoomRun : HeadlessRun {
    explicit ZoomRun(Profile profile = Profile::Main) : HeadlessRun(profile, QStringLiteral("m"))
    {
        RunStatics &s = engine.statics();
        s.flgview = 1;
        s.orgh = 7680;
        s.orgv = 5216;
        s.myscale = 9;
        engine.state().bflg = 1;
    }
};

struct RescaleCase {
    double x1, y1, x2, y2;
    double myscale, orgh, orgv;
};

TEST(ZoomWait, ScalesTheViewToThePickedRegionAndCentresIt)
{
    const RescaleCase cases[] = {
        {2000, 1000, 6000, 4000, 34, 21582, 16020}, // as wide as the window's shape: by its width
        {2000, 1000, 3000, 5000, 25, 22068, 11915}, // tall: by its height
        {3000, 5000, 2000, 1000, 25, 22068, 11915}, // the same region picked from the other corner
        {7000, 5000, 8536, 6152, 90, 6800, 2160},
        {2000, 1000, 2000, 5000, 9, 7680, 5216},    // no width: the view stays
        {2000, 1000, 6000, 1000, 9, 7680, 5216},    // no height
        {2000, 1000, 2000, 1000, 9, 7680, 5216},    // one point twice
    };
    for (const RescaleCase &c : cases) {
        ZoomRun run;
        run.host.click(Yield::wait(1), c.x1, c.y1);
        run.host.click(Yield::wait(2), c.x2, c.y2);
        run.draw(program({QStringLiteral("O1"), QStringLiteral("G0 X1")}));
        const RunStatics &s = run.engine.statics();
        EXPECT_EQ(s.myscale, c.myscale) << c.x1 << "," << c.y1;
        EXPECT_EQ(s.orgh, c.orgh) << c.x1 << "," << c.y1;
        EXPECT_EQ(s.orgv, c.orgv) << c.x1 << "," << c.y1;
    }
}

// A region that gives no scale leaves the view as it was, and the run draws again all
// the same (mended: the rescale would divide by zero, or scale to 0).
TEST(ZoomWait, ARegionWithoutAScaleKeepsTheViewAndStillDrawsAgain)
{
    struct Case {
        double scale;
        double x1, y1, x2, y2;
    };
    // 0.7 x 15360 / 12000 = 0.896, cut to 0.
    for (const Case &c : {Case{9, 3000, 3000, 3000, 3000}, Case{0.7, 1000, 1000, 13000, 10000}}) {
        ZoomRun run;
        run.engine.statics().myscale = c.scale;
        run.host.click(Yield::wait(1), c.x1, c.y1);
        run.host.click(Yield::wait(2), c.x2, c.y2);
        run.draw(program({QStringLiteral("O1"), QStringLiteral("G0 X1")}));
        const RunStatics &s = run.engine.statics();
        EXPECT_EQ(s.myscale, c.scale);
        EXPECT_EQ(s.orgh, 7680);
        EXPECT_EQ(s.orgv, 5216);
        EXPECT_EQ(run.host.messages(), (QStringList{texts::lowerRight, texts::backToDrawing}));
        EXPECT_EQ(run.engine.blocksBeforeEnd(), (std::vector<int>{0, 1}));
        for (const QString &corner : run.engine.state().zoomrect)
            EXPECT_TRUE(corner.isEmpty());
    }
}

TEST(ZoomWait, TheMainEditorsRunClosesItsReturnMessageWithItsOwnEnterAndDrawsAgain)
{
    ZoomRun run;
    run.host.click(Yield::wait(1), 2000, 1000);
    run.host.click(Yield::wait(3), 6000, 4000);
    RunLocals seen;
    QString keyAfterYield;
    run.atBlock(0, [&](RunLocals &r) {
        seen = r;
        keyAfterYield = run.engine.state().keycmd;
    });
    const QStringList trace = run.draw(program({QStringLiteral("O1"), QStringLiteral("G0 X1")}));

    EXPECT_EQ(run.host.messages(), (QStringList{texts::lowerRight, texts::backToDrawing}));
    // The Enter went to the message box, not to the key handler.
    EXPECT_EQ(run.host.scripted().messages(), QStringList{texts::lowerRight});
    EXPECT_EQ(keyAfterYield, QString());
    // No Up arrow: the run began with the pick; the "{U}" is the end prompt's.
    EXPECT_EQ(run.host.sentKeys(), (QStringList{QStringLiteral("{ENTER}"), QStringLiteral("{U}")}));
    EXPECT_EQ(run.engine.state().bflg, 0);
    for (const QString &corner : run.engine.state().zoomrect)
        EXPECT_TRUE(corner.isEmpty());
    EXPECT_EQ(run.engine.blocksBeforeEnd(), (std::vector<int>{0, 1}));
    EXPECT_EQ(seen.runto, NumberOrText(1));
    EXPECT_EQ(seen.movecnt, 0);
    EXPECT_EQ(seen.steplimit, 99999999); // fastest drawing puts it back at the loop restart

    // The marks of both corners, the window cleared twice around the message, the view
    // drawn again.
    const QStringList expected = {
        QStringLiteral("circle 2000 1000 100 255"),
        QStringLiteral("line 2000 1000 4000 1000 16711680"),
        QStringLiteral("line 2000 1000 2000 2000 16711680"),
        QStringLiteral("msgbox \"%1\"").arg(texts::lowerRight),
        QStringLiteral("circle 6000 4000 100 255"),
        QStringLiteral("line 6000 4000 6000 3000 16711680"),
        QStringLiteral("line 6000 4000 4000 4000 16711680"),
        QStringLiteral("box 0 0 15360 11520 12582912"),
        QStringLiteral("box 0 0 15360 11520 12582912"),
        QStringLiteral("msgbox \"%1\"").arg(texts::backToDrawing),
        QStringLiteral("box 2360 100 12360 800 12582912"),
    };
    const qsizetype first = trace.indexOf(expected.constFirst());
    ASSERT_GE(first, 0);
    EXPECT_EQ(trace.mid(first, expected.size()), expected);
}

TEST(ZoomWait, KeysAreIgnoredWhileTheCornersAreAwaited)
{
    ZoomRun run;
    run.engine.state().keycmd = QStringLiteral("113");
    QStringList keys;
    const auto look = [&] { keys.append(run.engine.state().keycmd); };
    run.host.pressKey(Yield::wait(1), 'B');
    run.host.act(Yield::wait(1), look);
    run.host.click(Yield::wait(2), 2000, 1000);
    run.host.pressKey(Yield::wait(3), 'S');
    run.host.act(Yield::wait(3), look);
    run.host.click(Yield::wait(4), 6000, 4000);
    run.draw(QStringLiteral("O1"));
    EXPECT_EQ(keys, (QStringList{QStringLiteral("113"), QStringLiteral("113")}));
    EXPECT_EQ(run.engine.statics().myscale, 34);
}

// The simple editor's window marks the corners as the main editor's does and sends
// itself no keystroke.
TEST(ZoomWait, TheSimpleEditorsRunPicksTheRegionWithoutKeystrokes)
{
    ZoomRun run(Profile::Memo);
    run.host.click(Yield::wait(1), 2000, 1000);
    run.host.click(Yield::wait(2), 6000, 4000);
    const QStringList trace = run.draw(QStringLiteral("O1"));
    EXPECT_EQ(run.host.messages(), QStringList{texts::lowerRight});
    EXPECT_EQ(trace.filter(texts::endPrompt).size(), 1);
    EXPECT_TRUE(run.host.sentKeys().isEmpty());
    EXPECT_TRUE(trace.contains(QStringLiteral("circle 2000 1000 100 255")));
    EXPECT_TRUE(trace.contains(QStringLiteral("line 2000 1000 4000 1000 16711680")));
    EXPECT_EQ(run.engine.statics().myscale, 34);
}

TEST(ZoomWait, ClosingTheWindowDuringThePickEndsTheRunAndForgetsThePick)
{
    for (const Profile profile : {Profile::Main, Profile::Memo}) {
        ZoomRun run(profile);
        run.host.click(Yield::wait(1), 2000, 1000);
        run.host.setYieldBudget(5);
        const QStringList trace = run.draw(QStringLiteral("O1"));
        EXPECT_TRUE(run.host.closedByBudget());
        EXPECT_EQ(run.host.yields(), 5);
        EXPECT_EQ(run.engine.state().bflg, 0);
        EXPECT_TRUE(run.engine.blocks().empty());
        EXPECT_TRUE(trace.filter(texts::endPrompt).isEmpty());

        // The next run draws at once instead of waiting for corners.
        run.host.setYieldBudget(run.host.yields() + HeadlessRun::yieldBudget);
        run.host.reopenWindow();
        run.engine.state().qflg = 0;
        const int messages = int(run.host.messages().size());
        run.draw(QStringLiteral("O1"));
        EXPECT_FALSE(run.engine.blocks().empty());
        EXPECT_EQ(run.host.messages().size(), messages); // no corner asked for
        EXPECT_EQ(run.host.trace().filter(texts::endPrompt).size(), 1);
    }
}

}
