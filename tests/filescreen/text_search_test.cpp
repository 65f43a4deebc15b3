/*
 * Writes small program files to a temporary folder, runs searchInFiles over rows that name them
 * and compares the hit rows, the message and the unreadable names. A line starting with a capital
 * O opens a block, which ends before the next such line or at the end of the file; lines before
 * the first belong to no block. Commas in the keyword text separate alternatives, each with its
 * own row for a block, and & joins parts that must all occur in one block. Matching ignores case
 * and character width, but rows show the text as the file has it.
 */
#include "qstring_printer.h"

#include "filescreen/text_search.h"

#include "platform/files/text_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

const QString noneFound = QStringLiteral("該当する文字を含んだﾌｧｲﾙはありませんでした");

class TextSearchTest : public testing::Test {
protected:
    // A program file in the folder, its lines ended by CR LF, in code page 932.
    void write(const QString &name, const QStringList &lines) const
    {
        // Opening for writing empties the file, so a case can reuse the name. The file is closed
        // when this returns, before the search reads it.
        QFile file(folder() + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(encodeCp932(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
    }
    // The trailing slash is needed, because file names are appended to this as they are.
    QString folder() const { return dir.path() + u'/'; }
    static FileRow row(const QString &name) { return {QString(), name, QStringLiteral("　　　　　　　1"), QStringLiteral("2020/01/01 00:00:00")}; }
    static QStringList hits(const TextSearchResult &result)
    {
        QStringList texts;
        for (const FileRow &r : result.rows)
            texts.append(r.hit);
        return texts;
    }

    QTemporaryDir dir;
};

// One file searched for one keyword text: the hit rows it gives, or none and the message.
TEST_F(TextSearchTest, EachBlockRuleGivesItsHitRows)
{
    // A hit text has the O line, the lines found, then the first line, last line and number of
    // lines of the block. A single keyword shows the lines that hold it run together, while & puts
    // a semicolon between the lines of its parts: g71&m03&s500 shows the later G71 line, G71 P10
    // Q20, and M03 S500 once although it holds two parts.
    const struct {
        const char *what;
        QStringList lines;
        const char *keywords;
        QStringList rows;
    } cases[] = {
        {"a keyword only in the header", {"(G71 HEADER)", "O1", "G0X0"}, "g71", {}},
        {"a file without an O line", {"G71", "G0X0"}, "g71", {}},
        {"a hit in the O line", {"O1234(G71 TEST)", "G0X0"}, "test", {"O1234(G71 TEST) : O1234(G71 TEST)::    1-    2(    2 )"}},
        {"o and blank-O open nothing", {"O1", "G0", "o2", " O3", "G71"}, "g71", {"O1 : G71::    1-    5(    5 )"}},
        {"every line of the block that holds the keyword", {"O1", "G71 U1.", "G0", "G71 P10"}, "g71",
         {"O1 : G71 U1.G71 P10::    1-    4(    4 )"}},
        {"empty and one-blank lines count but never match", {"O1", "", " ", "  ", "G0 X0", "G1"}, " ",
         {"O1 :   G0 X0::    1-    6(    6 )"}},
        {"two alternatives give two rows", {"O1", "G71", "G72"}, "g72,g71",
         {"O1 : G72::    1-    3(    3 )", "O1 : G71::    1-    3(    3 )"}},
        {"& across lines, a line holding two parts shown once", {"O1", "G71 U1.", "M03 S500", "G71 P10 Q20"},
         "g71&m03&s500", {"O1 : G71 P10 Q20;M03 S500::    1-    4(    4 )"}},
        {"& with a part on no line", {"O1", "G71 U1.", "M03 S500"}, "g71&m04", {}},
        {"an empty part shows nothing and is met", {"O1", "G71 U1.", "M03"}, "&g71&", {"O1 : G71 U1.::    1-    3(    3 )"}},
        {"a block ends before the next O line", {"O1", "G71", "", "O2", "G0"}, "g71", {"O1 : G71::    1-    3(    3 )"}},
        {"the last block ends at the last line", {"O1", "G0", "O2", "G0", "G71"}, "g71", {"O2 : G71::    3-    5(    3 )"}},
        {"a last block of its O line alone", {"O1", "G0", "O2(G71)"}, "g71", {"O2(G71) : O2(G71)::    3-    3(    1 )"}},
        {"a trailing comma left out", {"O1", "G71"}, "g71,", {"O1 : G71::    1-    2(    2 )"}},
        {"two trailing commas keep an empty alternative", {"O1", "G71", "", "G0"}, "g71,,",
         {"O1 : G71::    1-    4(    4 )", "O1 : O1G71G0::    1-    4(    4 )"}},
        {"case and width", {"O1", "Ｇ７１　ｕ１．", "ｶﾞｲﾄﾞ"}, "g71 U1.,ガイド",
         {"O1 : Ｇ７１　ｕ１．::    1-    3(    3 )", "O1 : ｶﾞｲﾄﾞ::    1-    3(    3 )"}},
        {"a lone LF stays inside the line", {"O1", "G0\nG71"}, "g71", {"O1 : G0\nG71::    1-    2(    2 )"}},
        {"an O after a lone LF opens nothing", {"O1", "G0\nO2", "G71"}, "g71", {"O1 : G71::    1-    3(    3 )"}},
        {"a keyword after its rare letter", {"O1", "G1 X40.5Z1", "X40."}, ".5z", {"O1 : G1 X40.5Z1::    1-    3(    3 )"}},
        {"a keyword of digits alone", {"O1", "X40.", "X140.5"}, "40.5", {"O1 : X140.5::    1-    3(    3 )"}},
        {"lines after a half-width kana with its mark", {"O1(ｶﾞｲﾄﾞ)", "G0", "G71"}, "g71",
         {"O1(ｶﾞｲﾄﾞ) : G71::    1-    3(    3 )"}},
        {"a keyword across two lines matches neither", {"O1(ｶﾞ)", "G7", "1X"}, "g71", {}},
    };
    for (const auto &c : cases) {
        write(QStringLiteral("O1.rv4"), c.lines);
        const TextSearchResult result = searchInFiles(folder(), {row(QStringLiteral("O1.rv4"))}, QString::fromUtf8(c.keywords));
        EXPECT_EQ(hits(result), c.rows) << c.what;
        EXPECT_EQ(result.message, c.rows.isEmpty() ? noneFound : QString()) << c.what;
        for (const FileRow &r : result.rows)
            EXPECT_EQ(r.name, QStringLiteral("O1.rv4")) << c.what;
    }
}

// The same program with each kind of line end, with and without one after its last
// line, gives the same rows with the same line numbers.
TEST_F(TextSearchTest, EveryLineEndGivesTheSameRows)
{
    const QStringList lines = {"(HEADER G71)", "O1(FIRST BLOCK OF THE FILE)", "N10 G00 X100.0 Z100.0 T0101",
                               "O2(SECOND BLOCK OF THE FILE)", "N20 G71 U1.5 R0.5 F0.25", "", "N30 G00 X200.0 (O3)",
                               "O3(THIRD)", "N40 G71 P50 Q60"};
    const QStringList rows = {"O2(SECOND BLOCK OF THE FILE) : N20 G71 U1.5 R0.5 F0.25::    4-    7(    4 )",
                              "O3(THIRD) : N40 G71 P50 Q60::    8-    9(    2 )"};
    // Here LF alone ends a line, while the cases above keep a lone LF inside a line of a CR LF
    // file, so what ends a line depends on the file. LF CR counts as one end; taken as two it
    // would raise the line numbers.
    for (const char *end : {"\r\n", "\r", "\n", "\n\r"})
        for (const bool endAfterLast : {true, false}) {
            QFile file(folder() + QStringLiteral("O1.rv4"));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            const QString ending = QString::fromLatin1(end);
            file.write(encodeCp932(lines.join(ending) + (endAfterLast ? ending : QString())));
            // Closed before the search, because written text can stay in the buffer while the file
            // is open.
            file.close();
            const TextSearchResult result = searchInFiles(folder(), {row(QStringLiteral("O1.rv4"))}, QStringLiteral("g71"));
            EXPECT_EQ(hits(result), rows) << QByteArray(end).toHex().constData() << " " << endAfterLast;
        }
}

TEST_F(TextSearchTest, ResultRowsCarryTheirFilesColumnsInRowOrder)
{
    write(QStringLiteral("a.rv4"), {"O1", "G71"});
    write(QStringLiteral("b.rv4"), {"O2", "G71", "O3", "G71"});
    const FileRow b{QStringLiteral("old hit"), QStringLiteral("b.rv4"), QStringLiteral(" 　　　　1234"), QStringLiteral("2021/02/03 04:05:06")};
    // b comes first because it is given first. Its two blocks give two rows with b's size and
    // date, and the new hit text replaces the old one.
    const TextSearchResult result = searchInFiles(folder(), {b, row(QStringLiteral("a.rv4"))}, QStringLiteral("G71"));
    ASSERT_EQ(result.rows.size(), 3u);
    EXPECT_EQ(result.rows[0].name, QStringLiteral("b.rv4"));
    EXPECT_EQ(result.rows[0].size, b.size);
    EXPECT_EQ(result.rows[0].date, b.date);
    EXPECT_EQ(result.rows[1].hit, QStringLiteral("O3 : G71::    3-    4(    2 )"));
    EXPECT_EQ(result.rows[2].name, QStringLiteral("a.rv4"));
}

TEST_F(TextSearchTest, RowsOfOneFileNextToEachOtherAreSearchedOnce)
{
    write(QStringLiteral("a.rv4"), {"O1", "G71"});
    write(QStringLiteral("b.rv4"), {"O2", "G0"});
    const FileRow a = row(QStringLiteral("a.rv4"));
    // The two neighbouring rows of a give one hit, but a is searched again after b: a row is left
    // out only when it repeats the one just before it.
    const TextSearchResult result = searchInFiles(folder(), {a, a, row(QStringLiteral("b.rv4")), a}, QStringLiteral("g71"));
    EXPECT_EQ(hits(result), (QStringList{"O1 : G71::    1-    2(    2 )", "O1 : G71::    1-    2(    2 )"}));
}

TEST_F(TextSearchTest, LineNumbersAboveFiveDigitsKeepTheirLastFive)
{
    QStringList lines(100000, QStringLiteral("G0"));
    lines += {"O7", "G71", "G0"};
    write(QStringLiteral("long.rv4"), lines);
    const TextSearchResult result = searchInFiles(folder(), {row(QStringLiteral("long.rv4"))}, QStringLiteral("g71"));
    EXPECT_EQ(hits(result), QStringList{"O7 : G71::00001-00003(    3 )"});
    // The number of lines includes both ends: 123 - 7 + 1 = 117.
    EXPECT_EQ(hitRow(QStringLiteral("O1"), QStringLiteral("G71"), 7, 123), QStringLiteral("O1 : G71::    7-  123(  117 )"));
}

// The rows of two files, the last one in the second file.
TEST_F(TextSearchTest, AtMost2500RowsAndTheNextEndsTheSearchWithNone)
{
    const QString limit = QStringLiteral("検索結果が 2500行を超えました 検索結果が少なくなるようキーワードを変えてやり直してください");
    for (int blocks : {2500, 2501}) {
        QStringList lines;
        // This file has one hit fewer than blocks and z.rv4 adds the last, so the limit is passed
        // only in the second file, and the 2500 rows found by then are dropped too.
        for (int i = 0; i < blocks - 1; ++i)
            lines += {QStringLiteral("O%1").arg(i), QStringLiteral("G71")};
        write(QStringLiteral("many.rv4"), lines);
        write(QStringLiteral("z.rv4"), {"O1", "G71"});
        const TextSearchResult result =
            searchInFiles(folder(), {row(QStringLiteral("many.rv4")), row(QStringLiteral("z.rv4"))}, QStringLiteral("g71"));
        const bool over = blocks == 2501;
        EXPECT_EQ(result.rows.size(), over ? 0u : 2500u) << blocks;
        EXPECT_EQ(result.message, over ? limit : QString()) << blocks;
    }
}

TEST_F(TextSearchTest, FilesThatCannotBeReadArePassedOverAndNamedOnce)
{
    write(QStringLiteral("good.rv4"), {"O1", "G71"});
    ASSERT_TRUE(QFile::link(folder() + QStringLiteral("gone.rv4"), folder() + QStringLiteral("broken.rv4")));
    // A plain open of a FIFO for reading waits for a writer, and none comes here, so a search that
    // opened it that way would hang.
    ASSERT_EQ(mkfifo(QFile::encodeName(folder() + QStringLiteral("pipe.rv4")).constData(), 0644), 0);
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("sub.rv4")));
    // Folders, with . and .. among them, are passed over without being named. The others that fail
    // are named in row order, broken.rv4 once although its two rows are not neighbours.
    const QStringList names = {".", "..", "broken.rv4", "sub.rv4", "pipe.rv4", "good.rv4", "missing.rv4", "broken.rv4"};
    std::vector<FileRow> rows;
    for (const QString &name : names)
        rows.push_back(row(name));
    const TextSearchResult result = searchInFiles(folder(), rows, QStringLiteral("g71"));
    EXPECT_EQ(hits(result), QStringList{"O1 : G71::    1-    2(    2 )"});
    EXPECT_EQ(result.message, QString());
    EXPECT_EQ(result.unreadable, (QStringList{"broken.rv4", "pipe.rv4", "missing.rv4"}));
}

TEST_F(TextSearchTest, ARefusedKeywordTextSearchesNothing)
{
    write(QStringLiteral("O1.rv4"), {"O1", "G71"});
    // Ten & signs, one above the limit. The message tells this refusal apart from a search that
    // found nothing.
    const TextSearchResult result =
        searchInFiles(folder(), {row(QStringLiteral("O1.rv4"))}, QStringLiteral("g71&a&b&c&d&e&f&g&h&i&j"));
    EXPECT_TRUE(result.rows.empty());
    EXPECT_EQ(result.message, QStringLiteral("&の数が多すぎて検索できません 9以下にしてください"));
}

}

namespace {

// Bytes that code page 932 cannot map read as stand-ins, one per byte: each matches
// itself and nothing else, whatever the folding of case and width does to the rest.
TEST_F(TextSearchTest, StandInsMatchOnlyThemselves)
{
    // The bytes go in directly, since write() starts from text. A byte that cannot be mapped reads
    // as U+DC00 plus its value, and the byte after it is read on its own: 85 40 becomes U+DC85 and
    // @.
    QFile file(folder() + QStringLiteral("odd.rv4"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("O1\r\n(\x85\x40)\r\n(\x85\x41)\r\n(\x86\x40)\r\n(\xb6\xde\xff)\r\n(\x80)\r\n");
    file.close();
    const struct {
        const char *what;
        QString keywords;
        QStringList rows;
    } cases[] = {
        {"a stand-in and the character after it", QStringLiteral(u"\xDC85@"), {QStringLiteral(u"O1 : (\xDC85@)::    1-    6(    6 )")}},
        {"a stand-in alone", QStringLiteral(u"\xDC86"), {QStringLiteral(u"O1 : (\xDC86@)::    1-    6(    6 )")}},
        {"a stand-in after a half-width kana with its mark", QStringLiteral(u"ガ\xDCFF"),
         {QStringLiteral(u"O1 : (ｶﾞ\xDCFF)::    1-    6(    6 )")}},
        {"a stand-in of another byte", QStringLiteral(u"\xDC81"), {}},
        {"the character of the byte's own code", QStringLiteral(u"\x0085@"), {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(hits(searchInFiles(folder(), {row(QStringLiteral("odd.rv4"))}, c.keywords)), c.rows) << c.what;
}

}
