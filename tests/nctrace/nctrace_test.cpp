#include "runtime/text_file.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct Traced {
    int exitCode;
    QStringList lines;
};

// Runs nctrace in a folder of its own (also its program folder) over a program
// written there in code page 932 with CR LF line ends.
class Nctrace : public ::testing::Test {
protected:
    QString write(const QString &name, const QStringList &lines)
    {
        const QString path = QDir(folder.path()).filePath(name);
        writeTextLines(path, lines);
        return path;
    }

    Traced trace(const QStringList &arguments, bool withHome = true)
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        if (withHome)
            environment.insert(QStringLiteral("VEXONC_HOME"), folder.path());
        else
            environment.remove(QStringLiteral("VEXONC_HOME"));
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(NCTRACE_PATH), arguments);
        process.waitForFinished(60000);
        QStringList lines = QString::fromUtf8(process.readAllStandardOutput()).split(u'\n');
        if (!lines.isEmpty() && lines.constLast().isEmpty())
            lines.removeLast();
        return {process.exitCode(), lines};
    }

    QTemporaryDir folder;
};

const QString quit = QStringLiteral("msgbox \"描画モードを終了しますか\"");
const QString buttonFace = QStringLiteral("box 0 0 15360 11520 2147483663");

TEST_F(Nctrace, PrintsTheFrameOfARunAndLeavesNoHandOverFile)
{
    const QString program = write(QStringLiteral("o1.nc"), {QStringLiteral("O1 (C:\\WORK)"), QStringLiteral("G0 X10")});
    const Traced traced = trace({QStringLiteral("--lathe"), QStringLiteral("m"), program});
    EXPECT_EQ(traced.exitCode, 0);
    ASSERT_GE(traced.lines.size(), 8);
    EXPECT_EQ(traced.lines.constFirst(), QStringLiteral("box 0 0 15360 11520 12582912"));
    EXPECT_TRUE(traced.lines.contains(QStringLiteral("print 2360 100 \"X↑  Z→   ｵﾌﾟｼｮﾅﾙﾌﾞﾛｯｸｽｷｯﾌﾟ:ON  描画速度:最高速\"")));
    EXPECT_TRUE(traced.lines.contains(QStringLiteral("print 2360 400 \"O1 (C:\\\\WORK) 倍率0.06 プログラム非表示 \"")));
    EXPECT_TRUE(traced.lines.contains(QStringLiteral("circle 7680 5216 100 255")));
    EXPECT_EQ(traced.lines.filter(QStringLiteral("print 150 10670 \"[連続描画中コマンド]")).size(), 2);
    EXPECT_EQ(traced.lines.mid(traced.lines.size() - 2), (QStringList{quit, buttonFace}));
    EXPECT_FALSE(QFile::exists(QDir(folder.path()).filePath(QStringLiteral("tenmp.$$$"))));
}

TEST_F(Nctrace, AnswersTheBoxesFromTheAnswersFile)
{
    const QString program = write(QStringLiteral("o2.nc"), {QStringLiteral("O2"), QStringLiteral("G0 X10")});
    QFile answers(QDir(folder.path()).filePath(QStringLiteral("answers.txt")));
    ASSERT_TRUE(answers.open(QIODevice::WriteOnly));
    answers.write("no\nn\n");
    answers.close();
    const Traced traced = trace({QStringLiteral("--answers"), answers.fileName(), program});
    EXPECT_EQ(traced.exitCode, 0);
    EXPECT_EQ(traced.lines.mid(traced.lines.size() - 4), (QStringList{quit, quit, quit, buttonFace}));
}

TEST_F(Nctrace, DrawsOnTheSimpleEditorsWindowOfTheGivenSizeAndSavesThePicture)
{
    const QString program = write(QStringLiteral("o3.nc"), {QStringLiteral("O3")});
    const QString png = QDir(folder.path()).filePath(QStringLiteral("o3.png"));
    const Traced traced = trace({QStringLiteral("--profile"), QStringLiteral("memo"), QStringLiteral("--size"),
                                 QStringLiteral("20000x9000"), QStringLiteral("--png"), png, program});
    EXPECT_EQ(traced.exitCode, 0);
    EXPECT_TRUE(traced.lines.contains(QStringLiteral("print 150 8350 \"[連続描画中コマンド]esc:終了 U D R L:移動 B:拡大 "
                                                     "S:縮小 領域選択:V 倍率等初期化:I プログラム表示切替:P \"")));
    EXPECT_TRUE(traced.lines.contains(QStringLiteral("print 7000 100 \"X→  Z↑   ｵﾌﾟｼｮﾅﾙﾌﾞﾛｯｸｽｷｯﾌﾟ:ON  描画速度:最高速\"")));
    const QImage image(png);
    EXPECT_EQ(image.size(), QSize(1333, 600));
}

TEST_F(Nctrace, ReadsLineFeedFilesAsTheEditViewShowsThemAndEscapesBackslashes)
{
    const QString path = QDir(folder.path()).filePath(QStringLiteral("lf.nc"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("O4\\A\nG0 X1\n");
    file.close();
    const Traced traced = trace({path});
    EXPECT_TRUE(traced.lines.contains(QStringLiteral("print 2360 400 \"O4\\\\A 倍率0.06 プログラム非表示 \"")));
}

TEST_F(Nctrace, RunsWithoutAProgramFolderOfItsOwn)
{
    const QString program = write(QStringLiteral("o5.nc"), {QStringLiteral("O5")});
    const Traced traced = trace({program}, false);
    EXPECT_EQ(traced.exitCode, 0);
    EXPECT_EQ(traced.lines.constLast(), buttonFace);
}

TEST_F(Nctrace, RefusesWrongCallsAndMissingFiles)
{
    const QString program = write(QStringLiteral("o6.nc"), {QStringLiteral("O6")});
    EXPECT_EQ(trace({}).exitCode, 2);
    EXPECT_EQ(trace({QStringLiteral("--lathe"), QStringLiteral("x"), program}).exitCode, 2);
    EXPECT_EQ(trace({QStringLiteral("--size"), QStringLiteral("12"), program}).exitCode, 2);
    EXPECT_EQ(trace({QStringLiteral("--profile"), QStringLiteral("other"), program}).exitCode, 2);
    EXPECT_EQ(trace({QDir(folder.path()).filePath(QStringLiteral("none.nc"))}).exitCode, 1);
    EXPECT_EQ(trace({QStringLiteral("--answers"), QStringLiteral("/nonexistent/answers"), program}).exitCode, 1);
}

}

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
