/*
 * Tests how program text is cut into lines, how a cursor finds those lines by number or place, and
 * how files are read and written in code page 932. One table of split cases feeds both the
 * splitter and the cursor, and the cursor is measured against the views that lineViews gives. The
 * tests on files each make their own temporary folder, so they share no state. Errors are compared
 * by the number of the RunError, and the tests of refused and failed writes also check that old
 * bytes and the folder's listing are unchanged.
 */
#include "file_size_limit.h"

#include "platform/files/line_cursor.h"
#include "runtime/run_error.h"
#include "platform/files/text_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// --- Splitting decoded text into lines ---

struct SplitCase {
    const char *name;
    QString text;
    QStringList lines;
};

// GoogleTest prints a parameter through this function, so a failure shows the name of the case
// instead of the raw bytes of the struct.
void PrintTo(const SplitCase &c, std::ostream *os) { *os << c.name; }

class SplitLines : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitLines, EndsLinesAtCrOrCrLfAndAtLfOnlyInATextWithoutCr)
{
    EXPECT_EQ(splitLines(GetParam().text), GetParam().lines);
}

// A CR anywhere in the text decides what a lone LF means: "a\nb" is two lines, but "a\nb\r" is the
// single line "a\nb". An LF directly before or after a CR belongs to that line end, so "a\n\r\nb"
// has one line end and no empty line. The cursor tests run over this table too, so a case added
// here is tested in both.
const SplitCase splitCases[] = {
    {"Empty", QString(), {}},
    {"CrLf", QStringLiteral("a\r\nb\r\n"), {QStringLiteral("a"), QStringLiteral("b")}},
    {"LoneCr", QStringLiteral("a\rb"), {QStringLiteral("a"), QStringLiteral("b")}},
    {"FinalLineEndAddsNoLine", QStringLiteral("a\r\n"), {QStringLiteral("a")}},
    {"OnlyCrLf", QStringLiteral("\r\n"), {QString()}},
    {"TwoCr", QStringLiteral("\r\r"), {QString(), QString()}},
    {"CrCrLf", QStringLiteral("a\r\r\nb"), {QStringLiteral("a"), QString(), QStringLiteral("b")}},
    {"LfOnlyText", QStringLiteral("a\nb\n"), {QStringLiteral("a"), QStringLiteral("b")}},
    {"LfOnlyWithoutFinalEnd", QStringLiteral("a\nb"), {QStringLiteral("a"), QStringLiteral("b")}},
    {"LfOnlyBlankLine", QStringLiteral("a\n\nb\n"), {QStringLiteral("a"), QString(), QStringLiteral("b")}},
    {"OnlyLf", QStringLiteral("\n"), {QString()}},
    {"LfOnlyJapanese", QStringLiteral("外径\n荒加工"), {QStringLiteral("外径"), QStringLiteral("荒加工")}},
    {"LoneLfStaysBesideCrLf",
     QStringLiteral("O0001\r\nG00X1.\rA\nB\r\n\r\nlast"),
     {QStringLiteral("O0001"), QStringLiteral("G00X1."), QStringLiteral("A\nB"), QString(), QStringLiteral("last")}},
    {"OneCrAtTheEndKeepsEveryLf", QStringLiteral("a\nb\r"), {QStringLiteral("a\nb")}},
    {"LfBeforeCrLfGoesWithTheLineEnd", QStringLiteral("a\n\r\nb"), {QStringLiteral("a"), QStringLiteral("b")}},
    {"LfThenCr", QStringLiteral("\n\r"), {QString()}},
    {"LfCrLineEnds", QStringLiteral("O0001\n\rG0X1.\n\r\n\rM30\n\r"),
     {QStringLiteral("O0001"), QStringLiteral("G0X1."), QString(), QStringLiteral("M30")}},
    {"LfCrBesideALoneLf", QStringLiteral("A\nB\n\rC"), {QStringLiteral("A\nB"), QStringLiteral("C")}},
    {"LinesPastSixteenCharacters", QStringLiteral("O0001(外径)\r\nG50 S2000\r\n\r\n \r\nN4 G01 X20.5 Z-1.25\n\rA\nB\r\rend"),
     {QStringLiteral("O0001(外径)"), QStringLiteral("G50 S2000"), QString(), QStringLiteral(" "),
      QStringLiteral("N4 G01 X20.5 Z-1.25"), QStringLiteral("A\nB"), QString(), QStringLiteral("end")}},
};

// The case name becomes part of the test name, so it must be unique within the table and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Text, SplitLines, ::testing::ValuesIn(splitCases),
                         [](const ::testing::TestParamInfo<SplitCase> &info) { return std::string(info.param.name); });

// The lines that a cursor finds, by number and by place, are those of lineViews.
class LinesByCursor : public ::testing::TestWithParam<SplitCase> {};

// Builds the TextLine that a cursor should give for a line. The views point into the text itself,
// so the pointer difference is the line's offset; lines must therefore come from this very text.
// The end leaves out the line end: in "a\r\nb" the second line has start 3 and end 4.
TextLine viewed(QStringView text, const std::vector<QStringView> &lines, int index)
{
    const qsizetype start = lines[index].data() - text.data();
    return {index, start, start + lines[index].size()};
}

void expectSame(const TextLine &found, const TextLine &expected)
{
    EXPECT_EQ(found.index, expected.index);
    EXPECT_EQ(found.start, expected.start);
    EXPECT_EQ(found.end, expected.end);
}

// Asks for the lines in five ways, each with a cursor of its own so that none starts from the
// state another left: by rising number, by count, by whether a place starts a line, by a place
// with a known later line, and by each place in turn.
void expectLinesOfTheRule(const QString &text)
{
    const std::vector<QStringView> lines = lineViews(text);
    LineCursor byNumber(text);
    for (int index = 0; index < int(lines.size()); ++index)
        expectSame(byNumber.line(index), viewed(text, lines, index));
    EXPECT_EQ(LineCursor(text).lineCount(), int(lines.size()));
    // Marks the places where a line starts. A line starting at the very end of the text would have
    // no entry here, so the loop checks the start against the size.
    std::vector<bool> starts(std::size_t(text.size()), false);
    for (int index = 0; index < int(lines.size()); ++index)
        if (viewed(text, lines, index).start < text.size())
            starts[std::size_t(viewed(text, lines, index).start)] = true;
    const LineCursor asked(text);
    for (qsizetype place = 0; place < text.size(); ++place)
        EXPECT_EQ(asked.startsLine(place), starts[std::size_t(place)]) << place;
    // Numbered back from a later line, and on from there by number.
    LineCursor leaping(text);
    for (int index = 0; index < int(lines.size()); ++index) {
        // At most three lines ahead and never past the last, so at the last line the known line
        // and the wanted one are the same.
        const int later = std::min(index + 3, int(lines.size()) - 1);
        // Only the later line brings a number with it; the cursor must count back from there to
        // number the line at the given place. The call to line() after it then checks that the
        // cursor can go forward again from where this left it.
        expectSame(leaping.moveTo(viewed(text, lines, index).start, viewed(text, lines, later)),
                   viewed(text, lines, index));
        expectSame(leaping.line(later), viewed(text, lines, later));
    }
    // The character that occurs exactly once in each line end: CR if the text has one, otherwise
    // LF. Counting it gives the line number of any place.
    const QChar end = text.contains(u'\r') ? u'\r' : u'\n';
    LineCursor byPlace(text);
    int index = 0;
    for (qsizetype place = 0; place < text.size(); index += text[place++] == end) {
        const TextLine found = byPlace.lineAt(place);
        if (index < int(lines.size()))
            expectSame(found, viewed(text, lines, index));
        else
            EXPECT_EQ(found.index, index);
    }
}

TEST_P(LinesByCursor, AreTheLinesOfTheLineRule)
{
    expectLinesOfTheRule(GetParam().text);
}

// Over a million characters, past the chunks and blocks that the cursor counts at
// once, with every line end, empty lines and lone LFs.
TEST(LinesByCursor, AreTheLinesOfALongText)
{
    // Four ends against an empty line at every seventh step: 4 and 7 have no common factor, so
    // empty lines meet each of the ends. The other lines hold a lone LF, which must not split them
    // while the text has a CR.
    const QString ends[] = {QStringLiteral("\r\n"), QStringLiteral("\r"), QStringLiteral("\n\r"), QStringLiteral("\r\n")};
    QString text;
    for (int i = 0; text.size() < 1100000; ++i)
        text += (i % 7 == 0 ? QString() : QStringLiteral("N%1 X%2\nZ").arg(i).arg(i % 90)) + ends[i % 4];
    expectLinesOfTheRule(text);
    // Without any CR the other half of the rule applies: every LF now ends a line, the former lone
    // ones too, and each former CR LF makes two line ends.
    text.replace(u'\r', u'\n');
    expectLinesOfTheRule(text);
}

INSTANTIATE_TEST_SUITE_P(Text, LinesByCursor, ::testing::ValuesIn(splitCases),
                         [](const ::testing::TestParamInfo<SplitCase> &info) { return std::string(info.param.name); });

// --- Reading and writing files ---

QByteArray bytesOf(const QString &path)
{
    // The text for a file that cannot be opened differs from empty bytes, so a missing file does
    // not pass for an empty one.
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(unreadable)");
}

// Writes the bytes as they are, without the code under test. The file is closed on return, so the
// bytes have left Qt's buffer before the caller goes on. A failed ASSERT leaves only this
// function; the calling test continues.
void putBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// The number of the RunError that the operation raises, or nothing.
std::optional<int> raised(const std::function<void()> &operation)
{
    // Only a RunError becomes a number. Any other exception passes through to GoogleTest and fails
    // the test, and an operation that raises nothing gives an empty optional, which equals no
    // number.
    try {
        operation();
    } catch (const RunError &e) {
        return e.number();
    }
    return std::nullopt;
}

TEST(TextFile, ControlCharactersKeepTheirOwnCodes)
{
    // The literal is split because a hex escape takes in every hex digit that follows: "\x1aB"
    // would be read as one escape. The length 10 counts the bytes without the closing zero.
    const QByteArray bytes("A\x1a" "B\x1c" "C\x7f" "D\x82\xa0\x1a", 10);
    const QString text = decodeCp932(bytes);
    EXPECT_EQ(text, QStringLiteral("A\u001aB\u001cC\u007fD\u3042\u001a"));
    EXPECT_EQ(encodeCp932(text), bytes);
}

// Bytes as the code page reads them, the ASCII runs and the runs of other bytes
// taken apart and put together again: across the eight-byte steps of the ASCII
// scan, trail bytes in the ASCII range, and lead bytes without their trail.
TEST(TextFile, DecodesMixedAndBrokenBytesCharacterByCharacter)
{
    // A lead byte without a valid trail becomes the lone surrogate U+DC00 plus the byte, and the
    // byte after it keeps its own meaning: 0x90 before "$" gives U+DC90 and "$". As a trail byte,
    // 0x5C is part of ソ and no backslash.
    const struct {
        const char *name;
        QByteArray bytes;
        QString text;
    } cases[] = {
        {"kanji between ASCII runs", QByteArray("G01X10.Z-5.F0.2(\x8d\x72)N1234567\x82\xa0"),
         QStringLiteral("G01X10.Z-5.F0.2(荒)N1234567あ")},
        {"a trail byte in the ASCII range", QByteArray("\x83\x5c\x83\x7e\\"), QStringLiteral("ソミ\\")},
        {"half-width katakana", QByteArray("\xb6\xde\xb2\xc4\xde"), QStringLiteral("ｶﾞｲﾄﾞ")},
        {"a lead byte before an ASCII byte", QByteArray("\x90\x24" "A"), QStringLiteral(u"\xDC90$A")},
        {"a lead byte before a control byte", QByteArray("\x9e\x7f\x7f", 3), QStringLiteral(u"\xDC9E\u007f\u007f")},
        {"a lead byte at the end", QByteArray("AB\x90"), QStringLiteral(u"AB\xDC90")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(decodeCp932(c.bytes), c.text) << c.name;
}

TEST(TextFile, RoundTripsJapaneseTextInCodePage932)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("prog.rv4"));
    const QStringList lines = {QStringLiteral("O1234(荒加工 外径)"), QStringLiteral("G01X10.Z-5."),
                               QStringLiteral("(変数#100は未定義です)")};
    writeTextLines(path, lines);

    const QByteArray bytes = bytesOf(path);
    EXPECT_TRUE(bytes.contains("\x8d\x72")); // 荒 in code page 932
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    // Three lines give three line ends: the last line gets one as well, and reading must not turn
    // it into an empty fourth line.
    EXPECT_EQ(bytes.count("\r\n"), 3);

    EXPECT_EQ(readTextLines(path), lines);
}

struct ReadCase {
    const char *name;
    QString text;
    QStringList lines;
};

void PrintTo(const ReadCase &c, std::ostream *os) { *os << c.name; }

class ReadTextLines : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadTextLines, ReadsCodePage932BytesByTheLineRule)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("prog.nc"));
    // Goes around writeTextLines, which would put its own line ends in place of those the case is
    // about.
    putBytes(path, encodeCp932(GetParam().text));
    EXPECT_EQ(readTextLines(path), GetParam().lines);
}

// The LF in the first case stays inside its line because the text has CRs; the second case has
// none, so there each LF ends a line.
const ReadCase readCases[] = {
    {"Mixed", QStringLiteral("O0001\r\n外径\rG0X1.\nZ2."),
     {QStringLiteral("O0001"), QStringLiteral("外径"), QStringLiteral("G0X1.\nZ2.")}},
    {"WrittenByLinuxTools", QStringLiteral("O0001\n外径\nG0X1.\n"),
     {QStringLiteral("O0001"), QStringLiteral("外径"), QStringLiteral("G0X1.")}},
    {"LfCrLineEnds", QStringLiteral("O0001\n\r外径\n\rG0X1.\n\r"),
     {QStringLiteral("O0001"), QStringLiteral("外径"), QStringLiteral("G0X1.")}},
    {"Empty", QString(), {}},
};

INSTANTIATE_TEST_SUITE_P(Files, ReadTextLines, ::testing::ValuesIn(readCases),
                         [](const ::testing::TestParamInfo<ReadCase> &info) { return std::string(info.param.name); });

// What readTextLines raises for each kind of path; a device or a FIFO is never
// opened (reading /dev/zero would never end, opening a FIFO waits for a writer).
struct RefusedRead {
    const char *name;
    // Creates the entry in the given folder, where the case needs one, and returns the path to
    // read.
    std::function<QString(const QDir &)> make;
    RunError::Number number;
};

void PrintTo(const RefusedRead &c, std::ostream *os) { *os << c.name; }

class RefusedReads : public ::testing::TestWithParam<RefusedRead> {};

TEST_P(RefusedReads, RaiseARunErrorWithoutOpening)
{
    QTemporaryDir dir;
    const QString path = GetParam().make(QDir(dir.path()));
    EXPECT_EQ(raised([&] { readTextLines(path); }), GetParam().number);
}

const RefusedRead refusedReads[] = {
    {"Missing", [](const QDir &d) { return d.filePath(QStringLiteral("none.nc")); }, RunError::FileNotFound},
    {"EmptyPath", [](const QDir &) { return QString(); }, RunError::FileNotFound},
    {"DanglingLink",
     [](const QDir &d) {
         // The link itself exists, but its target does not, and it is the target that counts.
         const QString link = d.filePath(QStringLiteral("link.nc"));
         QFile::link(d.filePath(QStringLiteral("gone.nc")), link);
         return link;
     },
     RunError::FileNotFound},
    {"Folder",
     [](const QDir &d) {
         d.mkdir(QStringLiteral("sub.nc"));
         return d.filePath(QStringLiteral("sub.nc"));
     },
     RunError::PathFileAccessError},
    {"Fifo",
     [](const QDir &d) {
         // Nothing ever writes to this FIFO, so a read that opened it would hang the test instead
         // of failing it.
         const QString fifo = d.filePath(QStringLiteral("fifo.nc"));
         ::mkfifo(QFile::encodeName(fifo).constData(), 0644);
         return fifo;
     },
     RunError::PathFileAccessError},
    {"DevZero", [](const QDir &) { return QStringLiteral("/dev/zero"); }, RunError::PathFileAccessError},
    {"DevNull", [](const QDir &) { return QStringLiteral("/dev/null"); }, RunError::PathFileAccessError},
    {"LinkToDevZero",
     [](const QDir &d) {
         // The kind of entry is judged after following the link, so a link is no way round the
         // refusal of devices.
         const QString link = d.filePath(QStringLiteral("zero.nc"));
         QFile::link(QStringLiteral("/dev/zero"), link);
         return link;
     },
     RunError::PathFileAccessError},
};

INSTANTIATE_TEST_SUITE_P(Paths, RefusedReads, ::testing::ValuesIn(refusedReads),
                         [](const ::testing::TestParamInfo<RefusedRead> &info) { return std::string(info.param.name); });

TEST(TextFile, ReadsThroughALinkToAFile)
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("prog.nc"));
    putBytes(target, "O1\r\nM30\r\n");
    const QString link = dir.filePath(QStringLiteral("link.nc"));
    ASSERT_TRUE(QFile::link(target, link));
    EXPECT_EQ(readTextLines(link), (QStringList{QStringLiteral("O1"), QStringLiteral("M30")}));
}

// What writeTextLines raises for each kind of path; whatever was there stays as it was.
struct RefusedWrite {
    const char *name;
    std::function<QString(const QDir &)> make;
    RunError::Number number;
};

void PrintTo(const RefusedWrite &c, std::ostream *os) { *os << c.name; }

class RefusedWrites : public ::testing::TestWithParam<RefusedWrite> {};

TEST_P(RefusedWrites, RaiseARunErrorAndLeaveTheEntryAsItWas)
{
    QTemporaryDir dir;
    const QDir d(dir.path());
    const QString path = GetParam().make(d);
    // QDir::System is needed for the FIFO and for links that lead nowhere; without it the listing
    // would leave them out and their loss would go unnoticed.
    const QStringList before = d.entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    const QFileInfo info(path);
    // Keeps bytesOf away from the FIFO, where opening would wait for a writer, and from folders
    // and missing entries, which have no bytes to compare.
    const bool wasFile = info.isFile();
    const QByteArray bytes = wasFile ? bytesOf(path) : QByteArray();

    EXPECT_EQ(raised([&] { writeTextLines(path, {QStringLiteral("new")}); }), GetParam().number);

    EXPECT_EQ(d.entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot), before);
    if (wasFile) {
        EXPECT_EQ(bytesOf(path), bytes);
    }
}

const RefusedWrite refusedWrites[] = {
    {"MissingFolder", [](const QDir &d) { return d.filePath(QStringLiteral("no/such/folder/x.nc")); },
     RunError::PathNotFound},
    {"FolderInTheWay", [](const QDir &d) {
         d.mkdir(QStringLiteral("sub.nc"));
         return d.filePath(QStringLiteral("sub.nc"));
     },
     RunError::PathFileAccessError},
    {"Fifo", [](const QDir &d) {
         const QString fifo = d.filePath(QStringLiteral("fifo.nc"));
         ::mkfifo(QFile::encodeName(fifo).constData(), 0644);
         return fifo;
     },
     RunError::PathFileAccessError},
    // Refused even for root, who could open it: the owner write bit decides.
    {"ReadOnlyFile", [](const QDir &d) {
         const QString file = d.filePath(QStringLiteral("ro.nc"));
         putBytes(file, "O1\r\n");
         QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
         return file;
     },
     RunError::PermissionDenied},
    // A chain of links that never ends names no file to write.
    {"LinkLoop", [](const QDir &d) {
         const QString first = d.filePath(QStringLiteral("a.nc"));
         ::symlink("b.nc", QFile::encodeName(first).constData());
         ::symlink("a.nc", QFile::encodeName(d.filePath(QStringLiteral("b.nc"))).constData());
         return first;
     },
     RunError::PermissionDenied},
    // The name is refused only where the written file takes its place.
    {"NameTooLong", [](const QDir &d) { return d.filePath(QString(300, u'N') + QStringLiteral(".nc")); },
     RunError::PermissionDenied},
};

INSTANTIATE_TEST_SUITE_P(Paths, RefusedWrites, ::testing::ValuesIn(refusedWrites),
                         [](const ::testing::TestParamInfo<RefusedWrite> &info) { return std::string(info.param.name); });

TEST(TextFile, WritingReplacesTheFileKeepingItsModeAndLeavesNoOtherFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("prog.nc"));
    // Longer than the new text, so old bytes left after it would show in the comparison.
    putBytes(path, "old line\r\nold line\r\nold line\r\n");
    const auto mode = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
    ASSERT_TRUE(QFile::setPermissions(path, mode));

    writeTextLines(path, {QStringLiteral("new")});

    EXPECT_EQ(bytesOf(path), QByteArray("new\r\n"));
    // QFile::permissions also reports what the current user may do, in separate bits that were not
    // set here. The mask leaves the nine bits for owner, group and others, so that they can be
    // compared with the mode.
    const QFileDevice::Permissions modeBits = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
        | QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther
        | QFileDevice::WriteOther | QFileDevice::ExeOther;
    EXPECT_EQ(QFile::permissions(path) & modeBits, mode);
    // Hidden entries are listed as well, so a leftover temporary file whose name begins with a dot
    // would be found.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("prog.nc")});
}

// A write that fails (here: at the file-size limit, as on a full disk) is reported
// and leaves the old file whole, with no temporary file beside it.
struct FailedWrite {
    const char *name;
    int lines;
    rlim_t limit;
};

void PrintTo(const FailedWrite &c, std::ostream *os) { *os << c.name; }

class FailedWrites : public ::testing::TestWithParam<FailedWrite> {};

TEST_P(FailedWrites, LeaveTheOldFileWhole)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("prog.nc"));
    const QByteArray old = "O0001\r\nG0X1.\r\nM30\r\n";
    // Must come before the limit is set, which would stop this write too.
    putBytes(path, old);
    // A line has 21 characters and its CR LF, 23 bytes in all: 5000 lines make 115000 bytes and
    // pass the limit of 4096 on the way, while 3 lines make 69 bytes against a limit of 0.
    const QStringList lines(GetParam().lines, QStringLiteral("G01X123.456Z-78.9F0.2"));

    std::optional<RunError> error;
    {
        // Lives only in this block, so that the checks below, and whatever the test program
        // writes, run without the limit. The error is declared outside to outlast it.
        const FileSizeLimit limit(GetParam().limit);
        try {
            writeTextLines(path, lines);
        } catch (const RunError &e) {
            error = e;
        }
    }

    ASSERT_TRUE(error);
    EXPECT_EQ(error->number(), RunError::PermissionDenied);
    // The system's own error goes with it, for the message.
    EXPECT_EQ(error->systemError(), EFBIG);
    EXPECT_EQ(bytesOf(path), old);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("prog.nc")});
}

// A save through a symbolic link writes the file the link names and leaves the link
// a link.
TEST(WriteTextLines, ThroughALinkWritesTheFileItNamesAndKeepsTheLink)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("shared")));
    const QString target = dir.filePath(QStringLiteral("shared/O1234.nc"));
    putBytes(target, "old\r\n");
    const QString link = dir.filePath(QStringLiteral("LINK.nc"));
    // The link holds a relative path, which counts from the link's own folder and not from the
    // working directory of the process; a save that resolved it wrongly would miss the target.
    ASSERT_TRUE(QFile::link(QStringLiteral("shared/O1234.nc"), link));
    writeTextLines(link, {QStringLiteral("new")});
    // Had the save put a plain file in the link's place, the link target would be empty here.
    EXPECT_EQ(QFileInfo(link).symLinkTarget(), target);
    EXPECT_EQ(bytesOf(target), "new\r\n");
    // Looks in the folder of the target, not of the link, for anything the save left beside the
    // file.
    EXPECT_EQ(QDir(dir.filePath(QStringLiteral("shared"))).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("O1234.nc")});
}

// A short text is held back until the save is committed: the write fails only there.
const FailedWrite failedWrites[] = {
    {"HalfWay", 5000, 4096},
    {"AtTheFinalFlush", 3, 0},
};

INSTANTIATE_TEST_SUITE_P(Limits, FailedWrites, ::testing::ValuesIn(failedWrites),
                         [](const ::testing::TestParamInfo<FailedWrite> &info) { return std::string(info.param.name); });

}
