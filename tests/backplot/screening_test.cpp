/*
 * Checks how a block is screened before its words are carried out: stray characters, the optional
 * skip, the offset codes and the first G word decide whether it ends the run, is passed over or
 * goes on to a group of stages. Most tests put the block under test into a short program, draw it
 * headless and read the run's values at the head of the block after it. Others compare the
 * messages, the blocks taken up or the lines in the trace.
 */
#include "run_fixture.h"
#include "run_texts.h"

#include "platform/canvas/colour.h"

#include <gtest/gtest.h>

namespace {

// A program whose block 3 is the block under test, after a block that sets the
// scene, with one block after it.
QString around(const QString &before, const QString &block)
{
    // Indices count from 0: the G0 is block 1, `before` block 2, `block` block 3 and M30 block 4.
    // Tests that use this rely on these numbers when they steer block 3 or look at block 4.
    return program({QStringLiteral("O1"), QStringLiteral("G0 X100. Z0."), before, block, QStringLiteral("M30")});
}

struct CharacterCase {
    int line;          // where the block stands in the text
    const char *block;
    // Null means that the block passes the check, and `lastBlock` is compared instead.
    const char *message; // the message that ends the run, or none
    int lastBlock = 5;   // without a message: the block the run ends at
};

// Fifth line unless stated.
const CharacterCase characterCases[] = {
    {4, "O1234", nullptr},
    {4, "N10 O1234", "O 文字エラーN10 O1234"},
    {1, "N10 O1234", nullptr},
    {0, "N10 O1234", nullptr},
    {4, "#1=COS[30]", nullptr},
    {4, "#1=#2 MOD 3", nullptr},
    {4, "#1=ROUND[#2]", nullptr},
    // Passed, and then ended by the statement itself: no END1, no N5.
    {4, "WHILE [#1 LT 3] DO 1", nullptr, 4},
    {4, "IF [#1 EQ 0 OR #2 EQ 0] GOTO 5", nullptr, 4},
    {4, "(PROGRAM O100)", nullptr},
    {4, "G01 (T1) X10 O5", "O 文字エラーG01 (T1) X10 O5"},
    {4, "G01 X10 (TOOL) O5", nullptr},
    {4, "G01 X10 o5", nullptr},
    {0, "(A{B)", "{} 文字エラー(A{B)"},
    {4, "G01 X10 }", "{} 文字エラーG01 X10 }"},
    {4, "N10 O5 {", "O 文字エラーN10 O5 {"},
};

TEST(Screening, AStrayLetterOOrABraceEndsTheDrawingAtItsBlock)
{
    for (const CharacterCase &c : characterCases) {
        const QString block = QString::fromUtf8(c.block);
        SCOPED_TRACE(block.toStdString());
        // Six plain moves, indices 0 to 5, one of them replaced by the block. A run that meets no
        // error therefore ends at block 5, the default of `lastBlock`.
        QStringList lines(6, QStringLiteral("G0 X10."));
        lines[c.line] = block;
        HeadlessRun run(Profile::Main, QStringLiteral("m"));
        run.draw(program(lines));
        // Keeps the check's own messages; a run may also show others, such as the message of a
        // statement that ends it.
        const QStringList checks = run.host.messages().filter(QStringLiteral(" 文字エラー"));
        if (c.message) {
            EXPECT_EQ(checks, QStringList{QString::fromUtf8(c.message)});
            EXPECT_FALSE(run.host.messages().contains(texts::quitQuestion));
            // The error leaves the run at once, so the faulty block is the last one taken up.
            EXPECT_EQ(run.engine.blocks().back(), c.line);
            EXPECT_TRUE(run.host.controlsShown());
        } else {
            EXPECT_TRUE(checks.isEmpty());
            // The blocks are cut at the end of the text because leaving at the end prompt takes up
            // further blocks, which would hide where the program stopped.
            EXPECT_EQ(run.engine.blocksBeforeEnd().back(), c.lastBlock);
        }
    }
}

struct SkipCase {
    const char *block;
    bool skipOn;
    const char *newv; // the X position after the block
};

// The slash counts only as the first character: "N10 /G01 X50." is carried out with the skip on. A
// block passed over leaves both the X position and the colour as they were.
TEST(Screening, OptionalBlockSkipPassesOverBlocksThatBeginWithASlash)
{
    const SkipCase cases[] = {
        {"/G01 X50.", true, "100."},
        {"N10 /G01 X50.", true, "50."},
        {"/G01 X50.", false, "50."},
    };
    for (const SkipCase &c : cases) {
        SCOPED_TRACE(c.block);
        HeadlessRun run(Profile::Main, QStringLiteral("m"));
        // The skip is on at the start of a run, so it is switched off at block 2, before block 3
        // is screened.
        if (!c.skipOn)
            run.atBlock(2, [&](RunLocals &) { run.engine.statics().flgskip = 0; });
        QString after;
        double colour = -1;
        run.atBlock(4, [&](RunLocals &r) {
            after = r.prevv;
            colour = r.drawcolor;
        });
        run.draw(around(QStringLiteral("G0 Z-5."), QString::fromLatin1(c.block)));
        EXPECT_EQ(after, QString::fromLatin1(c.newv));
        // Red is left by the G0 moves before the block, and yellow comes from its own G01.
        EXPECT_EQ(colour, c.skipOn && c.block[0] == '/' ? colours::red : colours::yellow);
    }
}

struct OffsetCase {
    const char *lathe;
    Profile profile;
    const char *block;
    int compoff;   // after the block; -30 x orient before it (G42)
    const char *x; // the X position text after the block: X100. when it is passed over
};

TEST(Screening, NoseRadiusOffsetCodesSetTheOffsetOtherG4CodesPassTheBlockOver)
{
    // G41 sets 30 x orient, which is 30 for "m" and -30 for "t"; the Memo profile uses 25. A G41
    // in a comment counts in a block that begins with G40 but not in one that begins with G01. G4
    // and G43 leave both the offset and the X position alone.
    const OffsetCase cases[] = {
        {"m", Profile::Main, "G41 X10.", 30, "10."},
        {"t", Profile::Main, "G41 X10.", -30, "[10.]/2"},
        {"m", Profile::Memo, "G41 X10.", 25, "10."},
        {"t", Profile::Memo, "G41 X10.", -25, "[10.]/2"},
        {"m", Profile::Main, "G40 X10.", 0, "10."},
        {"m", Profile::Main, "G40 X10. (NOT G41)", 30, "10."},
        {"m", Profile::Main, "G01 (G41) X10.", -30, "10."},
        {"m", Profile::Main, "G4 X1.", -30, "100."},
        {"m", Profile::Main, "G43 H1 X10.", -30, "100."},
        {"t", Profile::Main, "G42 X10.", 30, "[10.]/2"},
    };
    for (const OffsetCase &c : cases) {
        SCOPED_TRACE(std::string(c.lathe) + " " + c.block);
        HeadlessRun run(c.profile, QString::fromLatin1(c.lathe));
        RunLocals seen;
        run.atBlock(4, [&](RunLocals &r) { seen = r; });
        run.draw(around(QStringLiteral("G42"), QString::fromLatin1(c.block)));
        EXPECT_EQ(seen.compoff, c.compoff);
        // X runs along the vertical axis when `orient` is 1 and along the horizontal one
        // otherwise, so the text to compare is in a different field.
        EXPECT_EQ(seen.orient == 1 ? seen.prevv : seen.prevh, QString::fromLatin1(c.x));
    }
}

TEST(Screening, TheOffsetPathIsDrawnBesideTheMovesWhileTheOffsetIsOn)
{
    HeadlessRun run(Profile::Main, QStringLiteral("m"));
    const QStringList trace = run.draw(around(QStringLiteral("G41"), QStringLiteral("G1 Z-20.")));
    // Z0 X100. to Z-20. X100., and 30 twips beside it in grey.
    EXPECT_TRUE(trace.contains(QStringLiteral("line 7680 4766 7500 4766 65535")));
    // Z-20 lies 180 twips left of Z0, 9 to a unit: 7680 - 180 = 7500. The grey line has the same
    // ends, moved by the offset: 4766 - 30 = 4736.
    EXPECT_TRUE(trace.contains(QStringLiteral("line 7680 4736 7500 4736 8421504")));
}

// The group of stages that a block reaches first after screening. PassedOver means that it goes
// straight to the end of the motion stages.
enum class Route { MacroStatements, MotionWords, CycleBlocks, PassedOver };

struct ColourCase {
    const char *before;
    const char *block;
    Colour colour;
    Route route;
};

TEST(Screening, TheFirstGWordChoosesTheMotionColourAndWhereTheBlockGoes)
{
    using enum Route;
    // A G41 or G40 joined to G01 or G1 without a blank is taken as the linear move, but "G41 G01"
    // and "G41G02" are not and keep the old colour. "G1.5" is no G1 either, while "G70.5" still
    // goes to the cycles.
    const ColourCase cases[] = {
        {"M08", "M09", colours::red, MacroStatements}, // the colour of "G0 X100. Z0." carries over
        {"G01 X10.", "X20.", colours::yellow, MacroStatements},
        {"M08", "G01 X10.", colours::yellow, MotionWords},
        {"M08", "G1 X10.", colours::yellow, MotionWords},
        {"M08", "G02 X10. R5.", colours::cyan, MotionWords},
        {"M08", "G3 X10. R5.", colours::green, MotionWords},
        {"M08", "G41G01 X10.", colours::yellow, MotionWords},
        {"M08", "G40G1 X10.", colours::yellow, MotionWords},
        {"M08", "G41 G01 X10.", colours::red, MacroStatements},
        {"M08", "G41G02 X10. R5.", colours::red, MacroStatements},
        {"M08", "G32 Z-20.", colours::white, MotionWords},
        {"M08", "G33 Z-20.", colours::white, MotionWords},
        {"M08", "G1.5 X10.", colours::red, MacroStatements},
        {"M08", "G71 U2. R1.", colours::red, CycleBlocks},
        {"M08", "G70.5", colours::red, CycleBlocks},
        {"M08", "G80", colours::red, MacroStatements},
        {"M08", "G28U0", colours::red, MacroStatements},
        {"M08", "/G01 X10.", colours::red, PassedOver},
        {"G01 X10.", "G4 X1.", colours::yellow, PassedOver},
        {"M08", "GOTO 5", colours::red, MacroStatements},
    };
    // One stage stands for a route, namely the one at which the block enters it.
    const std::pair<Stage, Route> targets[] = {
        {Stage::Assignments, MacroStatements},
        {Stage::MotionWords, MotionWords},
        {Stage::CycleBlocks, CycleBlocks},
        {Stage::EndOfMotion, PassedOver},
    };
    for (const ColourCase &c : cases) {
        SCOPED_TRACE(c.block);
        HeadlessRun run(Profile::Main, QStringLiteral("m"));
        std::vector<Route> reached;
        double colour = -1;
        // All four stages are taken over for block 3, and the one that comes first notes its route
        // and sends the block to its closing checks. Without that jump a block could go on into a
        // second group and be noted twice.
        for (const auto &[stage, route] : targets)
            run.engine.steer(stage, 3, [&, route = route](RunLocals &r) {
                reached.push_back(route);
                colour = r.drawcolor;
                return Flow::endOfBlockChecks();
            });
        run.draw(around(QString::fromLatin1(c.before), QString::fromLatin1(c.block)));
        // Stops the test here if no route was noted, since `front` may not be called on an empty
        // vector.
        ASSERT_EQ(reached.size(), 1u);
        EXPECT_EQ(reached.front(), c.route);
        EXPECT_EQ(colour, c.colour);
    }
}

// The colour at the end of the trace line is 0. The move starts at Z 300, 2700 twips right of Z0:
// 7680 + 2700 = 10380.
TEST(Screening, MovesBeforeTheFirstGWordAreBlack)
{
    HeadlessRun run(Profile::Main, QStringLiteral("m"));
    const QStringList trace = run.draw(program({QStringLiteral("O1"), QStringLiteral("X100. Z0.")}));
    EXPECT_TRUE(trace.contains(QStringLiteral("line 10380 2966 7680 4766 0")));
}

}
