/*
 * Checks that file names which are not valid UTF-8 survive the way from raw bytes to QString and
 * back, and that files can be read and written under them. fileNameText turns bytes into the text
 * a path is built from, nativeFileName must return the same bytes, and readableFileName gives the
 * form for display. The tests that touch the disk create and inspect files through byte-based
 * helpers, so the functions under test do not vouch for themselves.
 */
#include "byte_names.h"
#include "qstring_printer.h"
#include "stack_growth_limit.h"

#include "platform/files/file_names.h"
#include "runtime/run_error.h"
#include "platform/files/text_file.h"

#include <QTemporaryDir>

#include <filesystem>

#include <gtest/gtest.h>

namespace {

// The katakana encode as 83 65, 83 58 and 83 67; a byte 83 cannot start a UTF-8 character, so this
// name is not valid UTF-8.
const QByteArray windowsName = encodeCp932(QStringLiteral("Oテスト.rv4"));

// A name, alone and as the last part of a path under a UTF-8 folder, gives back its
// bytes and shows as the user reads it.
TEST(FileNames, KeepTheirBytesAndShowCodePage932NamesDecoded)
{
    const struct {
        const char *case_;
        QByteArray bytes;
        QString shown;
    } cases[] = {
        {"Ascii", "O1234.rv4", QStringLiteral("O1234.rv4")},
        {"Utf8", QStringLiteral("Oテスト.rv4").toUtf8(), QStringLiteral("Oテスト.rv4")},
        {"CodePage932", windowsName, QStringLiteral("Oテスト.rv4")},
        {"HalfWidthKana", encodeCp932(QStringLiteral("ｶﾞｲﾄﾞ.txt")), QStringLiteral("ｶﾞｲﾄﾞ.txt")},
        {"LoneLeadByte", "O\x83.rv4", QStringLiteral("O") + QChar(0xDC83) + QStringLiteral(".rv4")},
        {"Emoji", "O1\xf0\x9f\x93\x81.rv4", QStringLiteral(u"O1\U0001F4C1.rv4")},
        {"EmojiWhoseHalfIsALeadByte", "O1\xf0\x9f\x92\x81.rv4", QStringLiteral(u"O1\U0001F481.rv4")},
        {"ByteOrderMark", "\xef\xbb\xbfO7.rv4", QStringLiteral(u"\xfeffO7.rv4")},
    };
    const QString folder = QStringLiteral("/data/加工");
    for (const auto &c : cases) {
        const QString name = fileNameText(c.bytes);
        EXPECT_EQ(nativeFileName(name), c.bytes) << c.case_;
        EXPECT_EQ(readableFileName(name), c.shown) << c.case_;
        // The folder is UTF-8 while the name may be code page 932, so no single encoding fits the
        // whole path.
        EXPECT_EQ(nativeFileName(folder + u'/' + name), folder.toUtf8() + '/' + c.bytes) << c.case_;
        EXPECT_EQ(readableFileName(folder + u'/' + name), folder + u'/' + c.shown) << c.case_;
        EXPECT_EQ(readableFileName(fileNameText(folder.toUtf8() + '/' + c.bytes)), folder + u'/' + c.shown) << c.case_;
    }
}

// Reading and writing name the file by its bytes; a write replaces it whole, keeps
// its mode and leaves nothing else beside it.
TEST(FileNames, AFileNamedInCodePage932BytesIsReadAndWrittenByThem)
{
    QTemporaryDir dir;
    ASSERT_TRUE(writeByteNamed(dir.path(), windowsName, "O1\r\nM30\r\n", QDateTime::currentDateTime()));
    const QByteArray native = bytePath(dir.path(), windowsName);
    // A mode that a newly created file would not normally get, so a write that loses the old mode
    // shows.
    ASSERT_EQ(::chmod(native.constData(), 0640), 0);
    const QString path = dir.path() + u'/' + fileNameText(windowsName);

    EXPECT_EQ(readTextLines(path), (QStringList{QStringLiteral("O1"), QStringLiteral("M30")}));
    writeTextLines(path, {QStringLiteral("O2"), QStringLiteral("G0")});

    EXPECT_EQ(readByteNamed(dir.path(), windowsName), QByteArray("O2\r\nG0\r\n"));
    struct stat status;
    ASSERT_EQ(::stat(native.constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0640u);
    EXPECT_EQ(entryNames(dir.path()), std::vector<QByteArray>{windowsName});
}

TEST(FileNames, AReadOnlyFileNamedInCodePage932BytesIsNotWritten)
{
    QTemporaryDir dir;
    ASSERT_TRUE(writeByteNamed(dir.path(), windowsName, "O1\r\n", QDateTime::currentDateTime()));
    ASSERT_EQ(::chmod(bytePath(dir.path(), windowsName).constData(), 0444), 0);
    // Stays empty when nothing is thrown, so a write that wrongly succeeds fails the comparison
    // below.
    std::optional<int> number;
    try {
        writeTextLines(dir.path() + u'/' + fileNameText(windowsName), {QStringLiteral("new")});
    } catch (const RunError &e) {
        number = e.number();
    }
    EXPECT_EQ(number, RunError::PermissionDenied);
    EXPECT_EQ(readByteNamed(dir.path(), windowsName), QByteArray("O1\r\n"));
    // On POSIX a file's own mode does not stop another file from being renamed over it, so the
    // folder and the contents are checked as well as the error.
    EXPECT_EQ(entryNames(dir.path()), std::vector<QByteArray>{windowsName});
}


// A name or folder holding bytes that code page 932 cannot read is written by
// those bytes, whole, with nothing left beside it.
TEST(FileNames, ANameCodePage932CannotReadIsWrittenByItsBytes)
{
    const QByteArray paths[] = {"O\x80.rv4", "O\xfd\x83.rv4", "\x80\xff/O1.rv4", "\xa0/O\x85\x40.rv4"};
    for (const QByteArray &inDir : paths) {
        QTemporaryDir dir;
        // -1 when the path has no folder part; the entry count below then clamps it to 0 and looks
        // in the temporary folder itself.
        const qsizetype slash = inDir.lastIndexOf('/');
        if (slash > 0) {
            ASSERT_TRUE(makeByteFolder(dir.path(), inDir.left(slash)));
        }
        {
            // Lives for this one write, so the checks after the block run without it.
            const StackGrowthLimit recursionEndsAtOnce(256 * 1024);
            writeTextLines(dir.path() + u'/' + fileNameText(inDir), {QStringLiteral("O2")});
        }
        EXPECT_EQ(readByteNamed(dir.path(), inDir), QByteArray("O2\r\n")) << inDir.toHex().constData();
        EXPECT_EQ(entryNames(bytePath(dir.path(), inDir.left(std::max<qsizetype>(slash, 0)))).size(), 1u)
            << inDir.toHex().constData();
        // Removes by native bytes, so entries whose names are not valid UTF-8 go too, before
        // QTemporaryDir does its own cleanup.
        std::filesystem::remove_all(dir.path().toStdString());
    }
}

}
