/*
 * Opens small program files in the editor window and checks the program list drawn on the
 * recording canvas, the text put in the edit view and the files written by saving. The list is
 * driven through fileload: a plain n selects the n-th entry, 2000 + n toggles its mark when join
 * mode is on, and 9996, 9997 and 9999 act on all marks or on the join indicator. After the last
 * program comes the free entry, which has a text of its own. Join mode is held in the back colour
 * of Label2, so the tests switch it by setting that colour.
 */
#include "editor_fixture.h"

#include "platform/files/text_file.h"

namespace {

constexpr Colour blue = colours::blue;
constexpr Colour red = colours::red;

class ProgramListTest : public EditorFixture {
protected:
    // Each entry's print as "text colour".
    QStringList drawn()
    {
        // A colour other than red comes out as blue, so these strings tell marked entries from
        // unmarked ones and one comparison covers text and colour.
        QStringList out;
        for (const auto &op : lastListOps())
            out.append(op.text + (op.colour == red ? QStringLiteral(" red") : QStringLiteral(" blue")));
        return out;
    }
};

TEST_F(ProgramListTest, SelectingDrawsEveryEntryAndFillsTheEditView)
{
    // An empty line and a title follow the second program, to show that neither reaches its edit
    // text. The first name is too long for the list, which cuts it after 20 characters:
    // O0001(SHAFT-LONG-NAM.
    Frm編集 &window = open("%\r\nO0001(SHAFT-LONG-NAME-PART)\r\nG0X1\r\nO0002\r\nG0X2\r\n\r\n(TITLE3)\r\nO0003\r\nM30\r\n");
    window.flglock = 0;
    window.fileload(2);
    EXPECT_EQ(drawn(), (QStringList{"○ 1 : O0001(SHAFT-LONG-NAM blue", "● 2 : O0002 blue", "○ 3 : O0003 blue",
                                    "○ 4 : 自由書き込み領域 blue"}));
    EXPECT_EQ(window.RichTextBox2->Text(), QStringLiteral("O0002\r\nG0X2\r\n"));
    EXPECT_EQ(window.Label1->Caption(), QStringLiteral(" 2:O0002"));
    const auto ops = lastListOps();
    EXPECT_EQ(ops[1].x1, 5300);
    // The ops count from 0 and the rows from 1: ops[1] is entry 2, so 179 * 2 + 298 = 656.
    EXPECT_EQ(ops[1].y1, 179 * 2 + 298);
}

TEST_F(ProgramListTest, MarksToggleInJoinModeAndAreSetOrClearedTogether)
{
    Frm編集 &window = open(programs(3));
    window.flglock = 0;
    // The steps run in order on one window and marks carry over: the second toggle of entry 3
    // takes back the first. Red is the sign of a mark, while the symbol varies: entry 3 gets ◎
    // when toggled on, though the edit view shows it, but entry 1 gets ● after "mark all". In the
    // third step the label still names entry 3 while the edit view has O0002.
    const struct {
        const char *name;
        std::int16_t value;
        bool joinMode;
        QStringList drawn;
        QString label1;
        QString editView; // its first line
    } steps[] = {
        {"toggle on", 2003, true, {"○ 1 : O0001 blue", "○ 2 : O0002 blue", "◎ 3 : O0003 red", "○ 4 : 自由書き込み領域 blue"}, " 3:O0003", "O0003"},
        {"toggle off", 2003, true, {"○ 1 : O0001 blue", "○ 2 : O0002 blue", "● 3 : O0003 blue", "○ 4 : 自由書き込み領域 blue"}, " 3:O0003", "O0003"},
        {"no toggle without join mode", 2002, false, {"○ 1 : O0001 blue", "● 2 : O0002 blue", "○ 3 : O0003 blue", "○ 4 : 自由書き込み領域 blue"}, " 3:O0003", "O0002"},
        {"mark all", 9997, false, {"● 1 : O0001 red", "◎ 2 : O0002 red", "◎ 3 : O0003 red", "◎ 4 : 自由書き込み領域 red"}, " 1:O0001", "O0001"},
        {"clear all", 9996, false, {"● 1 : O0001 blue", "○ 2 : O0002 blue", "○ 3 : O0003 blue", "○ 4 : 自由書き込み領域 blue"}, " 1:O0001", "O0001"},
    };
    for (const auto &step : steps) {
        // Has to be set before fileload, as this colour decides what 2000 + n does: 2003 toggles
        // the mark under yellow, 2002 under the button face just shows entry 2.
        window.Label2->setBackColor(step.joinMode ? colours::yellow : colours::buttonFace);
        window.fileload(step.value);
        EXPECT_EQ(drawn(), step.drawn) << step.name;
        EXPECT_EQ(window.Label1->Caption(), step.label1) << step.name;
        EXPECT_EQ(window.RichTextBox2->Text().section(QStringLiteral("\r\n"), 0, 0), step.editView) << step.name;
    }
}

struct ShownTextCase {
    // Becomes part of the test's name, so only letters, digits and underscores fit.
    const char *meaning;
    QByteArray file;
    std::int16_t program;
    QString shown;
};

class ShownTextTest : public ProgramListTest, public testing::WithParamInterface<ShownTextCase> {};

// A "(" line at a program's end is the next program's title; the last program has
// no next one.
TEST_P(ShownTextTest, TheEditViewLeavesOutOnlyTheNextProgramsTitle)
{
    const ShownTextCase &c = GetParam();
    Frm編集 &window = open(c.file);
    window.flglock = 0;
    window.fileload(c.program);
    EXPECT_EQ(window.RichTextBox2->Text(), c.shown);
}

// One file for two cases: program 1 stops after its M30, without the empty line before (TITLE2),
// and program 2 keeps (END).
const QByteArray twoWithTitles = "O0001\r\nM30\r\n\r\n(TITLE2)\r\nO0002\r\nM30\r\n(END)\r\n";

INSTANTIATE_TEST_SUITE_P(
    Programs, ShownTextTest,
    testing::Values(
        ShownTextCase{"LastProgramKeepsItsClosingComment", "O0001\r\nG0X1\r\nM30\r\n(END OF PART)\r\n", 1,
                      "O0001\r\nG0X1\r\nM30\r\n(END OF PART)\r\n"},
        ShownTextCase{"LastProgramKeepsTheEmptyLinesBeforeIt", "O0001\r\nM30\r\n\r\n\r\n(END)\r\n", 1,
                      "O0001\r\nM30\r\n\r\n\r\n(END)\r\n"},
        ShownTextCase{"ProgramBeforeAnotherLeavesOutTheNextTitle", twoWithTitles, 1, "O0001\r\nM30\r\n"},
        ShownTextCase{"LastOfTwoKeepsItsClosingComment", twoWithTitles, 2, "O0002\r\nM30\r\n(END)\r\n"}),
    [](const auto &info) { return std::string(info.param.meaning); });

TEST_F(ProgramListTest, TheSecondColumnStartsAtEntry57AndTheAreaIsClearedToTheBottom)
{
    Frm編集 &window = open(programs(130));
    window.flglock = 0;
    window.fileload(1);
    const auto ops = lastListOps();
    // 130 programs and the free entry.
    ASSERT_EQ(ops.size(), 131u);
    EXPECT_EQ(ops[55].x1, 5300);
    EXPECT_EQ(ops[55].y1, 10322);
    EXPECT_EQ(ops[56].x1, 8000);
    // Entry 57 is row 1 of its column: 179 * 1 + 298 = 477. Entry 56 is still row 56 of the first:
    // 179 * 56 + 298 = 10322.
    EXPECT_EQ(ops[56].y1, 477);
    // Entry 131 is row 131 - 56 = 75, further down than the first column's last row.
    EXPECT_EQ(ops[130].y1, 179 * 75 + 298);
    const auto boxes = surface().opsOf(RecordingCanvas::Op::Box);
    EXPECT_EQ(boxes.back().x1, 5200);
    EXPECT_EQ(boxes.back().y1, 448);
    EXPECT_EQ(boxes.back().x2, 11280);
    EXPECT_GE(boxes.back().y2, std::max(12713.0, window.ScaleHeight()));
}

// However long an entry's text, it shows nothing in the next column; the clearing
// reaches right of and below every entry that the surface shows.
TEST_F(ProgramListTest, EachEntryStaysInItsColumnAndTheClearingCoversEveryEntry)
{
    Frm編集 &window = open(programs(198));
    window.flglock = 0;
    window.fileload(1);
    const auto ops = lastListOps();
    ASSERT_EQ(ops.size(), 199u);
    const auto clearing = surface().opsOf(RecordingCanvas::Op::Box).back();
    for (std::size_t i = 0; i < ops.size(); ++i) {
        ASSERT_TRUE(ops[i].right) << i;
        // The first column's texts end 60 short of the second column's start at 8000; the second's
        // end at the right edge of the clearing.
        EXPECT_EQ(*ops[i].right, i < 56 ? 7940 : 11280) << i;
        EXPECT_LE(*ops[i].right, clearing.x2) << i;
        // A row is 179 high. One that runs past the bottom of the surface needs clearing only down
        // to that bottom.
        EXPECT_GE(clearing.y2, std::min(ops[i].y1 + 179, surface().height())) << i;
    }
}

TEST_F(ProgramListTest, TheFreeEntryKeepsWhatWasTypedAlsoThroughAMarkToggle)
{
    Frm編集 &window = open(programs(2));
    window.flglock = 0;
    window.fileload(3);
    EXPECT_EQ(window.RichTextBox2->Text(), QStringLiteral("O0999\r\n(自由書き込み領域)\r\nM30\r\n"));
    EXPECT_EQ(window.Label1->Caption(), QStringLiteral(" 3:自由書き込み領域"));
    EXPECT_EQ(window.RichTextBox2->SelColor(), colours::yellow);
    window.RichTextBox2->setText(QStringLiteral("O0999\r\n(MINE)\r\nM30\r\n"));
    prompts.answerMsg(msg::No); // the typed text is offered for saving on its own first
    window.Label2->setBackColor(colours::yellow);
    window.fileload(2001); // join-mode Down from the free entry
    ASSERT_EQ(drawn(), (QStringList{"◎ 1 : O0001 red", "○ 2 : O0002 blue", "○ 3 : 自由書き込み領域 blue"}));
    ASSERT_EQ(window.RichTextBox2->Text(), QStringLiteral("O0001\r\nG0X0\r\n"));
    window.Label2->setBackColor(colours::buttonFace);
    window.fileload(3);
    // The answer No kept the typed text out of a file, yet the free entry still holds it.
    EXPECT_EQ(window.RichTextBox2->Text(), QStringLiteral("O0999\r\n(MINE)\r\nM30\r\n"));
    EXPECT_EQ(prompts.messages(), QStringList{QStringLiteral("編集ウインドウのテキストの保存をしますか?")});
}

TEST_F(ProgramListTest, AnEmptiedFreeEntryShowsItsDefaultTextAgain)
{
    Frm編集 &window = open(programs(2));
    window.flglock = 0;
    window.fileload(3);
    window.RichTextBox2->setSelStart(0);
    window.RichTextBox2->setSelLength(int(window.RichTextBox2->Text().size()));
    // Emptied by a key press and not by setText, so the change arrives as a user's edit does.
    key(window.RichTextBox2, Qt::Key_Delete);
    ASSERT_EQ(window.RichTextBox2->Text(), QString());
    // The answer must be ready before fileload, which can ask about the changed text while it
    // runs.
    prompts.answerMsg(msg::No);
    window.fileload(1);
    ASSERT_EQ(window.RichTextBox2->Text(), QStringLiteral("O0001\r\nG0X0\r\n"));
    window.fileload(3);
    EXPECT_EQ(window.RichTextBox2->Text(), QStringLiteral("O0999\r\n(自由書き込み領域)\r\nM30\r\n"));
    EXPECT_EQ(window.RichTextBox2->SelColor(), colours::yellow);
    EXPECT_EQ(window.Label1->Caption(), QStringLiteral(" 3:自由書き込み領域"));
}

TEST_F(ProgramListTest, JoinSaveWritesTheMarkedProgramsAndTheFreeTextWithCrLf)
{
    Frm編集 &window = open("%\r\n(HEAD)\r\nO0001\r\nG0X1\r\nO0002\r\nG0X2\r\n\r\n(TITLE3)\r\nO0003\r\nM30\r\n");
    window.flglock = 0;
    // Marks all four entries; the toggle of entry 1 then leaves 2, 3 and the free entry to be
    // joined.
    window.fileload(9997);
    window.Label2->setBackColor(colours::yellow);
    window.fileload(2001); // unmark program 1
    const QString target = home.filePath(QStringLiteral("joined.rv4"));
    dialogs.answer(target);
    window.保存_Click();
    QFile file(target);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Raw bytes are compared, so the line ends and the encoding count too. The empty line and
    // (TITLE3) are written although the edit view leaves them out, and the lines before O0001 are
    // dropped along with that unmarked program.
    EXPECT_EQ(file.readAll(), QByteArray("O0002\r\nG0X2\r\n\r\n(TITLE3)\r\nO0003\r\nM30\r\n"
                                         "O0999\r\n(\x8E\xA9\x97\x52\x8F\x91\x82\xAB\x8D\x9E\x82\xDD\x97\xCC\x88\xE6)\r\nM30\r\n"));
    EXPECT_EQ(window.fname, target);
    EXPECT_EQ(window.Label1->Caption(), target);
}

TEST_F(ProgramListTest, MysaveWritesTheEditTextWithTwoLineEnds)
{
    Frm編集 &window = open(programs(2));
    // Not zero, so that the 0 expected at the end can only come from the save.
    window.richtext2henkou = 3;
    const QString target = home.filePath(QStringLiteral("saved.rv4"));
    dialogs.answer(target);
    window.mysave();
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown().front().request.fileName, QStringLiteral("O0001.rv4"));
    EXPECT_EQ(readTextLines(target), (QStringList{"O0001", "G0X0", "", ""}));
    EXPECT_EQ(window.richtext2henkou, 0);
}

TEST_F(ProgramListTest, JoinIndicatorFollowsTheMarks)
{
    Frm編集 &window = open(programs(3));
    // No entry is marked yet, so Label2 has the button face; after 9997 the same call turns it
    // yellow.
    window.fileload(9999);
    EXPECT_EQ(window.Label2->BackColor(), colours::buttonFace);
    window.fileload(9997);
    window.fileload(9999);
    EXPECT_EQ(window.Label2->BackColor(), colours::yellow);
}

} // namespace
