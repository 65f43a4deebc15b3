/*
 * Drives the search over the read view through its dialog: a text goes into the search box, a
 * direction is chosen, Enter is pressed, and the selection or the message is compared. The
 * expected positions come from a plain search of the view's text, apart from the dialog's own. The
 * search keeps its place from one step to the next, so the order of the steps is what a walk
 * tests. Other tests change or empty the search text, refill the view in the middle of a walk, or
 * open and close the dialog.
 */
#include "find_dialog_fixture.h"

#include <QAction>
#include <QTextBlock>

namespace {

// The read view walked by 全ファイル内検索. Hits are counted from 0 in text order.
class ReadFindTest : public FindDialogFixture {
protected:
    frm読出しファイル内検索 &ctrlA()
    {
        // The key goes to the edit view, though the dialog it opens searches the read view.
        key(editor().RichTextBox2, Qt::Key_A, Qt::ControlModifier);
        return forms->get<frm読出しファイル内検索>();
    }

    // Where `text` occurs in the read view, whatever the case.
    std::vector<int> occurrences(const QString &text)
    {
        const QString all = editor().RichTextBox1->Text();
        std::vector<int> found;
        // Goes on behind the end of each hit, so hits never overlap. `text` must not be empty: an
        // empty one is found again at the same place and the loop would not end.
        for (qsizetype at = all.indexOf(text, 0, Qt::CaseInsensitive); at >= 0;
             at = all.indexOf(text, at + text.size(), Qt::CaseInsensitive))
            found.push_back(int(at));
        return found;
    }

    // One step of a walk: 'D' down or 'U' up, then Enter in the search box.
    void step(frm読出しファイル内検索 &dialog, char direction)
    {
        // Qualified because the parameter hides the fixture's method of the same name.
        FindDialogFixture::direction(dialog, direction == 'D');
        key(dialog.Text1, Qt::Key_Return);
    }
};

const QString doneDown = QStringLiteral("下方向文字列の検索は完了しました");
const QString doneUp = QStringLiteral("上方向文字列の検索は完了しました");

// A walk over the six hits of "g0x": each step gives the hit then selected, or
// -1 for the message down, -2 for the message up.
struct WalkCase {
    const char *name;
    const char *steps;
    // Needs one entry for each character of `steps`, as both are read with the same index.
    std::vector<int> shown;
};

// After the message at the bottom the place depends on the next direction: a step up counts from
// the last hit, 5, and gives 4, while a step down starts over at 0. A first search upwards has no
// hit to start from and gives the message at once.
const WalkCase walkCases[] = {
    {"FourDownThenBackToTheFirstAndDone", "DDDDUUUU", {0, 1, 2, 3, 2, 1, 0, -2}},
    {"DownAfterTwoUpsSelectsTheNext", "DDDDUUD", {0, 1, 2, 3, 2, 1, 2}},
    {"DownAfterOneUpSelectsTheNext", "DDDUD", {0, 1, 2, 1, 2}},
    {"AllDownThenDoneThenUpSelectsTheOneBefore", "DDDDDDDU", {0, 1, 2, 3, 4, 5, -1, 4}},
    {"DownAfterDoneStartsAtTheTop", "DDDDDDDD", {0, 1, 2, 3, 4, 5, -1, 0}},
    {"AFirstSearchUpwardsIsDone", "UD", {-2, 0}},
};

class WalkTable : public ReadFindTest, public testing::WithParamInterface<WalkCase> {};

TEST_P(WalkTable, SelectsAndColoursTheHitsInTurn)
{
    const WalkCase &c = GetParam();
    // Three programs with two hits each make the six.
    Frm編集 &window = open(programs(3, 2));
    const std::vector<int> hits = occurrences(QStringLiteral("g0x"));
    ASSERT_EQ(hits.size(), 6u);
    frm読出しファイル内検索 &dialog = ctrlA();
    type(dialog.Text1, QStringLiteral("g0x"));
    for (std::size_t i = 0; c.steps[i]; ++i) {
        // Drops the message of the step before, so that a step that finds a hit is also shown to
        // say nothing.
        prompts.clear();
        step(dialog, c.steps[i]);
        const int expected = c.shown[i];
        const QStringList message = expected == -1 ? QStringList{doneDown}
                                  : expected == -2 ? QStringList{doneUp} : QStringList{};
        EXPECT_EQ(prompts.messages(), message) << i;
        // Where a message is expected, the selection is left unchecked.
        if (expected >= 0) {
            EXPECT_EQ(window.RichTextBox1->SelStart(), hits[expected]) << i;
            EXPECT_EQ(window.RichTextBox1->SelLength(), 3) << i;
            EXPECT_EQ(window.RichTextBox1->SelColor(), colours::yellow) << i;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, WalkTable, testing::ValuesIn(walkCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(ReadFindTest, FourHundredHitsDownAndAllTheWayBack)
{
    Frm編集 &window = open(programs(1, 400));
    const std::vector<int> hits = occurrences(QStringLiteral("G0X"));
    ASSERT_EQ(hits.size(), 400u);
    frm読出しファイル内検索 &dialog = ctrlA();
    type(dialog.Text1, QStringLiteral("G0X"));
    for (int i = 0; i < 400; ++i)
        step(dialog, 'D');
    EXPECT_EQ(window.RichTextBox1->SelStart(), hits.back());
    // From the last hit, index 399, 399 steps up lead to index 0 without a message; only the one
    // after that has nowhere to go.
    for (int i = 0; i < 399; ++i)
        step(dialog, 'U');
    EXPECT_EQ(window.RichTextBox1->SelStart(), hits.front());
    EXPECT_TRUE(prompts.messages().isEmpty());
    step(dialog, 'U');
    EXPECT_EQ(prompts.messages(), QStringList{doneUp});
}

TEST_F(ReadFindTest, AnEmptyBoxSearchesForTheLastTextOrFindsNothing)
{
    Frm編集 &window = open(programs(2, 1));
    const std::vector<int> hits = occurrences(QStringLiteral("G0X"));
    frm読出しファイル内検索 &dialog = ctrlA();
    step(dialog, 'D');
    step(dialog, 'D');
    // No text was searched for before, so both empty searches end in the message.
    EXPECT_EQ(prompts.messages(), (QStringList{doneDown, doneDown}));
    type(dialog.Text1, QStringLiteral("G0X"));
    step(dialog, 'D');
    // With the box emptied, the next step goes on with G0X from the first hit to the second and
    // does not start over.
    type(dialog.Text1, QString());
    step(dialog, 'D');
    EXPECT_EQ(window.RichTextBox1->SelStart(), hits[1]);
}

TEST_F(ReadFindTest, ANewTextStartsAgainAtTheTop)
{
    Frm編集 &window = open(programs(3, 1));
    frm読出しファイル内検索 &dialog = ctrlA();
    type(dialog.Text1, QStringLiteral("G0X"));
    step(dialog, 'D');
    step(dialog, 'D');
    // The first hit of G0X also reads G0X0, so a search from the top lands on that same position,
    // while one that went on from the second hit would not.
    type(dialog.Text1, QStringLiteral("g0x0"));
    step(dialog, 'D');
    EXPECT_EQ(window.RichTextBox1->SelStart(), occurrences(QStringLiteral("G0X")).front());
}

enum class Refill { AnotherFile, PageButton };

struct RefillCase {
    const char *meaning;
    Refill refill;
};

class RefillTest : public ReadFindTest, public testing::WithParamInterface<RefillCase> {};

// Four hits walked down, then the read view filled again: the next search starts
// from the top of the new text.
TEST_P(RefillTest, AWalkStartsAnewInARefilledReadView)
{
    Frm編集 &window = open(programs(3, 2));
    // The menu command, which leaves the edit text unmodified.
    window.読出しファイル内検索->trigger();
    settle();
    auto &dialog = forms->get<frm読出しファイル内検索>();
    type(dialog.Text1, QStringLiteral("g0x"));
    for (int i = 0; i < 4; ++i)
        step(dialog, 'D');
    if (GetParam().refill == Refill::AnotherFile) {
        // Holds two hits, fewer than the four already walked, so a place kept from the old text
        // would lie behind the last one.
        const QString other = writeFile(QStringLiteral("other.rv4"), programs(2, 1));
        window.Hide();
        handOver(other, other);
        // Called directly, so the test need not wait for the timer to take up the file handed
        // over.
        window.Timer1_Timer();
        settle();
    } else {
        QTest::mouseClick(window.Command1[0], Qt::LeftButton);
        settle();
    }
    // Looked up after the refill, since the positions have to be those of the new text.
    const std::vector<int> hits = occurrences(QStringLiteral("g0x"));
    prompts.clear();
    step(dialog, 'D');
    EXPECT_EQ(prompts.messages(), QStringList());
    EXPECT_EQ(window.RichTextBox1->SelStart(), hits.front());
    step(dialog, 'D');
    EXPECT_EQ(window.RichTextBox1->SelStart(), hits[1]);
}

INSTANTIATE_TEST_SUITE_P(Refills, RefillTest,
                         testing::Values(RefillCase{"AnotherFile", Refill::AnotherFile},
                                         RefillCase{"PageButton", Refill::PageButton}),
                         [](const auto &info) { return std::string(info.param.meaning); });

TEST_F(ReadFindTest, AHitOnAProgramsFirstLineIsSelectedWithItsSeparatorInView)
{
    Frm編集 &window = open(programs(30, 5));
    const int hit = occurrences(QStringLiteral("O0020")).front();
    frm読出しファイル内検索 &dialog = ctrlA();
    type(dialog.Text1, QStringLiteral("O0020"));
    step(dialog, 'D');
    EXPECT_EQ(window.RichTextBox1->SelStart(), hit);
    EXPECT_EQ(window.RichTextBox1->SelLength(), 5);
    const QTextBlock hitLine = window.RichTextBox1->textCursor().block();
    // The separator stands on the line above the program's first line, so the topmost line in view
    // must be at least one above the hit.
    EXPECT_LE(window.RichTextBox1->cursorForPosition(QPoint(0, 0)).block().blockNumber(), hitLine.blockNumber() - 1);
}

TEST_F(ReadFindTest, TheReadViewSelectionIsTakenAndCancelOrEscEnablesTheMenuItem)
{
    for (const bool esc : {false, true}) {
        Frm編集 &window = open(programs(2, 1));
        // This selection is what the dialog should offer as its search text.
        window.RichTextBox1->Find(QStringLiteral("O0002"), 0);
        frm読出しファイル内検索 &dialog = ctrlA();
        EXPECT_EQ(dialog.Caption(), QStringLiteral("全ファイル内検索"));
        EXPECT_EQ(dialog.Text1->text(), QStringLiteral("O0002"));
        EXPECT_TRUE(dialog.isVisible());
        // Checked while the dialog is open, so that the enabled item afterwards is known to come
        // from closing it.
        ASSERT_FALSE(window.読出しファイル内検索->isEnabled());
        esc ? key(dialog.Text1, Qt::Key_Escape) : click(dialog.Command2);
        EXPECT_FALSE(dialog.isVisible()) << esc;
        EXPECT_TRUE(window.読出しファイル内検索->isEnabled()) << esc;
        // Gives each way of closing a window of its own. The last SetUp leaves the fixture ready
        // for the TearDown that the test framework calls itself.
        TearDown();
        SetUp();
    }
}

}
