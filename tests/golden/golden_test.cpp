// Small programs drawn whole through the trace tool. The expected lines are worked out
// by hand from the view: on the horizontal lathe's default view of a 15360 x 11520
// window, Z0 X0 lies at (7680, 5216) and a point at x = 7680 + 9 Z, y = 5216 - 4.5 X;
// every drawing starts from Z300 X500, that is (10380, 2966).

#include "traced_run.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

struct GoldenCase {
    const char *program; // in the golden programs folder
    QStringList options; // of the trace tool
    QStringList expected; // these lines, in this order, among the others
    QStringList ending;   // the last lines of the trace
};

const QString quit = QStringLiteral("msgbox \"描画モードを終了しますか\"");
const QString buttonFace = QStringLiteral("box 0 0 15360 11520 2147483663");
const QStringList horizontal = {QStringLiteral("--lathe"), QStringLiteral("m")};

std::vector<GoldenCase> goldenCases()
{
    return {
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
         },
         {quit, buttonFace}},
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
         },
         {quit, buttonFace}},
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
         },
         {quit, QStringLiteral("box 0 0 30000 30000 2147483663")}},
        // U and W add to the position: X20. Z0., then X30. Z-5., X26., Z-3. and back to
        // X0. Z0.
        {"incremental.nc", horizontal,
         {
             QStringLiteral("line 10380 2966 7680 5126 255"),
             QStringLiteral("line 7680 5126 7635 5081 65535"),
             QStringLiteral("line 7635 5081 7635 5099 65535"),
             QStringLiteral("line 7635 5099 7653 5099 65535"),
             QStringLiteral("line 7653 5099 7680 5216 255"),
         },
         {quit, buttonFace}},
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
         },
         {quit, QStringLiteral("box 0 0 14000 7000 2147483663")}},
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
         },
         {quit, buttonFace}},
        // A stray "O", a brace and an open bracket in an arc's radius end the drawing
        // at their block, without the quit question.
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
         },
         {quit, buttonFace}},
        // Two rises of X10. inside each of two passes, each pass then a step of Z-10.
        {"nested_loops.nc", horizontal,
         {
             QStringLiteral("line 7680 5216 7680 5171 65535"),
             QStringLiteral("line 7680 5171 7680 5126 65535"),
             QStringLiteral("line 7680 5126 7590 5126 65535"),
             QStringLiteral("line 7590 5126 7590 5081 65535"),
             QStringLiteral("line 7590 5081 7590 5036 65535"),
             QStringLiteral("line 7590 5036 7500 5036 65535"),
         },
         {quit, buttonFace}},
        // GOTO 10 goes back while #1 < 3 (X10., X20., X30.); GOTO 20 jumps over X99.
        {"goto_loop.nc", horizontal,
         {
             QStringLiteral("line 7680 5216 7680 5171 65535"),
             QStringLiteral("line 7680 5171 7680 5126 65535"),
             QStringLiteral("line 7680 5126 7680 5081 65535"),
             QStringLiteral("line 7680 5081 8130 5081 255"),
         },
         {quit, buttonFace}},
        // Only the THEN whose condition holds sets #2: the rapid goes to X20. Z0.
        {"if_then.nc", horizontal, {QStringLiteral("line 10380 2966 7680 5126 255")}, {quit, buttonFace}},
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
    };
}

class Golden : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(Golden, DrawsTheWorkedOutMovesInOrder)
{
    const GoldenCase &c = GetParam();
    const TracedRun run = traceProgram(QStringLiteral(GOLDEN_PROGRAMS "/") + QString::fromLatin1(c.program), c.options);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(firstMissing(run.lines, c.expected), std::nullopt);
    ASSERT_GE(run.lines.size(), c.ending.size());
    EXPECT_EQ(run.lines.mid(run.lines.size() - c.ending.size()), c.ending);
}

INSTANTIATE_TEST_SUITE_P(Programs, Golden, ::testing::ValuesIn(goldenCases()),
                         [](const ::testing::TestParamInfo<GoldenCase> &info) {
                             std::string name = info.param.program;
                             return name.substr(0, name.find('.'));
                         });

}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
