#include "block_order.h"
#include "run_texts.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

const QString notFound = QStringLiteral("  が見つかりません 実行せずに先に進みます");

// The message for a program missing from the run's program folder.
QString missing(HeadlessRun &run, const QString &name)
{
    return QStringLiteral("ファイル： ") + QDir::toNativeSeparators(run.folder.path() + u'/') + name + notFound;
}

TEST(MacroCalls, PassTheArgumentsToTheNextLevelAndGoOnAfterTheCall)
{
    HeadlessRun run;
    run.programFile(QStringLiteral("O9010.NC"), {"O9010", "#30=#24", "M99"});
    expectBlockOrder(run, {{"O1", "#1=5", "G65P9010A1.B2.X#1", "G0 X7.", "M30"}, {0, 0, 1, 2, 0, 1, 2, 3, 4}, {}});
    EXPECT_EQ(run.host.fetched(), QStringList{QStringLiteral("O9010")});
    EXPECT_EQ(run.variables(1), (QStringList{"#1=1.", "#2=2.", "#24= 5", "#30= 5"}));
    EXPECT_EQ(run.engine.statics().mynest, 0);
}

TEST(MacroCalls, EveryArgumentLetterSetsItsVariable)
{
    HeadlessRun run;
    run.programFile(QStringLiteral("O0001.NC"), {"O0001"});
    run.draw(program({"O1", "G65P1A1B2C3D4E5F6H7I8J9K10L11M12N13Q14R15S16T17U18V19W20X21Y22Z23O24"}));
    EXPECT_EQ(run.variables(1),
              (QStringList{"#1=1", "#2=2", "#3=3", "#4=8", "#5=9", "#6=10", "#7=4", "#8=5", "#9=6", "#11=7", "#13=12",
                           "#17=14", "#18=15", "#19=16", "#20=17", "#21=18", "#22=19", "#23=20", "#24=21", "#25=22",
                           "#26=23"}));
}

TEST(MacroCalls, TheProgramNameIsOAndTheLastFourDigitsOfP)
{
    const std::pair<const char *, const char *> cases[] = {
        {"G65P12", "O0012"}, {"G65 P9010", "O0000"}, {"G65P12.5", "O12.5"}, {"G65P19010", "O9010"}, {"G66P-5", "O9995"},
    };
    for (const auto &[block, name] : cases) {
        HeadlessRun run;
        run.host.setLoadedFile(QDir(run.folder.path()).filePath(QStringLiteral("MAIN.NC")));
        run.draw(program({QStringLiteral("O1"), QString::fromLatin1(block)}));
        EXPECT_EQ(run.host.fetched(), QStringList{QString::fromLatin1(name)}) << block;
        EXPECT_EQ(run.host.messages().constFirst(), missing(run, QString::fromLatin1(name))) << block;
    }
}

TEST(MacroCalls, OnlyABlockThatBeginsWithTheCodeCalls)
{
    for (const char *block : {"N5G65P9010", " G65P9010", "g65P9010"}) {
        HeadlessRun run;
        run.programFile(QStringLiteral("O9010.NC"), {"O9010"});
        run.draw(program({QStringLiteral("O1"), QString::fromLatin1(block)}));
        EXPECT_TRUE(run.host.fetched().isEmpty()) << block;
    }
}

// A missing program is told once, drawn as a comment and an M code, and the drawing
// goes on after the call; so it is when the editor has no file loaded. A hand-over
// file left from before is never taken for the called program.
TEST(MacroCalls, AMissingProgramIsToldAndPassedOver)
{
    for (const bool loaded : {true, false}) {
        HeadlessRun run;
        if (loaded)
            run.host.setLoadedFile(QDir(run.folder.path()).filePath(QStringLiteral("MAIN.NC")));
        run.atBlock(1, [&](RunLocals &) { writeTextLines(run.handOverFile(), {"O7777", "G0 X9.", "G0 X8.", "M99"}); });
        expectBlockOrder(run, {{"O1", "G65P9999", "G0 X1", "M30"}, {0, 0, 1, 0, 1, 2, 3}, {}});
        const QString message = loaded ? missing(run, QStringLiteral("O9999")) : QStringLiteral("ファイル： O9999") + notFound;
        EXPECT_EQ(run.host.messages(), QStringList{message});
        EXPECT_FALSE(QFile::exists(run.handOverFile()));
    }
}

// A nested call returns to the calling program, fetched again by the name it was
// called by (not by its first line, here "%"), and goes on after the inner call.
TEST(MacroCalls, ANestedCallReturnsToTheProgramThatMadeIt)
{
    HeadlessRun run;
    run.programFile(QStringLiteral("O9001.NC"), {"%", "O9001", "G65P9002", "#31=1", "M99"});
    run.programFile(QStringLiteral("O9002.NC"), {"O9002", "#32=2", "M99"});
    expectBlockOrder(run, {{"O1", "G65P9001", "#33=3", "M30"}, {0, 0, 1, 0, 1, 2, 0, 1, 2, 3, 4, 2, 3}, {}});
    EXPECT_EQ(run.host.fetched(), (QStringList{"O9001", "O9002", "O9001"}));
    EXPECT_EQ(run.variables(0), QStringList{"#33=3"});
    EXPECT_EQ(run.variables(1), QStringList{"#31=1"});
    EXPECT_EQ(run.variables(2), QStringList{"#32=2"});
}

TEST(MacroCalls, TheProgramNameFollowsTheCallsAndReturns)
{
    HeadlessRun run;
    run.programFile(QStringLiteral("O9001.NC"), {"%", "O9001", "M99"});
    QStringList names;
    const auto note = [&](RunLocals &) { names.append(run.engine.state().programName); };
    run.atBlock(1, note, 2); // in the called program
    run.atBlock(2, note, 2); // back in the main program
    run.draw(program({"O1234 (MAIN)", "G65P9001", "M30"}));
    EXPECT_EQ(names, (QStringList{"%", "O1234"}));
}

// Calls nest four deep; a call at the deepest level is refused and the drawing goes
// on after it.
TEST(MacroCalls, ACallAtTheDeepestLevelIsRefused)
{
    HeadlessRun run;
    run.programFile(QStringLiteral("O9001.NC"), {"O9001", "G65P9001A1.", "M99"});
    int deepest = 0;
    run.engine.steer(Stage::HelpLine, 1, [&](RunLocals &) {
        deepest = std::max<int>(deepest, run.engine.statics().mynest);
        return Flow::next();
    }, 0);
    run.draw(program({"O1", "G65P9001", "M30"}));
    EXPECT_EQ(deepest, 4);
    EXPECT_EQ(run.host.fetched(), QStringList(7, QStringLiteral("O9001")));
    EXPECT_EQ(run.host.messages().filter(QStringLiteral("マクロ呼出しは4重までです")).size(), 1);
    EXPECT_EQ(run.engine.blocksBeforeEnd().back(), 2);
    EXPECT_EQ(run.engine.statics().mynest, 0);
}

TEST(MacroCalls, ACalledTextIsCutAtTheLineLimit)
{
    HeadlessRun run;
    QStringList called(3100, QStringLiteral("G0 X1"));
    called[0] = QStringLiteral("O9001");
    run.programFile(QStringLiteral("O9001.NC"), called);
    int lastline = -1;
    run.atBlock(0, [&](RunLocals &r) { lastline = r.lastline; }, 3);
    run.host.setYieldBudget(5000);
    run.draw(program({"O1", "G65P9001", "M30"}));
    EXPECT_EQ(lastline, RunLocals::lineLimit);
    EXPECT_TRUE(run.host.messages().filter(QStringLiteral("描画上限")).isEmpty());
}

TEST(MacroCalls, AnEmptyProgramFileReturnsAtOnce)
{
    HeadlessRun run;
    run.programFile(QStringLiteral("O9001.NC"), {});
    expectBlockOrder(run, {{"O1", "G65P9001", "G0 X1", "M30"}, {0, 0, 1, 0, 2, 3}, {}});
}

struct ModalCase {
    QStringList called;  // the called program
    QStringList main;    // the main program
    int calls;           // how often it is called
};

TEST(MacroCalls, AModalCallCallsAgainAfterEveryBlockThatEndsElsewhere)
{
    const ModalCase cases[] = {
        // Called at the G66 block, after X10. and after the first X20.
        {{"O9020", "M99"}, {"O1", "G66P9020R2.", "X10.", "X20.", "M08", "X20.", "G67", "X30.", "M30"}, 3},
        // A G65 or G66 block under an active modal call is passed over.
        {{"O9020", "M99"}, {"O1", "G66P9020", "G65P9020", "G66P9020", "G67", "M30"}, 1},
        // A called program that moves: the block after it is compared with the point of
        // the call, so M08 calls it again, and so does the next block.
        {{"O9020", "G0 W-1.", "M99"}, {"O1", "G0 X10. Z0.", "G66P9020", "M08", "G67", "M30"}, 2},
    };
    for (const ModalCase &c : cases) {
        SCOPED_TRACE(c.main.join(QStringLiteral(" / ")).toStdString());
        HeadlessRun run;
        run.programFile(QStringLiteral("O9020.NC"), c.called);
        run.draw(program(c.main));
        EXPECT_EQ(run.host.fetched(), QStringList(c.calls, QStringLiteral("O9020")));
        EXPECT_TRUE(run.engine.reachedEnd());
    }
}

// The simple editor names no folder when a program is missing, keeps the requested
// name after a modal re-call, and its save name stays as it was.
TEST(MacroCalls, TheSimpleEditorsFetchKeepsItsOwnFileName)
{
    HeadlessRun run(Profile::Memo);
    run.engine.state().myfname = QStringLiteral("C:\\NC\\PART.rv4");
    run.programFile(QStringLiteral("O9020.NC"), {"(NAMED)", "M99"});
    QStringList names;
    run.atBlock(0, [&](RunLocals &) { names.append(run.engine.state().programName); }, 5);
    run.draw(program({"O1", "G66P9020", "X10.", "G65P9999", "G67", "G65P9999", "M30"}));
    EXPECT_EQ(names, QStringList{"O9020"});
    EXPECT_EQ(run.host.messages().constFirst(), QStringLiteral("ファイル： O9999") + notFound);
    EXPECT_EQ(run.engine.state().myfname, QStringLiteral("C:\\NC\\PART.rv4"));
}

}
