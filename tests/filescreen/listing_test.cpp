/*
 * Checks which entries of a folder are listed, what size and date text their rows carry, and which
 * rows remain when the list is cut to a limit. The listing tests put real files, folders, links
 * and a FIFO into a temporary folder, set their dates and look the rows up by name. The tests of
 * the size text and of the cut work on values alone and need no folder.
 */
#include "file_times.h"
#include "qstring_printer.h"

#include "filescreen/folder_listing.h"
#include "filescreen/listing_rules.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

#include <sys/stat.h>
#include <unistd.h>

namespace {

const QStringList machineCodes = {QStringLiteral("rv4"), QStringLiteral("rvk"), QStringLiteral("53m"),
                                  QStringLiteral("53n")};
// Eight ideographic spaces, the size text of an entry whose length cannot be read.
const QString blanks8 = QString(8, QChar(0x3000));

class ListingTest : public testing::Test {
protected:
    QString make(const QString &name, const QByteArray &bytes = "O1\r\n") const
    {
        QFile file(folder() + name);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }
    QString folder() const { return dir.path() + u'/'; }
    // Lists the folder anew on each call, so a test calls it after its last change. A lookup with
    // at() throws for a name that is not listed, which fails the test.
    std::map<QString, FileRow> rowsByName() const
    {
        std::map<QString, FileRow> rows;
        // The loop keeps the whole temporary listing alive because rows is a data member of it;
        // with a function returning a reference the rows would be gone before the first step.
        for (const FileRow &row : listFolder(folder(), machineCodes).rows)
            rows[row.name] = row;
        return rows;
    }

    QTemporaryDir dir;
};

// A machine code counts as the last characters of the name, with or without a dot: "abcrv4" is
// listed. It may be in lower or upper case but not mixed, so "O1234.Rv4" is not. "memo.TXT" is
// listed while "ncfile.txt" is left out.
TEST_F(ListingTest, TheFilterShowsFoldersMachineFilesAndTheFixedNames)
{
    const struct {
        const char *name;
        bool listed;
    } cases[] = {
        {"O1234.rv4", true}, {"O1234.RV4", true},   {"abcrv4", true},    {"jhc0001.nc", true},
        {"memo.TXT", true},  {"O1234.Rv4", false},  {"O1.jhc", false},   {"ncfile.txt", false},
        {"a.doc", false},    {".h.rv4", false},     {"x.jhb", true},     {"y.53M", true},
    };
    for (const auto &c : cases)
        make(QString::fromUtf8(c.name));
    QDir(dir.path()).mkdir(QStringLiteral("sub"));
    const auto rows = rowsByName();
    for (const auto &c : cases)
        EXPECT_EQ(rows.count(QString::fromUtf8(c.name)), c.listed ? 1u : 0u) << c.name;
    EXPECT_EQ(rows.count(QStringLiteral("sub")), 1u);
    EXPECT_EQ(rows.count(QStringLiteral(".")), 1u);
    EXPECT_EQ(rows.count(QStringLiteral("..")), 1u);
}

TEST_F(ListingTest, RowsCarryTheSizeTextAndTheDateOfTheirEntry)
{
    const QDateTime when(QDate(2019, 7, 1), QTime(9, 5, 3));
    const QString file = make(QStringLiteral("O1.rv4"), QByteArray(12345, 'x'));
    const QString empty = make(QStringLiteral("abcrv4"), QByteArray());
    QDir(dir.path()).mkdir(QStringLiteral("rv4"));
    QFile::setPermissions(folder() + QStringLiteral("rv4"), QFile::ReadOwner | QFile::ExeOwner);
    // The dates are set after everything is made, because a new entry changes the date of the
    // folder that holds it.
    for (const QString &path : {file, empty, folder() + QStringLiteral("rv4"), dir.path()})
        ASSERT_TRUE(setModified(path, when));
    const auto rows = rowsByName();
    const QString date = QStringLiteral("2019/07/01 09:05:03");
    // 12345 stands in eight places, three of them ideographic spaces, with an ASCII blank in
    // front.
    EXPECT_EQ(rows.at(QStringLiteral("O1.rv4")).size, QStringLiteral(" 　　　12345"));
    EXPECT_EQ(rows.at(QStringLiteral("O1.rv4")).date, date);
    EXPECT_EQ(rows.at(QStringLiteral("abcrv4")).size, sizeText(QStringLiteral("0")));
    EXPECT_EQ(rows.at(QStringLiteral("rv4")).size, folderSizeText);
    EXPECT_EQ(rows.at(QStringLiteral("rv4")).date, date);
    EXPECT_EQ(rows.at(QStringLiteral(".")).size, folderSizeText);
    // The date expected for ".." is the one set on the listed folder; the folder above it gets no
    // date here.
    EXPECT_EQ(rows.at(QStringLiteral("..")).date, date);
}

TEST_F(ListingTest, AnEntryThatCannotBeReadShowsBlanksNotThePreviousRow)
{
    make(QStringLiteral("a.rv4"), QByteArray(500, 'x'));
    // The target does not exist, so the length cannot be read. By name the link follows a.rv4,
    // whose 500 would show up here if a value were carried over from row to row.
    ASSERT_TRUE(QFile::link(folder() + QStringLiteral("nowhere"), folder() + QStringLiteral("b.rv4")));
    ASSERT_TRUE(setLinkModified(folder() + QStringLiteral("b.rv4"), QDateTime(QDate(2021, 3, 4), QTime(5, 6, 7))));
    const auto rows = rowsByName();
    EXPECT_EQ(rows.at(QStringLiteral("a.rv4")).size, QStringLiteral("　　　　　500"));
    EXPECT_EQ(rows.at(QStringLiteral("b.rv4")).size, blanks8);
    EXPECT_EQ(rows.at(QStringLiteral("b.rv4")).date, QStringLiteral("2021/03/04 05:06:07"));
}

// A link that names nothing, its target missing or itself, has no length but a
// date: the link's own, by which it stands among the rows newest first.
TEST_F(ListingTest, ALinkThatNamesNothingIsDatedByTheLinkItself)
{
    // The targets are relative and so resolve inside the folder. X.rv4 leads to a missing file,
    // and Y.rv4 to itself, which the system gives up on as a loop.
    const struct {
        const char *name;
        const char *target;
        QDateTime when;
    } cases[] = {
        {"X.rv4", "gone.rv4", QDateTime(QDate(2021, 3, 4), QTime(5, 6, 7))},
        {"Y.rv4", "Y.rv4", QDateTime(QDate(2019, 12, 31), QTime(23, 59, 59))},
    };
    for (const auto &c : cases) {
        const QString link = folder() + QString::fromUtf8(c.name);
        ASSERT_EQ(symlink(c.target, QFile::encodeName(link).constData()), 0) << c.name;
        // The date has to go on the link itself, since there is no target to take it.
        ASSERT_TRUE(setLinkModified(link, c.when)) << c.name;
    }
    const auto rows = rowsByName();
    for (const auto &c : cases) {
        const FileRow &row = rows.at(QString::fromUtf8(c.name));
        EXPECT_EQ(row.size, blanks8) << c.name;
        EXPECT_EQ(row.date, c.when.toString(QStringLiteral("yyyy/MM/dd HH:mm:ss"))) << c.name;
    }
}

// "<Dir>" stands for a folder whatever its name; every file shows its length,
// an empty one 0.
TEST_F(ListingTest, OnlyAFolderShowsDirAndAnEmptyFileShowsZero)
{
    make(QStringLiteral("O1rv4"), QByteArray());
    make(QStringLiteral("O2.rv4"), QByteArray());
    QDir(dir.path()).mkdir(QStringLiteral("sub.rv4"));
    QDir(dir.path()).mkdir(QStringLiteral("xrv4"));
    QFile::setPermissions(folder() + QStringLiteral("xrv4"), QFile::ReadOwner | QFile::ExeOwner);
    // A link to a folder counts as a folder and shows its mark, not a length.
    ASSERT_TRUE(QFile::link(folder() + QStringLiteral("sub.rv4"), folder() + QStringLiteral("lnk.rv4")));
    const struct {
        const char *name;
        QString size;
    } cases[] = {
        {"O1rv4", sizeText(QStringLiteral("0"))},
        {"O2.rv4", sizeText(QStringLiteral("0"))},
        {"sub.rv4", folderSizeText},
        {"xrv4", folderSizeText},
        {"lnk.rv4", folderSizeText},
    };
    const auto rows = rowsByName();
    for (const auto &c : cases) {
        ASSERT_EQ(rows.count(QString::fromUtf8(c.name)), 1u) << c.name;
        EXPECT_EQ(rows.at(QString::fromUtf8(c.name)).size, c.size) << c.name;
    }
}

// A path through a file is unreadable, but a missing folder counts as readable with no rows at
// all, not even the two dots. Callers can tell the two apart only by the readable flag.
TEST_F(ListingTest, AFolderThatIsNoFolderCannotBeReadAndAMissingOneIsEmpty)
{
    const QString file = make(QStringLiteral("O1.rv4"));
    EXPECT_FALSE(listFolder(file + u'/', machineCodes).readable);
    const FolderListing missing = listFolder(folder() + QStringLiteral("gone/"), machineCodes);
    EXPECT_TRUE(missing.readable);
    EXPECT_TRUE(missing.rows.empty());
}

TEST_F(ListingTest, AFifoWithAMachineCodeIsNotListed)
{
    make(QStringLiteral("O1.rv4"));
    // The name alone would pass the filter, so the kind of entry has to be checked as well.
    ASSERT_EQ(mkfifo(QFile::encodeName(folder() + QStringLiteral("O2.rv4")).constData(), 0600), 0);
    const auto rows = rowsByName();
    EXPECT_EQ(rows.count(QStringLiteral("O1.rv4")), 1u);
    EXPECT_EQ(rows.count(QStringLiteral("O2.rv4")), 0u);
}

TEST_F(ListingTest, AJapaneseFileNameIsListed)
{
    make(QStringLiteral("加工プログラム.rv4"));
    EXPECT_EQ(rowsByName().count(QStringLiteral("加工プログラム.rv4")), 1u);
}

// Ideographic spaces fill up to eight places, and an ASCII blank goes in front from 999 on: 998
// gets five spaces, 999 the same five and the blank. Nine digits are not cut, and an empty value
// gives eight spaces.
TEST(SizeTextTest, RightAlignedInEightPlacesWithEveryDigitAndABlankFrom999)
{
    const struct {
        const char *value;
        const char *text;
    } cases[] = {
        {"0", "　　　　　　　0"},        {"998", "　　　　　998"},   {"999", " 　　　　　999"},
        {"12345", " 　　　12345"},     {"123456789", " 123456789"}, {"<Dir>", "　　　<Dir>"},
        {"", "　　　　　　　　"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(sizeText(QString::fromUtf8(c.value)), QString::fromUtf8(c.text)) << c.value;
}

TEST(NewestRowsTest, TheDotsStayHoweverManyNewerRowsThereAre)
{
    const std::vector<FileRow> rows = {{{}, ".", {}, "2000/01/01 00:00:00"},
                                       {{}, "..", {}, "2000/01/01 00:00:00"},
                                       {{}, "a", {}, "2020/01/01 00:00:00"},
                                       {{}, "b", {}, "2022/01/01 00:00:00"},
                                       {{}, "c", {}, "2021/01/01 00:00:00"}};
    // The limit of 3 includes both dots, which leaves one place for the newest of the other three
    // rows.
    const CutRows cut = newestRows(rows, 3);
    QStringList names;
    for (const FileRow &row : cut.shown)
        names.append(row.name);
    // The dots are sorted by date like the rest, and here their year 2000 puts them after "b".
    EXPECT_EQ(names, (QStringList{QStringLiteral("b"), QStringLiteral("."), QStringLiteral("..")}));
    QStringList leftOut;
    for (const FileRow &row : cut.leftOut)
        leftOut.append(row.name);
    EXPECT_EQ(leftOut, (QStringList{QStringLiteral("c"), QStringLiteral("a")}));
    // The message leaves the dots out of its counts: three entries in all, one of them shown.
    EXPECT_EQ(cutMessage(cut), QStringLiteral("ファイルとフォルダーが3件あります 新しい順に1件を表示します 検索は3件すべてから行います"));
}

// Without dots in the list, both places go to entries. The row with an empty date must not get
// ahead of the dated ones, so "b" of 2022 and "d" of 2021 remain.
TEST(NewestRowsTest, KeepsTheNewestRowsNewestFirst)
{
    const std::vector<FileRow> rows = {{{}, "a", {}, "2020/01/01 00:00:00"},
                                       {{}, "b", {}, "2022/01/01 00:00:00"},
                                       {{}, "c", {}, ""},
                                       {{}, "d", {}, "2021/01/01 00:00:00"}};
    const std::vector<FileRow> newest = newestRows(rows, 2).shown;
    ASSERT_EQ(newest.size(), 2u);
    EXPECT_EQ(newest[0].name, QStringLiteral("b"));
    EXPECT_EQ(newest[1].name, QStringLiteral("d"));
}

}
