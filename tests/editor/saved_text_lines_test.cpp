#include "editor/program_text_file.h"

#include "qstring_printer.h"
#include "platform/files/text_file.h"

#include <gtest/gtest.h>

namespace {

QByteArray written(const QStringList &lines)
{
    QByteArray bytes;
    for (const QString &line : lines)
        bytes += encodeCp932(line) + "\r\n";
    return bytes;
}

// The edit view's text of a file as it reads: its lines, each with CR LF.
QString readBack(const QByteArray &bytes)
{
    QString text;
    for (const QString &line : splitLines(decodeCp932(bytes)))
        text += line + QStringLiteral("\r\n");
    return text;
}

// A text gets the two closing line ends unless it ends with two already; a text
// read back from what was written is then written as the same bytes.
TEST(SavedTextLinesTest, TheClosingLineEndsComeOnceAndTheNextSaveWritesTheSameBytes)
{
    const struct {
        QString text;
        QByteArray bytes;
    } cases[] = {
        {QStringLiteral("O1\r\nM30"), "O1\r\nM30\r\n\r\n"},
        {QStringLiteral("O1\r\nM30\r\n"), "O1\r\nM30\r\n\r\n\r\n"},
        {QStringLiteral("O1\r\nM30\r\n\r\n"), "O1\r\nM30\r\n\r\n"},
        {QString(), "\r\n\r\n"},
        {QStringLiteral("\r\n"), "\r\n\r\n\r\n"},
    };
    for (const auto &c : cases) {
        const QByteArray first = written(savedTextLines(c.text));
        EXPECT_EQ(first, c.bytes) << c.text.toStdString();
        EXPECT_EQ(written(savedTextLines(readBack(first))), first) << c.text.toStdString();
    }
}

} // namespace
