/*
 * Checks how key codes and mouse clicks become the command text and the zoom corners held in an
 * `EngineState`. Codes go through `keyCommand` directly, or through `drawingKeyDown` and
 * `drawingMouseDown` with a test host that records messages and drawing operations. The field
 * `bflg` links both inputs: it decides whether a key is taken and what a click means.
 */
#include "backplot/drawing_input.h"
#include "qstring_printer.h"
#include "run_texts.h"
#include "test_host.h"

#include "platform/prompts/key_codes.h"

#include <gtest/gtest.h>

namespace {

TEST(DrawingInput, EachDrawingKeyHasItsCommandAndAnyOtherKeyItsCode)
{
    // Enter shares "esc" with Escape, and space shares "P" with the letter. A code without a
    // command comes back as its decimal number, so 'A' gives "65".
    const std::pair<int, const char *> cases[] = {
        {keys::enter, "esc"}, {keys::escape, "esc"}, {'V', "v"},    {'I', "i"},       {keys::space, "P"},
        {'P', "P"},           {'S', "S"},            {'B', "B"},    {keys::down, "D"}, {'D', "D"},
        {keys::up, "U"},      {'U', "U"},            {keys::right, "R"}, {'R', "R"},  {keys::left, "L"},
        {'L', "L"},           {'Q', "Q"},            {'A', "65"},   {keys::f1, "112"}, {113, "113"},
        {'0', "48"},
    };
    for (const auto &[code, command] : cases)
        EXPECT_EQ(keyCommand(code), QString::fromLatin1(command)) << code;
}

TEST(DrawingInput, AKeyReplacesTheCommandBeforeItUnlessARegionIsBeingPicked)
{
    TestHost host;
    EngineState state(Profile::Main, host);
    drawingKeyDown(state, 'R');
    drawingKeyDown(state, 'B');
    EXPECT_EQ(state.keycmd, QStringLiteral("B"));
    // With `bflg` at 1, 2 or 3 Escape is dropped too, so "B" stays.
    for (const std::int16_t bflg : {1, 2, 3}) {
        state.bflg = bflg;
        drawingKeyDown(state, keys::escape);
        EXPECT_EQ(state.keycmd, QStringLiteral("B"));
    }
}

TEST(DrawingInput, TwoClicksPickTheCornersOfARegion)
{
    for (const Profile profile : {Profile::Main, Profile::Memo}) {
        TestHost host;
        EngineState state(profile, host);
        // `bflg` counts the corners: 1 awaits the first, 2 the second, 3 has both.
        state.bflg = 1;
        drawingMouseDown(state, 2, 5290, 1234.56789);
        EXPECT_EQ(state.bflg, 2);
        EXPECT_EQ(state.zoomrect[0], QStringLiteral("5290"));
        // The stored text is rounded to eight significant digits, while the mark is drawn at the
        // unrounded position.
        EXPECT_EQ(state.zoomrect[1], QStringLiteral("1234.5679"));
        EXPECT_EQ(host.scripted().messages(), QStringList{texts::lowerRight});
        // A tall window: the text holds no exponent.
        drawingMouseDown(state, 1, 9000.5, 100000);
        EXPECT_EQ(state.bflg, 3);
        EXPECT_EQ(state.zoomrect[2], QStringLiteral("9000.5"));
        EXPECT_EQ(state.zoomrect[3], QStringLiteral("100000"));
        EXPECT_EQ(host.scripted().messages().size(), 1);
        EXPECT_EQ(state.keycmd, QString());

        QStringList ops;
        for (const auto &op : host.recording().ops())
            ops.append(op.toString());
        // Each corner's arms point into the region: right 2000 and down 1000 from the first, up
        // 1000 and left 2000 from the second.
        const QStringList expected = {
            QStringLiteral("circle 5290 1234.56789 100 255"),
            QStringLiteral("line 5290 1234.56789 7290 1234.56789 16711680"),
            QStringLiteral("line 5290 1234.56789 5290 2234.56789 16711680"),
            QStringLiteral("circle 9000.5 100000 100 255"),
            QStringLiteral("line 9000.5 100000 9000.5 99000 16711680"),
            QStringLiteral("line 9000.5 100000 7000.5 100000 16711680"),
        };
        EXPECT_EQ(ops, expected);
    }
}

TEST(DrawingInput, AClickWhileNoCornerIsAwaitedStopsContinuousDrawing)
{
    TestHost host;
    EngineState state(Profile::Main, host);
    // Button 0 changes nothing; button 4 sets "esc", and `bflg` stays as it was.
    for (const std::int16_t bflg : {0, 3}) {
        state.bflg = bflg;
        state.keycmd.clear();
        drawingMouseDown(state, 0, 100, 100);
        EXPECT_EQ(state.keycmd, QString());
        drawingMouseDown(state, 4, 100, 100);
        EXPECT_EQ(state.keycmd, QStringLiteral("esc"));
        EXPECT_EQ(state.bflg, bflg);
    }
    EXPECT_TRUE(host.recording().ops().empty());
}

}
