#include "desktop_user.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

// Places in Qt's print dialog once its options are shown: the page range's button
// and its first page box, which the last page box follows (its place depends on
// the boxes' widths, which the page count sets).
const QPoint pageRange{38, 238};
const QPoint firstPage{150, 238};

// One program of 400 blocks: more than three pages.
QByteArray longProgram()
{
    QByteArray text = "O0001\r\n";
    for (int block = 1; block <= 400; ++block)
        text += "G1X" + QByteArray::number(block) + ".Z-" + QByteArray::number(block) + ".F0.2\r\n";
    return text + "M30\r\n";
}

// The page dictionaries of a PDF Qt wrote; it keeps them uncompressed.
qsizetype pagesOf(const QByteArray &pdf) { return pdf.count("/Type /Page") - pdf.count("/Type /Pages"); }

// Types a number over what the focused spin box of the dialog holds.
void enter(DesktopUser &user, const QString &number)
{
    user.key(QStringLiteral("ctrl+a"));
    user.type(number);
}

// The long program in the edit view, Ctrl+P, and in the print dialog the PDF file's
// name (出力ファイル名), オプション, 先頭のページ 2 to 末尾のページ 3, 印刷: the PDF
// holds those two pages only, and no box is shown.
TEST(PrintRangeAtTheDesktop, PrintsOnlyThePagesChosenInThePrintDialog)
{
    DesktopUser user(longProgram());
    user.openTheFile();
    user.clickEditor(at::listEditView);
    user.newPrompts();
    const QString pdf = QDir(user.program.folder()).filePath(QStringLiteral("range.pdf"));

    user.key(QStringLiteral("ctrl+p"));
    const QString dialog = user.waitForActive(QStringLiteral("^印刷$"));
    ASSERT_FALSE(dialog.isEmpty());
    user.keys({QStringLiteral("alt+f"), QStringLiteral("ctrl+a")});
    user.type(pdf);
    const int closedHeight = user.size(dialog).height();
    user.key(QStringLiteral("alt+o"));
    ASSERT_TRUE(pollUntil([&] { return user.size(dialog).height() > closedHeight; }));
    user.click(dialog, pageRange);
    user.click(dialog, firstPage);
    enter(user, QStringLiteral("2"));
    user.key(QStringLiteral("Tab"));
    enter(user, QStringLiteral("3"));
    user.key(QStringLiteral("alt+p"));
    ASSERT_TRUE(user.waitForGone(dialog));

    ASSERT_TRUE(pollUntil([&] { return user.program.read(pdf).contains("%%EOF"); }));
    EXPECT_EQ(pagesOf(user.program.read(pdf)), 2);
    EXPECT_TRUE(user.newPrompts().isEmpty());
}

} // namespace
