/*
 * Writes small settings files into a temporary folder, loads them with loadSettings() and checks
 * the four machine codes and the lathe type that come out. The table covers how lines are read and
 * that loading leaves an existing file as it was. The tests after it cover a missing file, which
 * is created with default lines, and a path where no file can be made or read, which gives default
 * codes but the other lathe type.
 */
#include "shell/settings_file.h"

#include "file_times.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct SettingsCase {
    const char *name;
    QByteArray file;
    std::array<const char *, 4> codes;
    const char *lathe;
};

class SettingsFileTest : public testing::TestWithParam<SettingsCase> {};

TEST_P(SettingsFileTest, GivesTheCodesAndLatheTypeAndLeavesTheFileAlone)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("vexonc.ini"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(GetParam().file);
    // Closing writes out what QFile still buffers; loadSettings() opens the file by its path and
    // might otherwise find it empty.
    file.close();

    const MachineSettings settings = loadSettings(path);

    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(settings.mdir[i], QString::fromUtf8(GetParam().codes[i])) << i;
    EXPECT_EQ(settings.lathemode, QString::fromUtf8(GetParam().lathe));
    QFile after(path);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), GetParam().file);
}

// Codes fill the slots in the order of their lines, whatever digit follows Dir: a lone "Dir3 =x"
// sets slot 0 and the other slots keep their defaults. Blanks before a code go, those after it
// stay, so "  ab  " gives "ab  ". For the lathe, one blank before tate still gives t, while two
// blanks or a capital T give m.
const SettingsCase settingsCases[] = {
    {"DefaultLines", "Dir0 =rv4\r\nDir1 =rvk\r\nDir2 =53m\r\nDir3 =53n\r\ntate/yoko =tate\r\n",
     {"rv4", "rvk", "53m", "53n"}, "t"},
    {"OnlyTheFourthLine", "Dir3 =x\r\n", {"x", "rvk", "53m", "53n"}, "m"},
    {"SixMachineLinesFirstFourCount", "Dir0=a\r\ndir1=b\r\nDir2=c\r\nDir3=d\r\nDir4=e\r\nDir5=f\r\n",
     {"a", "b", "c", "d"}, "m"},
    {"CapitalsOrABlankBeforeAreNoMachineLines", "DIR0 =a\r\n Dir1 =b\r\nDir2 =c\r\n", {"c", "rvk", "53m", "53n"}, "m"},
    {"EmptyOrBlankCodeTakesTheDefault", "Dir0 =\r\nDir1 =   \r\n", {"rv4", "rvk", "53m", "53n"}, "m"},
    {"TrailingBlanksStay", "Dir0 =  ab  \r\n", {"ab  ", "rvk", "53m", "53n"}, "m"},
    {"NoEqualsSignTakesTheWholeLine", "Dir0abc\r\n", {"Dir0abc", "rvk", "53m", "53n"}, "m"},
    {"FullWidthEqualsSign", "Dir0 \x81\x81zz\r\n",
     {"zz", "rvk", "53m", "53n"}, "m"},
    {"Yoko", "tate/yoko =yoko\r\n", {"rv4", "rvk", "53m", "53n"}, "m"},
    {"OneBlankThenTate", "tate/yoko= tate\r\n", {"rv4", "rvk", "53m", "53n"}, "t"},
    {"TwoBlanksThenTate", "tate/yoko=  tate\r\n", {"rv4", "rvk", "53m", "53n"}, "m"},
    {"CapitalT", "tate/yoko =Tate\r\n", {"rv4", "rvk", "53m", "53n"}, "m"},
    {"NoEqualsSignReadsItsOwnStart", "tate/yoko\r\n", {"rv4", "rvk", "53m", "53n"}, "t"},
    {"TheLastLatheLineDecides", "tate/yoko =tate\r\ntate/yoko =yoko\r\n", {"rv4", "rvk", "53m", "53n"}, "m"},
    {"LineFeedsOnly", "Dir0 =a\nDir1 =b\ntate/yoko =tate\n", {"a", "b", "53m", "53n"}, "t"},
    {"ByteOrderMarkHidesTheFirstLine", "\xEF\xBB\xBF" "Dir0 =a\r\nDir1 =b\r\n", {"b", "rvk", "53m", "53n"}, "m"},
};

// The row names become parts of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Lines, SettingsFileTest, testing::ValuesIn(settingsCases),
                         [](const testing::TestParamInfo<SettingsCase> &info) { return std::string(info.param.name); });

TEST(SettingsFile, MissingFileIsCreatedWithTheFiveDefaultLines)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("vexonc.ini"));
    const MachineSettings settings = loadSettings(path);
    EXPECT_EQ(settings.mdir[0], QStringLiteral("rv4"));
    // The t comes from the tate line of the file just created; without a readable file the type is
    // m.
    EXPECT_EQ(settings.lathemode, QStringLiteral("t"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("Dir0 =rv4\r\nDir1 =rvk\r\nDir2 =53m\r\nDir3 =53n\r\ntate/yoko =tate\r\n"));
}

// The file screen dates the program folder's "." row by the folder itself.
TEST(SettingsFile, TheMissingFileIsMadeWithoutDatingItsFolder)
{
    QTemporaryDir dir;
    const QDateTime old(QDate(2020, 1, 1), QTime(12, 0));
    // This sets the access time as well as the modification time, so both can be compared below.
    // The moment is a whole second because setModified() drops fractions.
    ASSERT_TRUE(setModified(dir.path(), old));
    loadSettings(dir.filePath(QStringLiteral("vexonc.ini")));
    // Without this check the times would also match if no file had been made, as nothing would
    // have touched the folder.
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("vexonc.ini"))));
    EXPECT_EQ(QFileInfo(dir.path()).lastModified().toString(Qt::ISODateWithMs).toStdString(), old.toString(Qt::ISODateWithMs).toStdString());
    EXPECT_EQ(QFileInfo(dir.path()).lastRead().toString(Qt::ISODateWithMs).toStdString(), old.toString(Qt::ISODateWithMs).toStdString());
}

TEST(SettingsFile, AFileThatCannotBeCreatedOrReadGivesTheDefaultsAndTheHorizontalLathe)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("vexonc.ini")));
    // The first path lies in a folder that does not exist, the second is itself a folder. Both
    // fail for root too, which missing permissions would not ensure.
    const QString paths[] = {dir.filePath(QStringLiteral("missing/vexonc.ini")), dir.filePath(QStringLiteral("vexonc.ini"))};
    for (const QString &path : paths) {
        const MachineSettings settings = loadSettings(path);
        EXPECT_EQ(settings.mdir, defaultMachineCodes()) << path.toStdString();
        EXPECT_EQ(settings.lathemode, QStringLiteral("m")) << path.toStdString();
    }
    // The loader must not create the missing parent folder to get its file in.
    EXPECT_FALSE(QFile::exists(paths[0]));
}

}
