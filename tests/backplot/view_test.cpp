/*
 * Checks the view that a headless run computes or keeps and the status lines that it prints. Each
 * test sets the engine's statics, or the host's screen or window size, then draws a tiny program
 * and reads back the statics, the text trace or the recorded print operations. The statics outlive
 * a run, so flgview decides whether the next draw works out the origin and scale again or keeps
 * those already there.
 */
#include "run_fixture.h"
#include "run_texts.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// A lathe, a screen size and the origin expected from them; the expected scale is 9 in every row,
// so it is no field.
struct DefaultViewCase {
    const char *lathe;
    double screenW;
    double screenH;
    double orgh;
    double orgv;
};

TEST(View, TheFirstRunOfAWindowComputesTheDefaultViewFromTheScreen)
{
    // The "m" rows put orgh at half the width, and both their orgv values fit 0.8 x height - 4000:
    // 0.8 x 11520 - 4000 = 5216 and 0.8 x 14400 - 4000 = 7520. The "t" rows take sevenths of the
    // screen instead.
    const DefaultViewCase cases[] = {
        {"m", 15360, 11520, 7680, 5216},
        {"t", 15360, 11520, 15360.0 / 7 * 2.5, 11520.0 / 7 * 1.8},
        {"m", 19200, 14400, 9600, 7520},
        {"t", 19200, 14400, 19200.0 / 7 * 2.5, 14400.0 / 7 * 1.8},
    };
    for (const DefaultViewCase &c : cases) {
        // Each row needs a fresh run: the first draw leaves flgview at 1, which would make the
        // next row keep this row's view.
        HeadlessRun run(Profile::Main, QString::fromLatin1(c.lathe));
        run.host.setScreenSize(c.screenW, c.screenH);
        run.draw(QStringLiteral("O1"));
        const RunStatics &s = run.engine.statics();
        EXPECT_DOUBLE_EQ(s.orgh, c.orgh) << c.lathe << c.screenW;
        EXPECT_DOUBLE_EQ(s.orgv, c.orgv) << c.lathe << c.screenW;
        EXPECT_EQ(s.myscale, 9);
        EXPECT_EQ(s.flgview, NumberOrText(1));
    }
}

TEST(View, ALaterRunKeepsTheViewUntilItIsReset)
{
    HeadlessRun run(Profile::Main, QStringLiteral("m"));
    run.draw(QStringLiteral("O1"));
    // A reference, so the values written here reach the next draw and the later checks see what
    // that draw left.
    RunStatics &s = run.engine.statics();
    s.orgh = 1000;
    s.orgv = 2000;
    s.myscale = 19;
    run.draw(QStringLiteral("O1"));
    EXPECT_EQ(s.orgh, 1000);
    EXPECT_EQ(s.orgv, 2000);
    EXPECT_EQ(s.myscale, 19);
    EXPECT_TRUE(run.host.trace().constLast().startsWith(QStringLiteral("box 0 0")));

    // Clearing flgview is what asks for the default view; without it the third run would keep
    // 1000, 2000 and 19.
    s.flgview = 0;
    run.draw(QStringLiteral("O1"));
    EXPECT_EQ(s.orgh, 7680);
    EXPECT_EQ(s.myscale, 9);
}

TEST(View, TheGridIsDrawnAtTheViewsOrigin)
{
    HeadlessRun run(Profile::Main, QStringLiteral("m"));
    run.engine.statics().flgview = 1;
    run.engine.statics().orgh = 3000;
    run.engine.statics().orgv = 4000;
    run.engine.statics().myscale = 29;
    const QStringList trace = run.draw(QStringLiteral("O1"));
    EXPECT_TRUE(trace.contains(QStringLiteral("circle 3000 4000 100 255")));
    // The magnification shown is myscale / 140 to two decimals: 29 / 140 = 0.207, printed as 0.21.
    EXPECT_TRUE(trace.contains(QStringLiteral("print 2360 400 \"O1 倍率0.21%1\"").arg(texts::panelHidden)));
}

// The status lines as a status restart prints them again after a block has changed
// the statics.
QStringList statusLinesAfter(const QString &lathe, const std::function<void(RunStatics &)> &change)
{
    HeadlessRun run(Profile::Main, lathe);
    // The change is made in the middle of the run, and reentering at Status prints the lines again
    // from the changed statics.
    run.engine.steer(Stage::KeyPoll, 0, [&](RunLocals &) {
        change(run.engine.statics());
        return Flow::reenter(Entry::Status);
    });
    const QStringList prints =
        run.draw(QStringLiteral("O77")).filter(QRegularExpression(QStringLiteral("^print 2360 [14]00 ")));
    // The first two matches are the pair printed before the change, so the reprinted pair starts
    // at index 2. If nothing was printed again the list comes back short and the caller's
    // comparison fails.
    return prints.mid(2, 2);
}

struct StatusCase {
    const char *lathe;
    std::function<void(RunStatics &)> change;
    QString line1;
    QString line2;
};

TEST(View, TheStatusLinesShowOrientationSkipSpeedMagnificationAndPanel)
{
    // flgfast has to be 0 for curspeed to matter; the row that sets only curspeed = 150 still
    // expects the fastest text. The rows fix the limits: above 100 is low, 41 to 100 medium, 40
    // and below high.
    const auto slow = [](double speed) {
        return [speed](RunStatics &s) {
            s.flgfast = 0;
            s.curspeed = std::int16_t(speed);
        };
    };
    const QString low = QStringLiteral("描画速度:低速");
    const QString medium = QStringLiteral("描画速度:中速");
    const QString high = QStringLiteral("描画速度:高速");
    // The default scale of 9 gives 9 / 140 = 0.064, shown as 0.06.
    const QString mag006 = QStringLiteral("O77 倍率0.06") + texts::panelHidden;
    const StatusCase cases[] = {
        {"m", [](RunStatics &) {}, texts::horizontalSkipOn + texts::fastest, mag006},
        {"t", [](RunStatics &) {}, texts::verticalSkipOn + texts::fastest, mag006},
        {"m", [](RunStatics &s) { s.flgskip = 0; }, texts::horizontalSkipOff + texts::fastest, mag006},
        {"t", [](RunStatics &s) { s.flgskip = 0; }, texts::verticalSkipOff + texts::fastest, mag006},
        {"m", slow(150), texts::horizontalSkipOn + low, mag006},
        {"m", slow(101), texts::horizontalSkipOn + low, mag006},
        {"m", slow(100), texts::horizontalSkipOn + medium, mag006},
        {"m", slow(41), texts::horizontalSkipOn + medium, mag006},
        {"m", slow(40), texts::horizontalSkipOn + high, mag006},
        {"m", slow(0), texts::horizontalSkipOn + high, mag006},
        {"m", [](RunStatics &s) { s.curspeed = 150; }, texts::horizontalSkipOn + texts::fastest, mag006},
        {"m", [](RunStatics &s) { s.myscale = 140; }, texts::horizontalSkipOn + texts::fastest,
         QStringLiteral("O77 倍率1") + texts::panelHidden},
        {"m", [](RunStatics &s) { s.myscale = 19; }, texts::horizontalSkipOn + texts::fastest,
         QStringLiteral("O77 倍率0.14") + texts::panelHidden},
        {"m", [](RunStatics &s) { s.myscale = 70; }, texts::horizontalSkipOn + texts::fastest,
         QStringLiteral("O77 倍率0.5") + texts::panelHidden},
        {"m", [](RunStatics &s) { s.myscale = 280; }, texts::horizontalSkipOn + texts::fastest,
         QStringLiteral("O77 倍率2") + texts::panelHidden},
        {"m", [](RunStatics &s) { s.flgprog = 1; }, texts::horizontalSkipOn + texts::fastest,
         QStringLiteral("O77 倍率0.06") + texts::panelShown},
    };
    for (const StatusCase &c : cases) {
        const QStringList prints = statusLinesAfter(QString::fromLatin1(c.lathe), c.change);
        const QStringList expected = {QStringLiteral("print 2360 100 \"%1\"").arg(c.line1),
                                      QStringLiteral("print 2360 400 \"%1\"").arg(c.line2)};
        EXPECT_EQ(prints, expected);
    }
}

TEST(View, TheStatusLinesArePrintedLargeInRedAndLeaveSmallWhiteText)
{
    HeadlessRun run(Profile::Main, QStringLiteral("m"));
    run.draw(QStringLiteral("O1"));
    const auto prints = run.host.recording().opsOf(RecordingCanvas::Op::Print);
    // Stops the test here when prints are missing, since the checks below index up to prints[2].
    ASSERT_GE(prints.size(), 3u);
    EXPECT_EQ(prints[0].fontSize, 14);
    EXPECT_EQ(prints[0].colour, 255u);
    EXPECT_EQ(prints[1].fontSize, 14);
    EXPECT_EQ(prints[2].text, texts::helpLine);
    EXPECT_EQ(prints[2].fontSize, 10);
    EXPECT_EQ(prints[2].colour, 0xFFFFFFu);
}

TEST(View, TheStatusLinesStandAtTheWindowsRightEdge)
{
    HeadlessRun run(Profile::Memo, QStringLiteral("t"));
    // The status box starts 13000 left of the window's right edge: 20000 - 13000 = 7000, as 15360
    // - 13000 = 2360 in the other tests. The help line follows the bottom edge, at 9000 - 650 =
    // 8350.
    run.host.setWindowSize(20000, 9000);
    const QStringList trace = run.draw(QStringLiteral("O5"));
    EXPECT_TRUE(trace.contains(QStringLiteral("box 7000 100 17000 800 12582912")));
    EXPECT_TRUE(trace.contains(QStringLiteral("pset 7000 400 255")));
    EXPECT_TRUE(trace.contains(QStringLiteral("print 150 8350 \"%1\"").arg(texts::helpLine)));
}

}
