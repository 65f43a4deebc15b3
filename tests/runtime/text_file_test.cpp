#include "runtime/run_error.h"
#include "runtime/text_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(TextFile, LineEndsAtCrOrCrLfAndALoneLfStaysInTheLine)
{
    const QString text = QStringLiteral("O0001\r\nG00X1.\rA\nB\r\n\r\nlast");
    const QStringList expected = {QStringLiteral("O0001"), QStringLiteral("G00X1."), QStringLiteral("A\nB"),
                                  QString(), QStringLiteral("last")};
    EXPECT_EQ(splitLines(text), expected);
    EXPECT_EQ(splitLines(QStringLiteral("a\r\n")), QStringList{QStringLiteral("a")});
    EXPECT_TRUE(splitLines(QString()).isEmpty());
}

TEST(TextFile, RoundTripsJapaneseTextInCodePage932)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("prog.rv4"));
    const QStringList lines = {QStringLiteral("O1234(荒加工 外径)"), QStringLiteral("G01X10.Z-5."),
                               QStringLiteral("(変数#100は未定義です)")};
    writeTextLines(path, lines);

    QFile raw(path);
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    const QByteArray bytes = raw.readAll();
    EXPECT_TRUE(bytes.contains("\x8d\x72")); // 荒 in code page 932
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    EXPECT_EQ(bytes.count("\r\n"), 3);

    EXPECT_EQ(readTextLines(path), lines);
}

TEST(TextFile, ReadsBothLineEndsFromBytes)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("mixed.nc"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(encodeCp932(QStringLiteral("O0001\r\n外径\rG0X1.\nZ2.")));
    f.close();
    const QStringList expected = {QStringLiteral("O0001"), QStringLiteral("外径"), QStringLiteral("G0X1.\nZ2.")};
    EXPECT_EQ(readTextLines(path), expected);
}

TEST(TextFile, MissingFilesRaiseRunErrors)
{
    QTemporaryDir dir;
    try {
        readTextLines(dir.filePath(QStringLiteral("none.nc")));
        FAIL();
    } catch (const RunError &e) {
        EXPECT_EQ(e.number(), RunError::FileNotFound);
    }
    try {
        writeTextLines(dir.filePath(QStringLiteral("no/such/folder/x.nc")), {});
        FAIL();
    } catch (const RunError &e) {
        EXPECT_EQ(e.number(), RunError::PathNotFound);
    }
}

}
