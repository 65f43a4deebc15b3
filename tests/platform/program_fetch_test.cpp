/*
 * Tests the search for a called program in the loaded program's folder and its hand-over through a
 * file in the program folder. calledProgramFile is checked alone for which file it picks;
 * fetchCalledProgram is then run whole, and its outcome is read back from the hand-over file and
 * the messages gathered by the scripted prompts. Each test has fresh temporary folders for both
 * sides.
 */
#include "byte_names.h"
#include "platform/prompts/program_fetch.h"
#include "platform/files/program_folder.h"
#include "platform/files/file_names.h"
#include "platform/files/text_file.h"
#include "scripted_prompts.h"
#include "qstring_printer.h"

#include <QDir>
#include <QFile>
#include <QDateTime>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString notFound = QStringLiteral("  が見つかりません 実行せずに先に進みます");

// A folder of program files and a program folder of its own for the hand-over file.
class ProgramFetch : public ::testing::Test {
protected:
    // Must run before handOverFilePath() is asked for, so that the hand-over file lands in this
    // test's own folder.
    void SetUp() override { qputenv("VEXONC_HOME", home.path().toLocal8Bit()); }

    // Returns the full path for comparing with the search result. The QFile closes on return,
    // which flushes the bytes before the code under test reads them. A folder inside the name must
    // exist already.
    QString file(const QString &name, const QByteArray &bytes = "O9001\r\nG0 X1\r\n")
    {
        QFile f(QDir(programs.path()).filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return f.fileName();
    }

    // A missing hand-over file reads as empty, so comparing with expected bytes fails without a
    // separate check for existence.
    QByteArray handedOver() const
    {
        QFile f(handOverFilePath());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir programs;
    QTemporaryDir home;
    ScriptedPrompts prompts;
};

TEST_F(ProgramFetch, FindsTheFirstFileInNameOrderWhoseNameBeginsWithTheProgramName)
{
    file(QStringLiteral("O90010.NC"));
    // Both this name and O90010.NC begin with O9001 once case is ignored. This one comes first
    // because "." sorts before "0"; an order by case would put the capital O first and pick the
    // wrong file.
    const QString o9001 = file(QStringLiteral("o9001.nc"));
    file(QStringLiteral("O9002.NC"));
    EXPECT_EQ(calledProgramFile(programs.path(), QStringLiteral("O9001")), o9001);
    EXPECT_EQ(calledProgramFile(programs.path(), QStringLiteral("O9003")), QString());
    EXPECT_EQ(calledProgramFile(QString(), QStringLiteral("O9001")), QString()); // no file loaded
}

TEST_F(ProgramFetch, NeverLooksOutsideTheFolder)
{
    // Both files exist so that a name taken as a path or a pattern would find something:
    // "sub/O9001" the inner one, "O900*" the outer one. The empty name begins every file name and
    // must still find nothing.
    QDir(programs.path()).mkdir(QStringLiteral("sub"));
    file(QStringLiteral("sub/O9001.NC"));
    file(QStringLiteral("O9001.NC"));
    for (const char *name : {"sub/O9001", "..", "../", "O900*", "O900?", "O[9]001", "sub\\O9001", ""})
        EXPECT_EQ(calledProgramFile(programs.path(), QString::fromLatin1(name)), QString()) << name;
}

TEST_F(ProgramFetch, CopiesTheFileByteForByteOverAnEarlierHandOver)
{
    // The earlier content shows that the copy replaces the file rather than adding to it.
    writeTextLines(handOverFilePath(), {QStringLiteral("old")});
    // The comment's bytes are not valid UTF-8 and the line ends are mixed, so a copy that went
    // through decoded text or split lines would differ.
    const QByteArray bytes("O9001 (\x83\x7D\x83\x4E\x83\x8D)\r\nG1 X2\nZ3\r\n");
    file(QStringLiteral("O9001.NC"), bytes);
    fetchCalledProgram(prompts, programs.path(), QStringLiteral("O9001"), true);
    EXPECT_EQ(handedOver(), bytes);
    EXPECT_TRUE(prompts.messages().isEmpty());
}

TEST_F(ProgramFetch, AMissingProgramIsToldAndHandsOverAProgramThatDoesNothing)
{
    const QString folder = QDir::toNativeSeparators(programs.path() + u'/');
    const struct {
        // An empty folder stands for no loaded file: the last case asks for the folder to be
        // shown, yet the message holds the program name alone.
        QString folder;
        bool showFolder;
        QString message;
    } cases[] = {
        {programs.path(), true, QStringLiteral("ファイル： ") + folder + QStringLiteral("O9001") + notFound},
        {programs.path(), false, QStringLiteral("ファイル： O9001") + notFound},
        {QString(), true, QStringLiteral("ファイル： O9001") + notFound},
    };
    for (const auto &c : cases) {
        // Messages add up across calls, so they are cleared for each case to be compared with
        // exactly one.
        prompts.clear();
        fetchCalledProgram(prompts, c.folder, QStringLiteral("O9001"), c.showFolder);
        EXPECT_EQ(prompts.messages(), QStringList{c.message});
        EXPECT_EQ(handedOver(), QByteArray("(nofileerr)\r\nM99\r\n"));
    }
}

// A folder and a file named in code page 932 bytes (copied from a Windows machine)
// are listed by their bytes: the program is found and copied; a missing one is
// told with the folder as the file screen shows it.
TEST_F(ProgramFetch, ANameOfCodePage932BytesIsFoundAndAFolderOfThemIsShownDecoded)
{
    const QByteArray folder = "\x89\xc1\x8d\x48"; // "加工"
    ASSERT_TRUE(makeByteFolder(programs.path(), folder));
    const QByteArray bytes = "O9001\r\nG1X50.Z0.\r\nM99\r\n";
    ASSERT_TRUE(writeByteNamed(programs.path(), folder + "/O9001(\x8a\x4f\x8c\x61).rv4", bytes, // "O9001(外径).rv4"
                               QDateTime::currentDateTime()));
    // The folder's bytes are not valid UTF-8, so the path is built with fileNameText, whose text
    // still leads back to those bytes.
    const QString searched = programs.path() + u'/' + fileNameText(folder);
    fetchCalledProgram(prompts, searched, QStringLiteral("O9001"), true);
    EXPECT_EQ(handedOver(), bytes);
    fetchCalledProgram(prompts, searched, QStringLiteral("O9002"), true);
    // The single message also proves that the first fetch, which found its file, told nothing.
    EXPECT_EQ(prompts.messages(),
              QStringList{QStringLiteral("ファイル： ") + QDir::toNativeSeparators(programs.path()) +
                          QStringLiteral("/加工/O9002") + notFound});
    removeByteNamedEntries(programs.path().toUtf8());
}

}
