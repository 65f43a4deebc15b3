// Arcs, corner roundings and chamfers on the horizontal lathe's default view: Z0 X0
// lies at (7680, 5216), a point at x = 7680 + 9 Z, y = 5216 - 4.5 X.

#include "run_fixture.h"

#include "platform/canvas/colour.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cmath>

namespace {

QString line(double x1, double y1, double x2, double y2, Colour colour)
{
    return QStringLiteral("line %1 %2 %3 %4 %5").arg(x1).arg(y1).arg(x2).arg(y2).arg(colour);
}

// The blocks after "O1" and a rapid to Z0 X100., with "M30" at the end.
QString shaft(const QStringList &blocks)
{
    return program(QStringList{QStringLiteral("O1"), QStringLiteral("G0 X100. Z0.")} + blocks
                   + QStringList{QStringLiteral("M30")});
}

TEST(Corners, ACornerWaitsForTheNextBlockWithItsStartAndValue)
{
    struct Case {
        const char *block;
        PendingRounding rounding;
        PendingChamfer chamfer;
    };
    const Case cases[] = {
        {"G1 X100. Z-20. ,R5.", {1, "0.", "100.", "5."}, {}},
        {"G1 Z-20. ,C2.", {}, {1, "0.", "100.", "-20.", "100.", "2."}},
        {"G1 Z-20. ,C-1.", {}, {1, "0.", "100.", "-20.", "100.", "-1."}},
        {"G1 Z-20. ,R2. ,C1.", {}, {1, "0.", "100.", "-20.", "100.", "1."}},
        {"G1 Z-20. ,R0", {}, {}},
        {"G1 Z-20. ,C0", {}, {}},
        {"G1 Z-20. ,R-1.", {}, {}},
        {"G1 Z-20. (,R2.)", {}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.block);
        HeadlessRun run(Profile::Main, QStringLiteral("m"));
        RunLocals seen;
        run.atBlock(3, [&](RunLocals &r) { seen = r; });
        const QStringList trace = run.draw(shaft({QString::fromLatin1(c.block)}));
        EXPECT_EQ(seen.rpend.flag, c.rounding.flag);
        EXPECT_EQ(seen.rpend.startH, c.rounding.startH);
        EXPECT_EQ(seen.rpend.startV, c.rounding.startV);
        EXPECT_EQ(seen.rpend.value, c.rounding.value);
        EXPECT_EQ(seen.cpend.flag, c.chamfer.flag);
        EXPECT_EQ(seen.cpend.startH, c.chamfer.startH);
        EXPECT_EQ(seen.cpend.cornerH, c.chamfer.cornerH);
        EXPECT_EQ(seen.cpend.cornerV, c.chamfer.cornerV);
        EXPECT_EQ(seen.cpend.value, c.chamfer.value);
        // The block's own move is drawn only when no corner waits.
        const bool pending = c.rounding.flag == 1 || c.chamfer.flag == 1;
        EXPECT_EQ(trace.contains(line(7680, 4766, 7500, 4766, colours::yellow)), !pending);
        EXPECT_EQ(run.host.messages().contains(QStringLiteral("コーナーRの値が負です エラーになります")),
                  QString::fromLatin1(c.block).contains(QStringLiteral("-1.")) && c.chamfer.flag == 0);
    }
}

TEST(Corners, AChamferEqualToItsSegmentIsDrawnWithoutAFirstSegment)
{
    HeadlessRun run(Profile::Main, QStringLiteral("m"));
    const QStringList trace = run.draw(shaft({QStringLiteral("G1 Z-10. ,C10."), QStringLiteral("X120.")}));
    EXPECT_TRUE(run.host.messages().filter(QStringLiteral("コーナーC")).isEmpty());
    EXPECT_TRUE(trace.contains(line(7680, 4766, 7680, 4766, colours::yellow)));
    EXPECT_TRUE(trace.contains(line(7680, 4766, 7590, 4676, colours::black)));
}

TEST(Corners, ANegativeChamferIsDrawnBeyondTheCorner)
{
    // Z0 X100. to Z-10. with ",C-1." and on to X120.: the first segment runs to
    // Z-11., the chamfer from there to Z-10. X98.
    HeadlessRun run(Profile::Main, QStringLiteral("m"));
    const QStringList trace = run.draw(shaft({QStringLiteral("G1 Z-10. ,C-1."), QStringLiteral("X120.")}));
    EXPECT_TRUE(trace.contains(line(7680, 4766, 7581, 4766, colours::yellow)));
    EXPECT_TRUE(trace.contains(line(7581, 4766, 7590, 4775, colours::black)));
    EXPECT_TRUE(trace.contains(line(7590, 4775, 7590, 4676, colours::yellow)));
}

TEST(Corners, AChamferBeforeABlockWithoutMovementEndsOnTheCorner)
{
    HeadlessRun run(Profile::Main, QStringLiteral("m"));
    QString h;
    QString v;
    run.atBlock(4, [&](RunLocals &r) {
        h = r.prevh;
        v = r.prevv;
    });
    const QStringList trace = run.draw(shaft({QStringLiteral("G1 Z-10. ,C-1."), QStringLiteral("M08")}));
    EXPECT_TRUE(trace.contains(line(7581, 4766, 7590, 4766, colours::black)));
    EXPECT_EQ(h, QStringLiteral("-10."));
    EXPECT_EQ(v, QStringLiteral("100."));
}

TEST(Corners, ACompletedCornerLeavesPlainNumbersAndZeroInBrackets)
{
    // Z5. X10. with ",C5." to Z-10.: the chamfer ends at Z0. X10.
    HeadlessRun run(Profile::Main, QStringLiteral("m"));
    QString h;
    QString v;
    run.engine.steer(Stage::G70ReturnCheck, 3, [&](RunLocals &r) {
        h = r.prevh;
        v = r.prevv;
        return Flow::next();
    });
    run.draw(program({QStringLiteral("O1"), QStringLiteral("G0 X10. Z15."), QStringLiteral("G1 Z5. ,C5."),
                      QStringLiteral("Z-10."), QStringLiteral("M30")}));
    EXPECT_EQ(h, QStringLiteral("[ 0]"));
    EXPECT_EQ(v, QStringLiteral(" 10"));
}

TEST(Corners, TheRoundingTakesTheRunsSpeedLevelToTheFastest)
{
    HeadlessRun run(Profile::Main, QStringLiteral("m"));
    run.engine.statics().curspeed = 150;
    run.draw(shaft({QStringLiteral("G1 Z-20. ,R2."), QStringLiteral("X120.")}));
    EXPECT_EQ(run.engine.statics().curspeed, 0);
    EXPECT_TRUE(run.engine.state().filletendH.isEmpty());
    EXPECT_TRUE(run.engine.state().filletendV.isEmpty());
}

TEST(Corners, ACornerOnTheLastMoveIsNeverDrawn)
{
    HeadlessRun run(Profile::Main, QStringLiteral("m"));
    const QStringList trace =
        run.draw(program({QStringLiteral("O1"), QStringLiteral("G0 X100. Z0."), QStringLiteral("G1 Z-20. ,R2.")}));
    EXPECT_TRUE(trace.filter(QStringLiteral(" 65535")).isEmpty());
}

TEST(Corners, ARestartCompletesAPendingCornerAgainstTheFirstMoveOfTheNewPass)
{
    // The chamfer of "G1 Z-20. ,C2." waits when the drawing restarts at X120.; the
    // first block of the new pass completes it: its first segment ends at Z-18. X100.
    HeadlessRun run(Profile::Main, QStringLiteral("m"));
    run.engine.steer(Stage::KeyPoll, 3, [](RunLocals &) { return Flow::reenter(Entry::View); });
    double pendingAtRestart = -1;
    double pendingInNewPass = -1;
    run.atBlock(3, [&](RunLocals &r) { pendingAtRestart = r.cpend.flag; });
    run.atBlock(1, [&](RunLocals &r) { pendingInNewPass = r.cpend.flag; }, 2);
    const QStringList trace = run.draw(shaft({QStringLiteral("G1 Z-20. ,C2."), QStringLiteral("X120.")}));
    EXPECT_EQ(pendingAtRestart, 1);
    EXPECT_EQ(pendingInNewPass, 0);
    EXPECT_TRUE(trace.contains(line(7680, 4766, 7518, 4766, colours::yellow)));
}

TEST(Arcs, AnArcKeepsAPendingCornerForTheNextStraightBlock)
{
    // ",R1." on Z0 X10.; the arc G02 to Z-10. X20. starts at the corner point; the
    // rounding is completed by G1 X30. with the arc's end as its corner.
    HeadlessRun run(Profile::Main, QStringLiteral("m"));
    double pendingAfterArc = -1;
    run.atBlock(4, [&](RunLocals &r) { pendingAfterArc = r.rpend.flag; });
    const QStringList trace = run.draw(program({QStringLiteral("O1"), QStringLiteral("G0 X0. Z0."),
                                                QStringLiteral("G1 X10. ,R1."), QStringLiteral("G02 X20. Z-10. R10."),
                                                QStringLiteral("G1 X30."), QStringLiteral("M30")}));
    EXPECT_EQ(pendingAfterArc, 1);
    EXPECT_TRUE(trace.contains(QStringLiteral("circle 7680 5171 10 16711680")));
    EXPECT_TRUE(trace.contains(QStringLiteral("circle 7590 5126 10 255")));
    // The rounding's first segment runs from Z0 X0, where the ",R" block started.
    EXPECT_FALSE(trace.filter(QStringLiteral("line 7680 5216 ")).filter(QStringLiteral(" 65535")).isEmpty());
    EXPECT_EQ(run.host.messages().filter(QStringLiteral("計算不能")), QStringList());
}

// Every dot of an arc lies on its circle, in the arc's colour.
void expectDotsOnCircle(const QStringList &trace, double cx, double cy, double radius, const QString &colour)
{
    const QStringList dots = trace.filter(QRegularExpression(QStringLiteral("^pset [0-9.]+ [0-9.]+ %1$").arg(colour)));
    ASSERT_FALSE(dots.isEmpty());
    for (const QString &dot : dots) {
        const QStringList parts = dot.split(u' ');
        EXPECT_NEAR(std::hypot(parts[1].toDouble() - cx, parts[2].toDouble() - cy), radius, 0.5) << dot.toStdString();
    }
}

TEST(Arcs, ArcsTurnAsTheirCodeSaysAboutTheirCentre)
{
    // G3 from Z0 X0 to Z-10. X20. R10. turns about Z-10. X0; G2 from Z-30. X20. to
    // Z-40. X40. R10. about Z-30. X40.
    HeadlessRun run(Profile::Main, QStringLiteral("m"));
    const QStringList trace = run.draw(program({QStringLiteral("O1"), QStringLiteral("G0 X0. Z0."),
                                                QStringLiteral("G3 X20. Z-10. R10."), QStringLiteral("G1 Z-30."),
                                                QStringLiteral("G2 X40. Z-40. R10.")}));
    expectDotsOnCircle(trace, 7590, 5216, 90, QString::number(colours::green));
    expectDotsOnCircle(trace, 7410, 5036, 90, QString::number(colours::cyan));
    EXPECT_TRUE(run.host.messages().filter(QStringLiteral("円弧補間")).isEmpty());
}

struct ArcCase {
    const char *block;
    bool straight; // drawn as a straight move from Z0 X0
    bool chordMessage;
    const char *h; // the position text of Z after the block
};

TEST(Arcs, WhichBlocksAreArcsAndWhichRadiusTheyTake)
{
    const ArcCase cases[] = {
        {"G02 X10. Z[SQRT[25]] R5.", false, false, "[SQRT[25]]"},
        {"G02 X10. Z-5. r5.", false, false, "-5."},
        {"G02 X10. Z-5. I5. K0.", false, true, "-5."},
        {"G03 X10. Z-5.", false, true, "-5."},
        {"G2 X10. Z-5. R2.", false, true, "-5."},
        {"G20 X10.", false, true, "0."},
        {"g02 X10. Z-5. R5.", true, false, "-5."},
        {"G28 X10.", true, false, "0."},
        {"G32 Z-5. R5.", true, false, "-5."},
        {"N1 G02 X10. Z-5. R5.", true, false, "-5."},
    };
    for (const ArcCase &c : cases) {
        SCOPED_TRACE(c.block);
        HeadlessRun run(Profile::Main, QStringLiteral("m"));
        QString h;
        run.atBlock(3, [&](RunLocals &r) { h = r.prevh; });
        const QStringList trace =
            run.draw(program({QStringLiteral("O1"), QStringLiteral("G0 X0. Z0."), QString::fromLatin1(c.block),
                              QStringLiteral("M30")}));
        EXPECT_EQ(!trace.filter(QStringLiteral("line 7680 5216 ")).isEmpty(), c.straight);
        EXPECT_EQ(run.host.messages().contains(QStringLiteral("円弧補間 2点の距離が直径以上です")), c.chordMessage);
        EXPECT_EQ(h, QString::fromLatin1(c.h));
    }
}

TEST(Arcs, AnOpenBracketInTheRadiusEndsTheDrawing)
{
    HeadlessRun run(Profile::Main, QStringLiteral("m"));
    run.draw(program({QStringLiteral("O1"), QStringLiteral("G02 X10. Z-5. R[5."), QStringLiteral("G0 X1.")}));
    EXPECT_EQ(run.engine.blocks().back(), 1);
    EXPECT_FALSE(run.host.messages().contains(QStringLiteral("描画モードを終了しますか")));
}

}
