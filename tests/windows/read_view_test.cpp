/*
 * Checks the text that opening a program file puts into `RichTextBox1`, and what the page buttons
 * in `Command1` and typed keys do to it. Tests build small files as raw bytes, or long ones with
 * `filler`, so that programs fall on chosen line indexes. The expected text is put together from
 * `separatorLine`, whose numbers start at 1 while the button indexes start at 0. The later tests
 * cover typed text, the save menu item and the modified state of the edit view.
 */
#include "editor_fixture.h"

#include "editor/page_texts.h"

namespace {

class ReadViewTest : public EditorFixture {
protected:
    // The final line gets a CRLF too, so a list ending in an empty string stands for text ending
    // in one empty line: {"M30", ""} gives "M30\r\n\r\n".
    static QString lines(const QStringList &list) { return list.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"); }
    // Numbering starts at 0, so filler(890) ends with G01Z-889, the line that the page end cases
    // look for.
    static QByteArray filler(int count)
    {
        QByteArray text;
        for (int i = 0; i < count; ++i)
            text += "G01Z-" + QByteArray::number(i) + "\r\n";
        return text;
    }
};

// One empty line stands before the first separator, but four between a program's last line and the
// next separator.
TEST_F(ReadViewTest, ThreeProgramsOnAPageAreSeparatedAndEndWithOneEmptyLine)
{
    Frm編集 &window = open("%\r\nO0001\r\nG0X1\r\nO0002\r\nG0X2\r\nO0003\r\nM30\r\n");
    const QString empty;
    EXPECT_EQ(window.RichTextBox1->Text(),
              lines({"%", empty, separatorLine(1), "O0001", "G0X1", empty, empty, empty, empty, separatorLine(2),
                     "O0002", "G0X2", empty, empty, empty, empty, separatorLine(3), "O0003", "M30", empty}));
}

TEST_F(ReadViewTest, ATitleCommentInsideAPageGetsNoSeparatorAndAClosingCommentDropsOnlyTheEmptyEnd)
{
    Frm編集 &window = open("O0001\r\n(TITLE2)\r\nO0002\r\n(END)\r\n");
    const QString empty;
    EXPECT_EQ(window.RichTextBox1->Text(),
              lines({empty, separatorLine(1), "O0001", "(TITLE2)", "O0002", "(END)"}));
}

// A tail put at the end of program 1 and the text expected just before the separator of program 2.
struct PageEndCase {
    const char *name;
    QByteArray tail;     // the last lines of program 1, before program 2 starts
    QString pageZeroEnd; // how page 0 ends
};

class PageEndTest : public ReadViewTest, public testing::WithParamInterface<PageEndCase> {};

// Program 2 runs over the line index 1,000, so page 0 ends with program 1's last line.
TEST_P(PageEndTest, APageKeepsItsLastLineUnlessItIsEmpty)
{
    const PageEndCase &c = GetParam();
    Frm編集 &window = open("O0001\r\n" + filler(890) + c.tail + "O0002\r\n" + filler(300));
    ASSERT_EQ(window.Command1[1]->Caption(), QStringLiteral(" 2"));
    const QString text = window.RichTextBox1->Text();
    // The CRLF searched for ends the empty line above the separator, so the text left of it ends
    // with the CRLF of the last line kept.
    const qsizetype second = text.indexOf(QStringLiteral("\r\n") + separatorLine(2));
    // With -1, left() would return the whole text and the next check would look at the wrong end.
    ASSERT_GT(second, 0);
    EXPECT_TRUE(text.left(second).endsWith(c.pageZeroEnd)) << text.mid(second - 40, 40).toStdString();
}

// Each tail has exactly two lines, which keeps O0002 at index 893. In the last case a kept empty
// line would make the text end with "(C)\r\n\r\n" and fail.
INSTANTIATE_TEST_SUITE_P(
    Pages, PageEndTest,
    testing::Values(PageEndCase{"TitleCommentStays", "M30\r\n(TITLE2)\r\n", QStringLiteral("M30\r\n(TITLE2)\r\n")},
                    PageEndCase{"RealLastLineAfterAComment", "(C)\r\nM30\r\n", QStringLiteral("(C)\r\nM30\r\n")},
                    PageEndCase{"EmptyLastLineAfterAComment", "(C)\r\n\r\n", QStringLiteral("G01Z-889\r\n(C)\r\n")}),
    [](const testing::TestParamInfo<PageEndCase> &info) { return std::string(info.param.name); });

TEST_F(ReadViewTest, AProgramOverAHiddenButtonKeepsTheWholeFileOnPageZero)
{
    Frm編集 &window = open("O0001\r\n" + filler(2598) + "O0002\r\n" + filler(900));
    EXPECT_EQ(window.Command1[0]->Caption(), QStringLiteral(" 1"));
    EXPECT_TRUE(window.Command1[1]->isHidden());
    EXPECT_EQ(window.Command1[2]->Caption(), QStringLiteral(" 1"));
    EXPECT_EQ(window.Command1[3]->Caption(), QStringLiteral(" 2"));
    const QString text = window.RichTextBox1->Text();
    EXPECT_TRUE(text.contains(separatorLine(2) + QStringLiteral("\r\nO0002\r\n")));
    EXPECT_TRUE(text.endsWith(QStringLiteral("G01Z-899\r\n\r\n")));
    // Both programs are already in the text, so this click must not replace it.
    QTest::mouseClick(window.Command1[3], Qt::LeftButton);
    settle();
    EXPECT_EQ(window.RichTextBox1->Text(), text);
}

TEST_F(ReadViewTest, FifteenPagesEachPositionTheReadViewAtTheirProgramAndKeepTheSelection)
{
    Frm編集 &window = open(programs(15, 997));
    for (int i = 0; i < 15; ++i)
        ASSERT_FALSE(window.Command1[i]->isHidden()) << i;
    EXPECT_TRUE(window.Command1[15]->isHidden());
    // Program 5 is selected first, so that a click that changed the selection would show in `p`.
    window.fileload(5);
    const QString text = window.RichTextBox1->Text();
    for (int page : {14, 3, 0}) {
        QTest::mouseClick(window.Command1[page], Qt::LeftButton);
        settle();
        const qsizetype separator = text.indexOf(separatorLine(page + 1));
        // The caret may be anywhere in the separator line of the clicked page's program, from its
        // first character up to but not including its end.
        EXPECT_GE(window.RichTextBox1->SelStart(), separator) << page;
        EXPECT_LT(window.RichTextBox1->SelStart(), separator + separatorLine(page + 1).size()) << page;
        EXPECT_EQ(window.p, 5) << page;
        EXPECT_EQ(window.Command1[page]->BackColor(), colours::yellow);
    }
    EXPECT_EQ(window.RichTextBox1->Text(), text);
}

TEST_F(ReadViewTest, TextTypedIntoTheReadViewSurvivesAPageClickAndOffersItsSave)
{
    Frm編集 &window = open(programs(3));
    EXPECT_FALSE(window.読出し画面保存->isEnabled());
    window.RichTextBox1->setFocus();
    window.RichTextBox1->setSelStart(0);
    QTest::keyClicks(window.RichTextBox1, QStringLiteral("X"));
    settle();
    // A page click that filled the read view again from the file would lose the X.
    QTest::mouseClick(window.Command1[0], Qt::LeftButton);
    settle();
    EXPECT_TRUE(window.RichTextBox1->Text().startsWith(QStringLiteral("X")));
    EXPECT_EQ(window.RichTextBox1->Tag.get(), QStringLiteral("1"));
    EXPECT_TRUE(window.読出し画面保存->isEnabled());
}

// Before any file is read there is no read view to save: the menu item is
// disabled, Ctrl+R asks nothing and nothing is written, whatever the user would
// answer.
TEST_F(ReadViewTest, WithoutAFileReadTheReadViewSaveDoesNothing)
{
    start();
    handOver(QString(), QString());
    Frm編集 &window = editor();
    ASSERT_EQ(window.fname, QString());
    EXPECT_FALSE(window.読出し画面保存->isEnabled());
    // The answers are prepared so that a question or dialog opened by mistake would go through and
    // write the copy, which the checks below would find.
    prompts.answerInput(QStringLiteral("y"));
    const QString copy = home.filePath(QStringLiteral("copy.rv4"));
    dialogs.answer(copy);
    for (QWidget *target : {static_cast<QWidget *>(window.RichTextBox2), static_cast<QWidget *>(window.RichTextBox1)})
        key(target, Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(prompts.log(), QStringList());
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_FALSE(QFile::exists(copy));
    EXPECT_FALSE(window.読出し画面保存->isEnabled());
}

// A key in the read view leaves the edit view as it is: nothing is asked, and the
// edit text stays modified for the command that replaces it.
TEST_F(ReadViewTest, AKeyInTheReadViewLeavesAModifiedEditTextAlone)
{
    Frm編集 &window = open(programs(3));
    // Set directly rather than by typing, so that any reset or recount by the key in the read view
    // would show as a value other than 3.
    window.richtext2henkou = 3;
    key(window.RichTextBox1, Qt::Key_Right);
    EXPECT_EQ(prompts.messages(), QStringList());
    EXPECT_EQ(window.richtext2henkou, 3);
}

} // namespace
