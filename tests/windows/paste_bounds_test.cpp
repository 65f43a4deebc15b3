#include "paste_fixture.h"

#include "editor/program_buffer.h"

#include <QTextBlock>

// A paste into a text box of the editor windows that would make a line longer than
// a file's line may be, or more lines than a saved file gives back whole, leaves
// the box as it was and says why; one within those bounds is taken whole.

namespace {

const QString lineTooLong = QStringLiteral("%1 文字を超える行は貼り付けられません").arg(ProgramBuffer::maxLineLength);
const QString tooManyLines =
    QStringLiteral("貼り付けると %1 行を超えるため、貼り付けられません").arg(ProgramBuffer::maxLinesEdited);

class PasteBoundsTest : public PasteFixture {
protected:
    // `count` short lines, each ended by a break.
    static QString lines(int count) { return QStringLiteral("G0X1.\r\n").repeated(count); }
};

TEST_F(PasteBoundsTest, RefusesWhatWouldBreakTheBoundsAndTakesTheRest)
{
    Frm編集 &window = open(programs(3));
    for (const Box &b : boxes(window)) {
        QPlainTextEdit &box = b.shown();
        ASSERT_TRUE(box.isVisible()) << b.name;
        // The click puts the insertion point at the start of the first line, whose
        // characters then follow the last pasted line.
        QTest::mouseClick(box.viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        const int firstLine = int(box.document()->firstBlock().length()) - 1;
        const int free = ProgramBuffer::maxLinesEdited - box.document()->blockCount();
        const struct {
            const char *what;
            QString text;
            QString refusal; // empty: taken
        } cases[] = {
            {"one line of 2 MB", QString(2'000'000, u'X'), lineTooLong},
            {"a line just past the bound with the line it joins",
             QStringLiteral("G1\r\n") + QString(ProgramBuffer::maxLineLength - firstLine + 1, u'X'), lineTooLong},
            {"30,000 lines", lines(30'000), tooManyLines},
            {"one line more than the box has room for", lines(free + 1), tooManyLines},
            {"a line up to the bound with the line it joins",
             QStringLiteral("G1\r\n") + QString(ProgramBuffer::maxLineLength - firstLine, u'X'), {}},
            {"as many lines as the box has room for", lines(free), {}},
        };
        for (const auto &c : cases) {
            const QString before = box.toPlainText();
            const qsizetype messages = prompts.messages().size();
            paste(box, textSource(c.text));
            if (c.refusal.isEmpty()) {
                EXPECT_NE(box.toPlainText(), before) << b.name << ": " << c.what;
                EXPECT_EQ(prompts.messages().size(), messages) << b.name << ": " << c.what;
                key(&box, Qt::Key_Z, Qt::ControlModifier);
            } else {
                EXPECT_EQ(box.toPlainText(), before) << b.name << ": " << c.what;
                EXPECT_EQ(prompts.messages().mid(messages), QStringList{c.refusal}) << b.name << ": " << c.what;
            }
        }
    }
}

} // namespace
