/*
 * Runs the nctrace program as a separate process on small NC programs and checks its exit code and
 * the drawing trace it prints, one operation or prompt per line. The fixture writes the program
 * and an optional answers file into a temporary folder, and trace starts the tool and returns its
 * output as lines. The tests then look for exact lines, their order or their count. Exit code 0 is
 * a finished run, 1 a file that cannot be read, 2 a wrong call or answers file and 3 a run stopped
 * by its budget.
 */
#include "platform/files/text_file.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The lines are standard output only, without their line ends.
struct Traced {
    int exitCode;
    QStringList lines;
};

// Runs nctrace in a folder of its own (also its program folder) over a program
// written there in code page 932 with CR LF line ends.
class Nctrace : public ::testing::Test {
protected:
    // Returns the full path, ready to be passed to trace as an argument.
    QString write(const QString &name, const QStringList &lines)
    {
        const QString path = QDir(folder.path()).filePath(name);
        writeTextLines(path, lines);
        return path;
    }

    // An answers file of these lines, in the folder.
    QString writeAnswers(std::initializer_list<const char *> lines)
    {
        QFile answers(QDir(folder.path()).filePath(QStringLiteral("answers.txt")));
        // On failure the path is empty, so the caller's expectations on the run fail rather than
        // this helper.
        if (!answers.open(QIODevice::WriteOnly))
            return {};
        for (const char *line : lines) {
            answers.write(line);
            answers.write("\n");
        }
        // The QFile closes as it goes out of scope, which flushes the lines before the tool is
        // started.
        return answers.fileName();
    }

    // With withHome the tool's home is the test folder; without it the variable is removed, so
    // that a value set in the caller's own environment cannot slip through.
    Traced trace(const QStringList &arguments, bool withHome = true)
    {
        QProcess process;
        // Starting from the system environment also hands on the offscreen setting made in main.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        if (withHome)
            environment.insert(QStringLiteral("VEXONC_HOME"), folder.path());
        else
            environment.remove(QStringLiteral("VEXONC_HOME"));
        process.setProcessEnvironment(environment);
        // The path of the tool is a macro that the build has to define.
        process.start(QStringLiteral(NCTRACE_PATH), arguments);
        // However long a busy machine takes: only ctest's timeout bounds a run.
        process.waitForFinished(-1);
        // The output ends with a line feed, so the split leaves an empty last piece. It is removed
        // below, because tests take constLast as the last operation.
        QStringList lines = QString::fromUtf8(process.readAllStandardOutput()).split(u'\n');
        if (!lines.isEmpty() && lines.constLast().isEmpty())
            lines.removeLast();
        return {process.exitCode(), lines};
    }

    // Google Test builds a new fixture for each test, so every test has an empty folder, deleted
    // with its contents afterwards.
    QTemporaryDir folder;
};

const QString quit = QStringLiteral("msgbox \"描画モードを終了しますか\"");
// Covers the whole 15360 x 11520 window. Tests expect it as the last line, so nothing may be drawn
// after it.
const QString buttonFace = QStringLiteral("box 0 0 15360 11520 2147483663");
const QString pressAnyKey = QStringLiteral("print 2360 1100 \"描画完了何かキーを押してください\"");

// The end prompt's trace line for a program whose first line is `first`.
QString endPrompt(const QString &first, const QString &answer)
{
    // The trace writes a line break as a backslash and n, which keeps a prompt on one line. The
    // caller must pass the first line already escaped in the same way. Both values go into one arg
    // call, so a percent sign in the program's line is not taken as a place marker.
    return QStringLiteral("input \"描画完了 描画を続けますか Y or N\\n%1\\n\\n\\n拡大範囲指定再描画はvを入力してください\\n\\n"
                          "位置&倍率初期化する時はI 移動下D 上U 右R 左L\" \"Y\" -> \"%2\"")
        .arg(first, answer);
}

// Keeps the order of the trace, so the result can be compared with a list of prompts in sequence.
QStringList linesStartingWith(const QStringList &lines, const QString &start)
{
    QStringList found;
    for (const QString &line : lines)
        if (line.startsWith(start))
            found.append(line);
    return found;
}

TEST_F(Nctrace, PrintsTheFrameOfARunAndLeavesNoHandOverFile)
{
    const QString program = write(QStringLiteral("o1.nc"), {QStringLiteral("O1 (C:\\WORK)"), QStringLiteral("G0 X10")});
    const Traced traced = trace({QStringLiteral("--lathe"), QStringLiteral("m"), program});
    EXPECT_EQ(traced.exitCode, 0);
    ASSERT_GE(traced.lines.size(), 8);
    EXPECT_EQ(traced.lines.constFirst(), QStringLiteral("box 0 0 15360 11520 12582912"));
    // With --lathe m the heading shows X up and Z to the right; the runs without the option expect
    // X to the right and Z up.
    EXPECT_TRUE(traced.lines.contains(QStringLiteral("print 2360 100 \"X↑  Z→   ｵﾌﾟｼｮﾅﾙﾌﾞﾛｯｸｽｷｯﾌﾟ:ON  描画速度:最高速\"")));
    EXPECT_TRUE(traced.lines.contains(QStringLiteral("print 2360 400 \"O1 (C:\\\\WORK) 倍率0.06 プログラム非表示 \"")));
    EXPECT_TRUE(traced.lines.contains(QStringLiteral("circle 7680 5216 100 255")));
    // The help line for the first block twice (the run's own Up arrow draws again) and
    // for the second; then the wait for a key, Enter, the end prompt and "N".
    const qsizetype prompt = traced.lines.indexOf(endPrompt(QStringLiteral("O1 (C:\\\\WORK)"), QStringLiteral("N")));
    // Must stop the test here: with -1 as the length, mid would return the whole trace and the
    // counts below would include lines after the prompt.
    ASSERT_GE(prompt, 0);
    EXPECT_EQ(traced.lines.mid(0, prompt).filter(QStringLiteral("print 150 10670 \"[連続描画中コマンド]")).size(), 3);
    EXPECT_TRUE(traced.lines.mid(0, prompt).contains(pressAnyKey));
    EXPECT_EQ(traced.lines.constLast(), buttonFace);
    // The test folder is also the program folder, so a file left behind would show up here.
    EXPECT_FALSE(QFile::exists(QDir(folder.path()).filePath(QStringLiteral("tenmp.$$$"))));
}

TEST_F(Nctrace, AnswersTheBoxesFromTheAnswersFile)
{
    const QString program = write(QStringLiteral("o2.nc"), {QStringLiteral("O2"), QStringLiteral("G0 X10")});
    const QString answers = writeAnswers({"no", "n"});
    const Traced traced = trace({QStringLiteral("--answers"), answers, program});
    EXPECT_EQ(traced.exitCode, 0);
    // "no" matches nothing: the wait (ended at once by the run's own "U") and the prompt again.
    const QStringList prompts = linesStartingWith(traced.lines, QStringLiteral("input "));
    // Each prompt line ends with the answer it took, which shows that both lines were used, in
    // order, and that a small n ends the run.
    EXPECT_EQ(prompts, (QStringList{endPrompt(QStringLiteral("O2"), QStringLiteral("no")),
                                    endPrompt(QStringLiteral("O2"), QStringLiteral("n"))}));
    // One wait comes before each of the two prompts.
    EXPECT_EQ(traced.lines.count(pressAnyKey), 2);
    EXPECT_EQ(traced.lines.constLast(), buttonFace);
}

TEST_F(Nctrace, PressesKeysAndAnswersTheStepPromptAtTheGivenBlocks)
{
    const QString program = write(QStringLiteral("o7.nc"), {QStringLiteral("O7"), QStringLiteral("G0 X10"),
                                                              QStringLiteral("G1 Z-5"), QStringLiteral("X20"),
                                                              QStringLiteral("Z-10")});
    // Enter at block 2 stops continuous drawing: the step prompt after it takes "s1",
    // the one after block 3 "q", and the quit question "yes".
    const QString answers = writeAnswers({"@key 2 enter", "s1", "q", "yes"});
    const Traced traced = trace({QStringLiteral("--answers"), answers, program});
    EXPECT_EQ(traced.exitCode, 0);
    const QStringList prompts = linesStartingWith(traced.lines, QStringLiteral("input "));
    // The entries are indexed below, so a wrong count has to end the test.
    ASSERT_EQ(prompts.size(), 2);
    EXPECT_TRUE(prompts[0].startsWith(QStringLiteral("input \"Cｸﾘｱｰ")));
    EXPECT_TRUE(prompts[0].endsWith(QStringLiteral("\"y\" -> \"s1\"")));
    EXPECT_TRUE(prompts[1].endsWith(QStringLiteral("\"y\" -> \"q\"")));
    // After the stop and s1 the heading must show the low speed 低速, where undisturbed runs expect
    // 最高速.
    EXPECT_TRUE(traced.lines.contains(QStringLiteral("print 2360 100 \"X→  Z↑   ｵﾌﾟｼｮﾅﾙﾌﾞﾛｯｸｽｷｯﾌﾟ:ON  描画速度:低速\"")));
    // The quit question has to come directly before the final clearing, with no drawing in
    // between.
    EXPECT_EQ(traced.lines.mid(traced.lines.size() - 2), (QStringList{quit, buttonFace}));
}

TEST_F(Nctrace, PicksAZoomRegionWithClicksDuringItsWait)
{
    const QString program = write(QStringLiteral("o8.nc"), {QStringLiteral("O8"), QStringLiteral("G0 X10"),
                                                              QStringLiteral("G1 Z-5")});
    // The key at block 1 opens the region choice, and each click is tied to a wait by its number.
    // The corners span 6000 - 2000 = 4000 by 4000 - 1000 = 3000, the window's own 4:3 shape, so
    // both directions give the factor 3.84.
    const QString answers =
        writeAnswers({"@key 1 v", "@click wait:1 2000 1000", "@click wait:2 6000 4000"});
    const Traced traced = trace({QStringLiteral("--answers"), answers, program});
    EXPECT_EQ(traced.exitCode, 0);
    const QStringList expected = {
        QStringLiteral("msgbox \"左上隅をポイントしてください\""),
        QStringLiteral("circle 2000 1000 100 255"),
        QStringLiteral("msgbox \"右下隅をポイントしてください\""),
        QStringLiteral("circle 6000 4000 100 255"),
        QStringLiteral("msgbox \"描画に戻ります \""),
        // 4000 x 3000 twips of the 15360 x 11520 window: scale 9 x 3.84, cut to 34.
        QStringLiteral("print 2360 400 \"O8 倍率0.24 プログラム非表示 \""),
    };
    // The search goes on behind the last hit, so the lines must come in this order, though others
    // may lie between them. A missing line leaves the position alone, so the rest is still
    // checked.
    qsizetype from = 0;
    for (const QString &line : expected) {
        const qsizetype at = traced.lines.indexOf(line, from);
        EXPECT_GE(at, 0) << line.toStdString();
        from = at < 0 ? from : at + 1;
    }
    EXPECT_EQ(traced.lines.constLast(), buttonFace);
}

// A "(STOP)" first line answered "a" (the default once the answers run out) draws the
// whole window again at every pass and never ends: the tool closes the window once
// the drawing grows past its limit, and says so, instead of filling the memory.
TEST_F(Nctrace, ClosesTheWindowOfARunThatRedrawsForEver)
{
    const QString program = write(QStringLiteral("stop.nc"), {"(STOP)", "G0 X10. Z10.", "M30"});
    const Traced run = trace({QStringLiteral("--lathe"), QStringLiteral("m"), QStringLiteral("--budget"),
                              QStringLiteral("20000"), program});
    // Exit code 3 sets a run cut off by its budget apart from a finished one and from a wrong
    // call.
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_GE(run.lines.size(), 20000);
    // The run may go past its limit before it stops, but by less than another 20000 lines.
    EXPECT_LT(run.lines.size(), 40000);
}

TEST_F(Nctrace, RefusesAnAnswersFileWithAWrongKeyLine)
{
    const QString program = write(QStringLiteral("o9.nc"), {QStringLiteral("O9")});
    const QString answers = writeAnswers({"y", "@key 3 nokey"});
    // The first line is valid, so the code 2 comes from the unknown key name in the second.
    EXPECT_EQ(trace({QStringLiteral("--answers"), answers, program}).exitCode, 2);
}

TEST_F(Nctrace, DrawsOnTheSimpleEditorsWindowOfTheGivenSizeAndSavesThePicture)
{
    const QString program = write(QStringLiteral("o3.nc"), {QStringLiteral("O3")});
    const QString png = QDir(folder.path()).filePath(QStringLiteral("o3.png"));
    // The size is given in twips, width first.
    const Traced traced = trace({QStringLiteral("--profile"), QStringLiteral("memo"), QStringLiteral("--size"),
                                 QStringLiteral("20000x9000"), QStringLiteral("--png"), png, program});
    EXPECT_EQ(traced.exitCode, 0);
    EXPECT_TRUE(traced.lines.contains(QStringLiteral("print 150 8350 \"[連続描画中コマンド]esc:終了 U D R L:移動 B:拡大 "
                                                     "S:縮小 領域選択:V 倍率等初期化:I プログラム表示切替:P \"")));
    EXPECT_TRUE(traced.lines.contains(QStringLiteral("print 7000 100 \"X→  Z↑   ｵﾌﾟｼｮﾅﾙﾌﾞﾛｯｸｽｷｯﾌﾟ:ON  描画速度:最高速\"")));
    const QImage image(png);
    // At 15 twips per pixel 20000 gives 1333.3, cut to 1333, and 9000 gives 600.
    EXPECT_EQ(image.size(), QSize(1333, 600));
}

TEST_F(Nctrace, ReadsLineFeedFilesAsTheEditViewShowsThemAndEscapesBackslashes)
{
    const QString path = QDir(folder.path()).filePath(QStringLiteral("lf.nc"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The bytes are written directly, since the write helper would end the lines with CR LF. The
    // name holds one backslash, which the trace doubles.
    file.write("O4\\A\nG0 X1\n");
    file.close();
    const Traced traced = trace({path});
    EXPECT_TRUE(traced.lines.contains(QStringLiteral("print 2360 400 \"O4\\\\A 倍率0.06 プログラム非表示 \"")));
}

TEST_F(Nctrace, RunsWithoutAProgramFolderOfItsOwn)
{
    const QString program = write(QStringLiteral("o5.nc"), {QStringLiteral("O5")});
    // The second argument takes the home variable away; the run must still finish and clear its
    // window.
    const Traced traced = trace({program}, false);
    EXPECT_EQ(traced.exitCode, 0);
    EXPECT_EQ(traced.lines.constLast(), buttonFace);
}

TEST_F(Nctrace, RefusesWrongCallsAndMissingFiles)
{
    const QString program = write(QStringLiteral("o6.nc"), {QStringLiteral("O6")});
    // Code 2 covers a missing program and an option value that is not accepted.
    EXPECT_EQ(trace({}).exitCode, 2);
    EXPECT_EQ(trace({QStringLiteral("--lathe"), QStringLiteral("x"), program}).exitCode, 2);
    EXPECT_EQ(trace({QStringLiteral("--size"), QStringLiteral("12"), program}).exitCode, 2);
    EXPECT_EQ(trace({QStringLiteral("--profile"), QStringLiteral("other"), program}).exitCode, 2);
    EXPECT_EQ(trace({QStringLiteral("--budget"), QStringLiteral("many"), program}).exitCode, 2);
    // Here the call is well formed but names a file that does not exist, which gives 1.
    EXPECT_EQ(trace({QDir(folder.path()).filePath(QStringLiteral("none.nc"))}).exitCode, 1);
    EXPECT_EQ(trace({QStringLiteral("--answers"), QStringLiteral("/nonexistent/answers"), program}).exitCode, 1);
}

}

// Has its own main because the tests load a picture through Qt and need an application object that
// lives until the last test is done.
int main(int argc, char **argv)
{
    // Must come before QGuiApplication, which chooses its platform plugin when it is built. The
    // tool's processes inherit it and so need no display either.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
