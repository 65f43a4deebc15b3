#include "byte_names.h"
#include "qstring_printer.h"

#include "runtime/file_names.h"
#include "runtime/run_error.h"
#include "runtime/text_file.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <dirent.h>

namespace {

const QByteArray windowsName = encodeCp932(QStringLiteral("Oテスト.rv4"));

// The names in a folder as the system keeps them, "." and ".." left out.
std::vector<QByteArray> entriesOf(const QString &folder)
{
    std::vector<QByteArray> names;
    DIR *dir = ::opendir(folder.toUtf8().constData());
    if (!dir)
        return names;
    while (const dirent *entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (name != "." && name != "..")
            names.push_back(name);
    }
    ::closedir(dir);
    return names;
}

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
    };
    const QString folder = QStringLiteral("/data/加工");
    for (const auto &c : cases) {
        const QString name = fileNameText(c.bytes);
        EXPECT_EQ(nativeFileName(name), c.bytes) << c.case_;
        EXPECT_EQ(readableFileName(name), c.shown) << c.case_;
        EXPECT_EQ(nativeFileName(folder + u'/' + name), folder.toUtf8() + '/' + c.bytes) << c.case_;
        EXPECT_EQ(readableFileName(folder + u'/' + name), folder + u'/' + c.shown) << c.case_;
    }
}

// Reading and writing name the file by its bytes; a write replaces it whole, keeps
// its mode and leaves nothing else beside it.
TEST(FileNames, AFileNamedInCodePage932BytesIsReadAndWrittenByThem)
{
    QTemporaryDir dir;
    ASSERT_TRUE(writeByteNamed(dir.path(), windowsName, "O1\r\nM30\r\n", QDateTime::currentDateTime()));
    const QByteArray native = bytePath(dir.path(), windowsName);
    ASSERT_EQ(::chmod(native.constData(), 0640), 0);
    const QString path = dir.path() + u'/' + fileNameText(windowsName);

    EXPECT_EQ(readTextLines(path), (QStringList{QStringLiteral("O1"), QStringLiteral("M30")}));
    writeTextLines(path, {QStringLiteral("O2"), QStringLiteral("G0")});

    EXPECT_EQ(readByteNamed(dir.path(), windowsName), QByteArray("O2\r\nG0\r\n"));
    struct stat status;
    ASSERT_EQ(::stat(native.constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0640u);
    EXPECT_EQ(entriesOf(dir.path()), std::vector<QByteArray>{windowsName});
}

TEST(FileNames, AReadOnlyFileNamedInCodePage932BytesIsNotWritten)
{
    QTemporaryDir dir;
    ASSERT_TRUE(writeByteNamed(dir.path(), windowsName, "O1\r\n", QDateTime::currentDateTime()));
    ASSERT_EQ(::chmod(bytePath(dir.path(), windowsName).constData(), 0444), 0);
    std::optional<int> number;
    try {
        writeTextLines(dir.path() + u'/' + fileNameText(windowsName), {QStringLiteral("new")});
    } catch (const RunError &e) {
        number = e.number();
    }
    EXPECT_EQ(number, RunError::PermissionDenied);
    EXPECT_EQ(readByteNamed(dir.path(), windowsName), QByteArray("O1\r\n"));
    EXPECT_EQ(entriesOf(dir.path()), std::vector<QByteArray>{windowsName});
}

}
