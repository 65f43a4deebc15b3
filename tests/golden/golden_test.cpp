// Small programs drawn whole through the trace tool. The expected lines are worked out
// by hand from the view: on the horizontal lathe's default view of a 15360 x 11520
// window, Z0 X0 lies at (7680, 5216) and a point at x = 7680 + 9 Z, y = 5216 - 4.5 X;
// every drawing starts from Z300 X500, that is (10380, 2966). The run waits for a key
// at the end of the text (the trace tool presses Enter) and the end prompt, answered
// "N" unless the case answers it, leaves the drawing. Some cases steer the run with
// an answers file: keys at given blocks and answers to its prompts.

#include "traced_run.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

struct GoldenCase {
    const char *program; // in the golden programs folder
    QStringList options; // of the trace tool
    QStringList expected; // these lines, in this order, among the others
    QStringList ending;   // the last lines of the trace
    QStringList answers = {}; // the lines of the answers file, when there is one
    const char *name = nullptr; // of the test, when not the program's
};

// The end prompt at the end of a program whose first line is `first`, answered "N"
// (the trace tool's answer once the answers file has run out) or `answer`.
QString endPrompt(const char *first, const char *answer = "N")
{
    return QStringLiteral("input \"描画完了 描画を続けますか Y or N\\n%1\\n\\n\\n拡大範囲指定再描画はvを入力してください\\n\\n"
                          "位置&倍率初期化する時はI 移動下D 上U 右R 左L\" \"Y\" -> \"%2\"")
        .arg(QString::fromUtf8(first), QString::fromUtf8(answer));
}

const QString buttonFace = QStringLiteral("box 0 0 15360 11520 2147483663");
const QStringList horizontal = {QStringLiteral("--lathe"), QStringLiteral("m")};
const QStringList memoHorizontal = {QStringLiteral("--profile"), QStringLiteral("memo"), QStringLiteral("--lathe"),
                                    QStringLiteral("m")};
const QStringList panelShown = {QStringLiteral("--panel")};

// The program panel and the readout of the panel program's move block G01 X50. Z-20.
// (row 3 at y 2800, the start point rows above it): on the horizontal lathe the
// position texts with their values, X and Z a row each; on the vertical lathe one
// row in the narrower band; the readout alike on both.
QStringList panelRows(bool vertical)
{
    QStringList rows{QStringLiteral("box 0 2800 4340 4000 12582912"), QStringLiteral("pset 100 2800 16777215"),
                     QStringLiteral("print 100 2800 \"G01 X50. Z-20.\"")};
    if (vertical)
        rows << QStringLiteral("box 0 3000 3072 4200 12582912") << QStringLiteral("pset 1500 3000 16777215")
             << QStringLiteral("print 1500 3000 \"x  50 \"") << QStringLiteral("pset 2700 3000 16777215")
             << QStringLiteral("print 2700 3000 \"z -20 \"");
    else
        rows << QStringLiteral("box 0 3000 4340 4200 12582912") << QStringLiteral("pset 1500 3000 16777215")
             << QStringLiteral("print 1500 3000 \"X50.= 50\"") << QStringLiteral("box 0 3200 4340 4400 12582912")
             << QStringLiteral("pset 2700 3200 16777215") << QStringLiteral("print 2700 3200 \"   Z-20.=-20\"");
    rows << QStringLiteral("box 2360 800 13360 1000 12582912") << QStringLiteral("pset 2360 800 16777215")
         << QStringLiteral("print 2360 800 \"x  50 \"") << QStringLiteral("pset 3560 800 16777215")
         << QStringLiteral("print 3560 800 \"  z -20 \"") << QStringLiteral("pset 5260 800 16777215")
         << QStringLiteral("print 5260 800 \"G01 X50. Z-20.\"")
         << QStringLiteral("pset 100 %1 16777215").arg(vertical ? 3000 : 3200);
    return rows;
}

std::vector<GoldenCase> goldenCases()
{
    return {
        // G72 W2. R.5 and G72 P10 Q40 U.5 W.25 from X100. Z5.: levels every 2 along Z
        // from the start shifted by the allowances, Z5.25 (x 7727.25) and X100.5 (y
        // 4763.75): 3.25, 1.25, ... The profile shifted by U.5 W.25 ends at X40.5
        // (y 5033.75) along Z; the level 3.25 (x 7709.25) cuts down to it and
        // retracts by 2 x .5 in X and .5 in Z. The taper from X60.5 Z-19.75 to X40.5
        // Z-9.75 ends the level -14.75 (x 7547.25) at X50.5 (y 4988.75). The
        // finishing pass ends along Z at X40.5 from Z-9.75 to Z.25 and returns to the
        // start; the run goes on from there.
        {"g72_facing.nc", horizontal,
         {
             QStringLiteral("line 10380 2966 7725 4766 255"),
             QStringLiteral("line 7725 4766 7727.25 4763.75 255"),
             QStringLiteral("line 7727.25 4763.75 7709.25 4763.75 255"),
             QStringLiteral("line 7709.25 4763.75 7709.25 5033.75 65535"),
             QStringLiteral("line 7709.25 5033.75 7713.75 5029.25 65535"),
             QStringLiteral("line 7547.25 4763.75 7547.25 4988.75 65535"),
             QStringLiteral("line 7592.25 5033.75 7682.25 5033.75 65535"),
             QStringLiteral("line 7682.25 5033.75 7725 4766 255"),
             QStringLiteral("print 5260 800 \"N40 Z0\""),
             QStringLiteral("line 7725 4766 8130 4541 255"),
             endPrompt("O0072"),
         },
         {buttonFace}},
        // G71 U2. R.5 and G71 P10 Q40 U.5 W.25 from X83. Z5. over a shoulder from
        // X40. up to X80. at Z-20. with ",R5." at its top. The level 67.5 (y 4912.25)
        // cuts from Z5.25 to the shifted shoulder at Z-19.75 (x 7502.25). The
        // finishing pass climbs the shoulder to the first tangent point X70.5 Z-19.75,
        // marks both tangent points (the second X80.5 Z-24.75), goes on along Z to
        // Z-39.75 and returns to the start.
        {"g71_corner.nc", horizontal,
         {
             QStringLiteral("line 7727.25 4912.25 7502.25 4912.25 65535"),
             QStringLiteral("line 7502.25 4912.25 7506.75 4907.75 65535"),
             QStringLiteral("line 7502.25 5033.75 7502.25 4898.75 65535"),
             QStringLiteral("circle 7502.25 4898.75 20 16711680"),
             QStringLiteral("circle 7457.25 4853.75 20 255"),
             QStringLiteral("line 7457.25 4853.75 7322.25 4853.75 65535"),
             QStringLiteral("line 7322.25 4853.75 7725 4842.5 255"),
             QStringLiteral("line 7725 4842.5 8130 4541 255"),
             endPrompt("O0071"),
         },
         {buttonFace}},
        // G70 P10 Q40 after the G71 of the same profile from X100. Z5.: the readout
        // stands on the line before N10, the profile blocks are drawn in their own
        // colours (N10 G0 X40. red, the cuts yellow), the Q block returns by a red
        // rapid to X100. Z5., and the run goes on after the G70 block.
        {"g70_after_g71.nc", horizontal,
         {
             QStringLiteral("line 7412.25 4943.75 7322.25 4943.75 65535"),
             QStringLiteral("line 7322.25 4943.75 7725 4766 255"),
             QStringLiteral("print 5260 800 \"G71 P10 Q40 U.5 W.25 F.2\""),
             QStringLiteral("line 7725 4766 7725 5036 255"),
             QStringLiteral("line 7725 5036 7500 5036 65535"),
             QStringLiteral("line 7500 5036 7410 4946 65535"),
             QStringLiteral("line 7410 4946 7320 4946 65535"),
             QStringLiteral("line 7320 4946 7725 4766 255"),
             QStringLiteral("print 5260 800 \"G70 P10 Q40\""),
             QStringLiteral("line 7725 4766 8130 4541 255"),
             endPrompt("O0070"),
         },
         {buttonFace}},
        // No N15 anywhere: the run ends at the G70 block, without the end prompt.
        {"g70_missing_p.nc", horizontal,
         {QStringLiteral("line 10380 2966 7725 4766 255")},
         {QStringLiteral("msgbox \"シーケンス番号エラーです 見つかりません P15\""), buttonFace}},
        {"panel.nc", horizontal + panelShown, panelRows(false) << endPrompt("O0001"), {buttonFace}},
        {"panel.nc", QStringList{QStringLiteral("--lathe"), QStringLiteral("t")} + panelShown, panelRows(true) << endPrompt("O0001"),
         {buttonFace}},
        {"panel.nc", memoHorizontal + panelShown, panelRows(false) << endPrompt("O0001"), {buttonFace}},
        {"panel.nc", QStringList{QStringLiteral("--profile"), QStringLiteral("memo")} + panelShown, panelRows(true) << endPrompt("O0001"),
         {buttonFace}},
        // G0 X100. Z2. is a red rapid from the start point. ",C2." on Z-20. waits for
        // X120.: the first segment ends 2 before the corner (Z-18), the chamfer runs
        // to X104. Z-20. in thick black. ",R5." on X120. waits for Z-50.: the straight
        // part up to the first tangent point X110., the tangent points marked, and the
        // move goes on from the second tangent point Z-25. X120.
        {"shaft.nc", horizontal,
         {
             QStringLiteral("line 10380 2966 7698 4766 255"),
             QStringLiteral("line 7698 4766 7518 4766 65535"),
             QStringLiteral("line 7518 4766 7500 4748 0"),
             QStringLiteral("line 7518 4764 7500 4746 0"),
             QStringLiteral("line 7500 4748 7500 4721 65535"),
             QStringLiteral("circle 7500 4721 20 16711680"),
             QStringLiteral("circle 7455 4676 20 255"),
             QStringLiteral("line 7455 4676 7230 4676 65535"),
             QStringLiteral("line 7230 4676 8580 4316 255"),
             endPrompt("O0001 (SHAFT WITH CHAMFER AND CORNER R)"),
         },
         {buttonFace}},
        // The arcs run between their end points, marked blue at the start and red at
        // the end: G3 from Z0 X0 to Z-10. X20., G2 from Z-30. X20. to Z-40. X40.
        {"arc_profile.nc", horizontal,
         {
             QStringLiteral("line 10380 2966 7698 5216 255"),
             QStringLiteral("line 7698 5216 7680 5216 65535"),
             QStringLiteral("circle 7680 5216 10 16711680"),
             QStringLiteral("circle 7590 5126 10 255"),
             QStringLiteral("line 7590 5126 7410 5126 65535"),
             QStringLiteral("circle 7410 5126 10 16711680"),
             QStringLiteral("circle 7320 5036 10 255"),
             QStringLiteral("line 7320 5036 7320 4946 65535"),
             endPrompt("O0002 (BALL END AND FILLET)"),
         },
         {buttonFace}},
        // On a 30000 x 30000 window Z0 X0 lies at (15000, 20000). G28U0 goes to X2000
        // in light blue; "G28 U0 W0" also reaches Z1000 but, not written as one word,
        // keeps the red of its G code; G28W0 goes to Z1000.
        {"reference_return.nc", {QStringLiteral("--lathe"), QStringLiteral("m"), QStringLiteral("--size"), QStringLiteral("30000x30000")},
         {
             QStringLiteral("line 17700 17750 15090 19775 255"),
             QStringLiteral("line 15090 19775 15090 11000 16744576"),
             QStringLiteral("line 15090 11000 24000 11000 255"),
             QStringLiteral("line 24000 11000 15090 19775 255"),
             QStringLiteral("line 15090 19775 24000 19775 16744576"),
             endPrompt("O0003 (REFERENCE RETURN)"),
         },
         {QStringLiteral("box 0 0 30000 30000 2147483663")}},
        // U and W add to the position: X20. Z0., then X30. Z-5., X26., Z-3. and back to
        // X0. Z0.
        {"incremental.nc", horizontal,
         {
             QStringLiteral("line 10380 2966 7680 5126 255"),
             QStringLiteral("line 7680 5126 7635 5081 65535"),
             QStringLiteral("line 7635 5081 7635 5099 65535"),
             QStringLiteral("line 7635 5099 7653 5099 65535"),
             QStringLiteral("line 7653 5099 7680 5216 255"),
             endPrompt("O0004 (INCREMENTAL CHAIN)"),
         },
         {buttonFace}},
        // The vertical lathe's default view of a 14000 x 7000 window puts X0 Z0 at
        // (5000, 1800): x = 5000 + 4.5 X, y = 1800 - 9 Z; the start point X1600 Z400 is
        // (12200, -1800). The chamfer and the rounding of the shaft, turned upright; the
        // G2 arc; G28U0 goes to X2000.
        {"vertical.nc", {QStringLiteral("--size"), QStringLiteral("14000x7000")},
         {
             QStringLiteral("line 12200 -1800 5450 1710 255"),
             QStringLiteral("line 5450 1710 5450 1962 65535"),
             QStringLiteral("line 5450 1962 5468 1980 0"),
             QStringLiteral("line 5468 1980 5495 1980 65535"),
             QStringLiteral("circle 5495 1980 20 16711680"),
             QStringLiteral("circle 5540 2025 20 255"),
             QStringLiteral("line 5540 2025 5540 2250 65535"),
             QStringLiteral("circle 5540 2250 10 16711680"),
             QStringLiteral("circle 5720 2430 10 255"),
             QStringLiteral("line 5720 2430 14000 2430 16744576"),
             endPrompt("O0005 (VERTICAL LATHE)"),
         },
         {QStringLiteral("box 0 0 14000 7000 2147483663")}},
        // Every block with a fault is reported, and the drawing goes on: the block with
        // an open parenthesis is left out; the negative rounding is ignored and the move
        // drawn; the rounding before a block without movement rings the corner; the
        // chamfer longer than its segments is dropped and the move drawn from the
        // corner; the arc given by I and K is not drawn; the rounding that does not fit
        // goes on from the corner.
        {"messages.nc", horizontal,
         {
             QStringLiteral("line 10380 2966 7680 4766 255"),
             QStringLiteral("msgbox \"カッコの数が合いません この行は無視します\\r\\n 3行目\\r\\n G1 X80. (ABC\""),
             QStringLiteral("msgbox \"コーナーRの値が負です エラーになります\""),
             QStringLiteral("line 7680 4766 7680 4811 65535"),
             QStringLiteral("msgbox \"軸移動がないところにコーナーRが指定されました エラーになります \""),
             QStringLiteral("msgbox \"コーナーR計算不能です\""),
             QStringLiteral("circle 7500 4811 18 255"),
             QStringLiteral("msgbox \"コーナーCエラー 前後の線分に対しCが大きすぎます\""),
             QStringLiteral("line 7410 4811 7410 4676 65535"),
             QStringLiteral("msgbox \"円弧補間 2点の距離が直径以上です\""),
             QStringLiteral("msgbox \"計算不能です\""),
             QStringLiteral("line 7230 4766 7230 4676 65535"),
             endPrompt("O0006 (MESSAGES THAT LET THE DRAWING GO ON)"),
         },
         {buttonFace}},
        // A stray "O", a brace and an open bracket in an arc's radius end the drawing
        // at their block, without the end prompt.
        {"stray_o.nc", horizontal,
         {QStringLiteral("line 10380 2966 7680 4766 255")},
         {QStringLiteral("msgbox \"O 文字エラーG1 X80. O5\""), buttonFace}},
        // A WHILE loop counting to 3 draws its step three times from Z0 X0: X10. Z-5.,
        // X20. Z-10., X30. Z-15.; then the block after END1.
        {"while_count.nc", horizontal,
         {
             QStringLiteral("line 10380 2966 7680 5216 255"),
             QStringLiteral("line 7680 5216 7635 5171 65535"),
             QStringLiteral("line 7635 5171 7590 5126 65535"),
             QStringLiteral("line 7590 5126 7545 5081 65535"),
             QStringLiteral("line 7545 5081 7545 4766 255"),
             endPrompt("O1"),
         },
         {buttonFace}},
        // Two rises of X10. inside each of two passes, each pass then a step of Z-10.
        {"nested_loops.nc", horizontal,
         {
             QStringLiteral("line 7680 5216 7680 5171 65535"),
             QStringLiteral("line 7680 5171 7680 5126 65535"),
             QStringLiteral("line 7680 5126 7590 5126 65535"),
             QStringLiteral("line 7590 5126 7590 5081 65535"),
             QStringLiteral("line 7590 5081 7590 5036 65535"),
             QStringLiteral("line 7590 5036 7500 5036 65535"),
             endPrompt("O1"),
         },
         {buttonFace}},
        // GOTO 10 goes back while #1 < 3 (X10., X20., X30.); GOTO 20 jumps over X99.
        {"goto_loop.nc", horizontal,
         {
             QStringLiteral("line 7680 5216 7680 5171 65535"),
             QStringLiteral("line 7680 5171 7680 5126 65535"),
             QStringLiteral("line 7680 5126 7680 5081 65535"),
             QStringLiteral("line 7680 5081 8130 5081 255"),
             endPrompt("O1"),
         },
         {buttonFace}},
        // Only the THEN whose condition holds sets #2: the rapid goes to X20. Z0.
        {"if_then.nc", horizontal, {QStringLiteral("line 10380 2966 7680 5126 255"), endPrompt("O1")}, {buttonFace}},
        // A jump without its target and a loop without its END end the drawing.
        {"goto_missing.nc", horizontal,
         {QStringLiteral("line 10380 2966 7680 5216 255")},
         {QStringLiteral("msgbox \"GOTO 99文法エラー GOTOの飛び先がありません\""), buttonFace}},
        {"end_missing.nc", horizontal,
         {QStringLiteral("line 10380 2966 7680 5216 255")},
         {QStringLiteral("msgbox \"エラーです END1文がありません\""), buttonFace}},
        {"brace.nc", horizontal,
         {QStringLiteral("line 10380 2966 7680 4766 255")},
         {QStringLiteral("msgbox \"{} 文字エラーG1 X80. {Z-5.}\""), buttonFace}},
        {"arc_bracket.nc", horizontal,
         {QStringLiteral("line 10380 2966 7680 4766 255")},
         {QStringLiteral("msgbox \"G02 X80. Z-10. R[10.[]の数が合いません終了します\\r\\nG02 X80. Z-10. R[10.\""),
          buttonFace}},
        // R at block 3 moves the drawing 500 twips to the right and draws it again from
        // the first block: Z0 X0 at (8180, 5216).
        {"incremental.nc", horizontal,
         {
             QStringLiteral("line 10380 2966 7680 5126 255"),
             QStringLiteral("line 7680 5126 7635 5081 65535"),
             QStringLiteral("line 10880 2966 8180 5126 255"),
             QStringLiteral("line 8180 5126 8135 5081 65535"),
             QStringLiteral("line 8135 5081 8135 5099 65535"),
             QStringLiteral("line 8135 5099 8153 5099 65535"),
             QStringLiteral("line 8153 5099 8180 5216 255"),
             endPrompt("O0004 (INCREMENTAL CHAIN)"),
         },
         {buttonFace},
         {QStringLiteral("@key 3 R")},
         "incremental_key_R"},
        // "b0.5" at the end prompt: magnification 0.5 (scale 70), the origin moved up by
        // half of what keeps the window's centre: Z0 X0 at (7680, 5216 - 544 / 9 x 61 / 2),
        // x = 7680 + 70 Z, y = 3372.444444 - 35 X. The drawing runs to the end again.
        {"incremental.nc", horizontal,
         {
             QStringLiteral("line 7653 5099 7680 5216 255"),
             endPrompt("O0004 (INCREMENTAL CHAIN)", "b0.5"),
             QStringLiteral("print 2360 400 \"O0004 (INCREMENTAL CHAIN) 倍率0.5 プログラム非表示 \""),
             QStringLiteral("line 28680 -14127.555556 7680 2672.444444 255"),
             QStringLiteral("line 7680 2672.444444 7330 2322.444444 65535"),
             QStringLiteral("line 7330 2322.444444 7330 2462.444444 65535"),
             QStringLiteral("line 7330 2462.444444 7470 2462.444444 65535"),
             QStringLiteral("line 7470 2462.444444 7680 3372.444444 255"),
             endPrompt("O0004 (INCREMENTAL CHAIN)"),
         },
         {buttonFace},
         {QStringLiteral("b0.5")},
         "incremental_magnified"},
    };
}

class Golden : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(Golden, DrawsTheWorkedOutMovesInOrder)
{
    const GoldenCase &c = GetParam();
    QStringList options = c.options;
    QTemporaryDir folder;
    if (!c.answers.isEmpty()) {
        QFile answers(QDir(folder.path()).filePath(QStringLiteral("answers.txt")));
        ASSERT_TRUE(answers.open(QIODevice::WriteOnly));
        answers.write((c.answers.join(u'\n') + u'\n').toUtf8());
        options << QStringLiteral("--answers") << answers.fileName();
    }
    const TracedRun run = traceProgram(QStringLiteral(GOLDEN_PROGRAMS "/") + QString::fromLatin1(c.program), options);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(firstMissing(run.lines, c.expected), std::nullopt);
    ASSERT_GE(run.lines.size(), c.ending.size());
    EXPECT_EQ(run.lines.mid(run.lines.size() - c.ending.size()), c.ending);
}

INSTANTIATE_TEST_SUITE_P(Programs, Golden, ::testing::ValuesIn(goldenCases()),
                         [](const ::testing::TestParamInfo<GoldenCase> &info) {
                             if (info.param.name)
                                 return std::string(info.param.name);
                             const QStringList &options = info.param.options;
                             std::string name = info.param.program;
                             name = name.substr(0, name.find('.'));
                             if (options.contains(QStringLiteral("memo")))
                                 name += "_memo";
                             if (!options.contains(QStringLiteral("m")))
                                 name += "_t";
                             return name;
                         });

}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
