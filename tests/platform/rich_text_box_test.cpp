#include "platform/windows/rich_text_box.h"

#include "qstring_printer.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QRandomGenerator>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace {

QString qs(const char *text)
{
    return QString::fromUtf8(text);
}

// The same text with its breaks as CR LF, as lone LF and as lone CR: the box must
// count and search all three alike.
QStringList breakForms(const char *crLfText)
{
    const QString crLf = qs(crLfText);
    QString lf = crLf;
    lf.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    QString cr = crLf;
    cr.replace(QLatin1String("\r\n"), QLatin1String("\r"));
    return {crLf, lf, cr};
}

// Where the selection is, and what it holds.
struct Selection {
    int start;
    int length;
    QString text;
};

Selection selectionOf(const RichTextBox &box)
{
    return {box.SelStart(), box.SelLength(), box.SelText()};
}

void select(RichTextBox &box, int start, int length)
{
    box.setSelStart(start);
    box.setSelLength(length);
}

// Types one character as the user would.
void type(RichTextBox &box, QChar c, Qt::KeyboardModifiers modifiers = Qt::NoModifier, int key = 0)
{
    QKeyEvent press(QEvent::KeyPress, key ? key : int(c.toUpper().unicode()), modifiers, QString(c));
    QCoreApplication::sendEvent(&box, &press);
}

TEST(RichTextBox, TextHasItsBreaksAsCrLf)
{
    const std::pair<const char *, const char *> cases[] = {
        {"", ""},
        {"a", "a"},
        {"ab\r\ncd", "ab\r\ncd"},
        {"ab\ncd", "ab\r\ncd"},
        {"ab\rcd", "ab\r\ncd"},
        {"a\r\n", "a\r\n"},
        {"\r\n\r\n", "\r\n\r\n"},
        {"a\n\rb", "a\n\r\nb"},
        {"x\r\r\ny\n", "x\r\n\r\ny\n"},
        {"全角ＡＢ\nｶﾅ", "全角ＡＢ\r\nｶﾅ"},
    };
    RichTextBox box;
    for (const auto &[in, out] : cases) {
        box.setText(qs(in));
        EXPECT_EQ(box.Text(), qs(out)) << in;
        EXPECT_EQ(box.TextLength(), qs(out).size()) << in;
        box.setText(box.Text());
        EXPECT_EQ(box.Text(), qs(out)) << in;
    }
}

// In a text with CR, as in a file with CR line ends, a lone LF is a character of
// its line: it comes back as LF, counts one, and is found, selected and passed over
// as one.
TEST(RichTextBox, ALoneLfInATextWithCrStaysInItsLine)
{
    RichTextBox box;
    const QString text = qs("G0X1.\nZ2.\r\n\nM30\n\r\n");
    box.setText(text);
    EXPECT_EQ(box.Text(), text);
    EXPECT_EQ(box.TextLength(), text.size());
    EXPECT_EQ(box.document()->blockCount(), 3);
    EXPECT_EQ(box.Find(qs("Z2"), 0), 6);
    EXPECT_EQ(box.Find(qs(".\nZ"), 0), 4);
    select(box, 0, 12);
    EXPECT_EQ(box.SelText(), qs("G0X1.\nZ2.\r\n\n"));
    box.setSelStart(0);
    box.UpTo(qs("\n"));
    EXPECT_EQ(box.SelStart(), 5);
    box.setSelStart(12);
    type(box, u'X');
    EXPECT_EQ(box.Text(), qs("G0X1.\nZ2.\r\n\nXM30\n\r\n"));
    box.setText(box.Text());
    EXPECT_EQ(box.Text(), qs("G0X1.\nZ2.\r\n\nXM30\n\r\n"));
}

// A marked line stays marked while its characters stay together, wherever editing
// moves them; a line typed or put in by setText is not.
TEST(RichTextBox, AMarkedLineKeepsItsMarkThroughEdits)
{
    RichTextBox box;
    box.setText(qs("SEP\r\nA\r\nSEP\r\n"));
    box.markLines({0, 2, 3});
    EXPECT_TRUE(box.lineMarked(0));
    EXPECT_FALSE(box.lineMarked(1));
    EXPECT_TRUE(box.lineMarked(2));
    EXPECT_FALSE(box.lineMarked(3)); // an empty line takes no mark
    box.setSelStart(8);
    type(box, u'\r', Qt::NoModifier, Qt::Key_Return);
    EXPECT_EQ(box.Text(), qs("SEP\r\nA\r\n\r\nSEP\r\n"));
    EXPECT_FALSE(box.lineMarked(2));
    EXPECT_TRUE(box.lineMarked(3));
    box.setSelStart(5);
    type(box, u'x');
    EXPECT_FALSE(box.lineMarked(1));
    box.setText(box.Text());
    EXPECT_FALSE(box.lineMarked(0));
    EXPECT_FALSE(box.lineMarked(3));
}

TEST(RichTextBox, PositionsCountABreakAsTwo)
{
    // A0 B1 CR2 LF3 C4 D5 E6 CR7 LF8 CR9 LF10 F11, length 12.
    struct Case {
        int start;
        int length;
        Selection expected;
    };
    const Case cases[] = {
        {0, 0, {0, 0, ""}},
        {2, 0, {2, 0, ""}},
        {3, 0, {2, 0, ""}},      // between CR and LF: the break's start
        {4, 0, {4, 0, ""}},
        {3, 1, {2, 2, "\r\n"}},   // part of a break selects all of it
        {1, 2, {1, 3, "B\r\n"}},
        {4, 3, {4, 3, "CDE"}},
        {4, 100, {4, 8, "CDE\r\n\r\nF"}},
        {6, 3, {6, 3, "E\r\n"}},
        {9, 0, {9, 0, ""}},
        {10, 0, {9, 0, ""}},
        {10, 2, {9, 2, "\r\n"}},  // from the break's start
        {11, 1, {11, 1, "F"}},
        {12, 0, {12, 0, ""}},
        {100, 5, {12, 0, ""}},   // beyond the end: the end
        {-5, 2, {0, 2, "AB"}},   // negative: 0
        {1, -3, {1, 0, ""}},
    };
    RichTextBox box;
    for (const QString &text : breakForms("AB\r\nCDE\r\n\r\nF")) {
        box.setText(text);
        ASSERT_EQ(box.TextLength(), 12);
        for (const Case &c : cases) {
            select(box, c.start, c.length);
            const Selection got = selectionOf(box);
            EXPECT_EQ(got.start, c.expected.start) << c.start << " " << c.length;
            EXPECT_EQ(got.length, c.expected.length) << c.start << " " << c.length;
            EXPECT_EQ(got.text, qs(c.expected.text.toUtf8().constData())) << c.start << " " << c.length;
        }
    }
}

// Every position of a text of short, long and empty lines reads back as set, or as
// the break's start when it falls inside a break; selections read back their text.
TEST(RichTextBox, EveryPositionMapsBackOnARandomText)
{
    QRandomGenerator random(12345);
    QString text;
    for (int line = 0; line < 400; ++line) {
        if (line > 0)
            text += QLatin1String("\r\n");
        const int length = random.bounded(4) == 0 ? 0 : int(random.bounded(30));
        for (int i = 0; i < length; ++i)
            text += QChar(u'a' + random.bounded(26));
    }
    RichTextBox box;
    box.setText(text);
    ASSERT_EQ(box.Text(), text);
    ASSERT_EQ(box.TextLength(), text.size());
    for (int p = 0; p <= text.size(); ++p) {
        const bool insideBreak = p > 0 && text.at(p - 1) == u'\r';
        box.setSelStart(p);
        ASSERT_EQ(box.SelStart(), insideBreak ? p - 1 : p) << p;
        if (!insideBreak && p + 7 <= text.size() && text.at(p + 6) != u'\r') {
            box.setSelLength(7);
            ASSERT_EQ(box.SelText(), text.mid(p, 7)) << p;
        }
    }
}

TEST(RichTextBox, SelTextReplacesTheSelection)
{
    struct Case {
        int start;
        int length;
        const char *replacement;
        const char *text;
        int caret;
    };
    const Case cases[] = {
        {1, 4, "x\ny", "Ax\r\nyDE\r\nF", 5},
        {1, 4, "", "ADE\r\nF", 1},
        {3, 0, "-", "ABC-\r\nDE\r\nF", 4},
        {0, 0, "\r\n", "\r\nABC\r\nDE\r\nF", 2},
        {3, 2, " ", "ABC DE\r\nF", 4},
        {9, 1, "GH\rI", "ABC\r\nDE\r\nGH\r\nI", 14},
        {0, 100, "z", "z", 1},
    };
    RichTextBox box;
    for (const Case &c : cases) {
        box.setText(qs("ABC\r\nDE\r\nF"));
        select(box, c.start, c.length);
        box.setSelText(qs(c.replacement));
        EXPECT_EQ(box.Text(), qs(c.text)) << c.start << " " << c.replacement;
        EXPECT_EQ(box.SelStart(), c.caret) << c.start << " " << c.replacement;
        EXPECT_EQ(box.SelLength(), 0);
    }
}

// The colour of each character of the box, one a time.
std::vector<std::optional<Colour>> colours(RichTextBox &box)
{
    std::vector<std::optional<Colour>> out;
    const QString text = box.Text();
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) == u'\r' || text.at(i) == u'\n')
            continue;
        select(box, i, 1);
        out.push_back(box.SelColor());
    }
    return out;
}

TEST(RichTextBox, SelColorColoursTheSelection)
{
    RichTextBox box;
    box.setText(qs("ABC\r\nDEF"));
    select(box, 0, 1);
    const std::optional<Colour> plain = box.SelColor();
    ASSERT_TRUE(plain.has_value());

    for (const Colour colour : {0xFFu, 0xFFFFu, 0x800000u, 0xFFFF00u}) {
        box.setText(qs("ABC\r\nDEF"));
        select(box, 0, 100);
        box.setSelColor(*plain);
        select(box, 1, 5); // "BC\r\nD"
        box.setSelColor(colour);
        EXPECT_EQ(box.SelColor(), colour);
        const std::vector<std::optional<Colour>> expected = {*plain, colour, colour, colour, *plain, *plain};
        EXPECT_EQ(colours(box), expected) << colour;
        select(box, 0, 3);
        EXPECT_EQ(box.SelColor(), std::nullopt) << "two colours";
        select(box, 3, 3); // "\r\nD": the break does not count
        EXPECT_EQ(box.SelColor(), colour);
    }
}

TEST(RichTextBox, SelColorWithNothingSelectedColoursWhatIsTypedNext)
{
    RichTextBox box;
    box.setText(qs("AB\r\nCD"));
    select(box, 0, 100);
    box.setSelColor(0);
    box.setSelStart(2);
    box.setSelColor(0xFF);
    EXPECT_EQ(box.SelColor(), Colour(0xFF));
    type(box, u'x');
    box.setSelColor(0xFF00);
    box.setSelText(qs("y"));
    EXPECT_EQ(box.Text(), qs("ABxy\r\nCD"));
    const std::vector<std::optional<Colour>> expected = {0, 0, 0xFF, 0xFF00, 0, 0};
    EXPECT_EQ(colours(box), expected);

    // Moving the insertion point forgets the colour.
    box.setSelStart(1);
    box.setSelColor(0xFF0000);
    box.setSelStart(7);
    box.setSelText(qs("z"));
    select(box, 7, 1);
    EXPECT_EQ(box.SelColor(), Colour(0));
}

TEST(RichTextBox, SelFontSizeSizesTheSelection)
{
    RichTextBox box;
    box.setText(qs("ABCDEF\r\nGHI"));
    select(box, 0, 2);
    box.setSelFontSize(20);
    EXPECT_EQ(box.SelFontSize(), 20.0);
    select(box, 2, 3);
    box.setSelFontSize(11);
    EXPECT_EQ(box.SelFontSize(), 11.0);
    select(box, 1, 2);
    EXPECT_EQ(box.SelFontSize(), std::nullopt) << "two sizes";
    select(box, 1, 0);
    EXPECT_EQ(box.SelFontSize(), 20.0) << "the insertion point has the size before it";
    select(box, 0, 2);
    box.setSelFontSize(0);
    EXPECT_EQ(box.SelFontSize(), 20.0) << "0 points changes nothing";
}

TEST(RichTextBox, AssigningTheTextToItselfGivesAllOfItTheFormatOfItsStart)
{
    RichTextBox box;
    box.setText(qs("G00 X1.\r\nG01 Z-2.\r\n\r\nM30"));
    select(box, 0, 10);
    box.setSelFontSize(13);
    box.setSelColor(0xFFFF);
    select(box, 12, 5);
    box.setSelColor(0xFF);
    box.setSelFontSize(7);
    box.setText(box.Text());
    EXPECT_EQ(box.Text(), qs("G00 X1.\r\nG01 Z-2.\r\n\r\nM30"));
    EXPECT_EQ(box.SelStart(), 0);
    EXPECT_EQ(box.SelLength(), 0);
    select(box, 0, 100);
    EXPECT_EQ(box.SelColor(), Colour(0xFFFF));
    EXPECT_EQ(box.SelFontSize(), 13.0);
    box.setSelStart(100);
    box.setSelText(qs("\r\nM02"));
    select(box, box.TextLength() - 3, 3);
    EXPECT_EQ(box.SelColor(), Colour(0xFFFF)) << "typing at the end goes on in it";
}

TEST(RichTextBox, ANewTextTakesTheFormatOfTheOldStart)
{
    RichTextBox box;
    box.setText(qs("old"));
    select(box, 0, 1);
    box.setSelColor(0x800000);
    box.setText(qs("new\ntext"));
    select(box, 0, 100);
    EXPECT_EQ(box.SelColor(), Colour(0x800000));

    // An empty box keeps the colour given to it for the next text.
    box.setText(QString());
    box.setSelColor(0xFF);
    box.setText(qs("red"));
    select(box, 0, 100);
    EXPECT_EQ(box.SelColor(), Colour(0xFF));
    box.setText(QString());
    box.setSelText(qs("still red"));
    select(box, 0, 100);
    EXPECT_EQ(box.SelColor(), Colour(0xFF));
}

TEST(RichTextBox, FindSearchesWithoutRegardToCase)
{
    // Lines start at 0, 13, 23 and 32.
    struct Case {
        const char *text;
        int start;
        int end;
        int expected;
    };
    const Case cases[] = {
        {"x10", 0, -1, 17},
        {"X10", 17, -1, 17},
        {"x10", 18, -1, 23},
        {"X10", 17, 20, 17},  // the hit ends at the end bound
        {"X10", 17, 19, -1},  // the hit reaches beyond it
        {"X10", 18, 25, -1},
        {"x10", -5, -1, 17},  // a negative start is 0
        {"o0001", 0, -1, 0},
        {"o0001", 1, -1, -1},
        {"(test)", 0, -1, 5},
        {"", 0, -1, -1},
        {"zzz", 0, -1, -1},
        {"end", 100, -1, -1},
        {"end", 34, -1, -1},
        {"END", 0, 1000, 32},
        {"end", 32, 35, 32},
        {"\r\nG00", 0, -1, 11},
        {"\ng00", 0, -1, 12},
        {"01\r\nend", 0, -1, 28},
        {"01\r\nend", 0, 34, -1},
        {"ｘ１０", 0, -1, -1},
        {"全角ｅｎｄ", 0, -1, -1},
    };
    RichTextBox box;
    for (const QString &text : breakForms("O0001(TEST)\r\nG00 X10.\r\nx10 g01\r\nEND")) {
        box.setText(text);
        const QString whole = box.Text();
        for (const Case &c : cases) {
            select(box, 3, 2);
            const QString wanted = qs(c.text);
            const int hit = box.Find(wanted, c.start, c.end);
            EXPECT_EQ(hit, c.expected) << c.text << " from " << c.start << " to " << c.end;
            if (hit >= 0) {
                // A hit that begins with the LF of a break selects all of the break.
                const int inBreak = whole.at(hit) == u'\n' ? 1 : 0;
                EXPECT_EQ(box.SelStart(), hit - inBreak);
                EXPECT_EQ(box.SelText(), whole.mid(hit - inBreak, wanted.size() + inBreak));
            } else {
                EXPECT_EQ(box.SelStart(), 3) << "a failed search leaves the selection";
                EXPECT_EQ(box.SelLength(), 2);
            }
        }
    }
}

TEST(RichTextBox, FindFoldsTheCaseOfWideLetters)
{
    RichTextBox box;
    box.setText(qs("ａｂｃ\r\nＸＹＺ"));
    EXPECT_EQ(box.Find(qs("ｘｙ"), 0), 5);
}

TEST(RichTextBox, FindWithoutStartSearchesTheSelectionOrTheWholeText)
{
    RichTextBox box;
    box.setText(qs("ab ab\r\nab"));
    box.setSelStart(4);
    EXPECT_EQ(box.Find(qs("AB")), 0) << "nothing selected: the whole text";
    select(box, 1, 5);
    EXPECT_EQ(box.Find(qs("AB")), 3);
    select(box, 4, 4);
    EXPECT_EQ(box.Find(qs("AB")), -1);
}

TEST(RichTextBox, FindBackwardFindsTheLastHitBeforeAPosition)
{
    // a0 b1 _2 A3 B4 _5 a6 b7 CR8 LF9 A10 b11
    struct Case {
        const char *text;
        int before;
        int expected;
    };
    const Case cases[] = {
        {"ab", 100, 10}, {"ab", 12, 10}, {"ab", 11, 10}, {"AB", 10, 6}, {"ab", 9, 6},
        {"ab", 7, 6},    {"ab", 6, 3},   {"ab", 1, 0},   {"ab", 0, -1}, {"ab", -3, -1},
        {"", 5, -1},     {"zz", 12, -1}, {"b\r\na", 8, 7}, {"b\r\na", 7, -1}, {"\nA", 100, 9},
    };
    RichTextBox box;
    for (const QString &text : breakForms("ab AB ab\r\nAb")) {
        box.setText(text);
        for (const Case &c : cases) {
            select(box, 2, 1);
            const int hit = box.FindBackward(qs(c.text), c.before);
            EXPECT_EQ(hit, c.expected) << c.text << " before " << c.before;
            if (hit >= 0) {
                EXPECT_EQ(box.SelText().size(), qs(c.text).size() + (hit == 9 ? 1 : 0));
            } else {
                EXPECT_EQ(box.SelStart(), 2);
                EXPECT_EQ(box.SelLength(), 1);
            }
        }
    }
}

TEST(RichTextBox, UpToMovesTheInsertionPointByACharacterSet)
{
    // A0 B1 *2 C3 CR4 LF5 D6 (7 E8, length 9.
    struct Case {
        int start;
        int length;
        const char *set;
        bool forward;
        bool negate;
        int expected;
    };
    const Case cases[] = {
        {0, 0, "*", true, false, 2},
        {2, 0, "*", true, false, 2},   // at a character of the set: stays
        {3, 0, "*(", true, false, 7},
        {3, 0, "\r", true, false, 4},
        {3, 0, "\n", true, false, 4},  // before the LF is the break's start
        {0, 0, "Z", true, false, 9},   // none: the end
        {0, 0, "AB", true, true, 2},
        {7, 0, "(E", true, true, 9},
        {4, 0, "C", true, true, 4},    // the break is not in the set
        {0, 3, "*", true, false, 9},   // forward from the selection's end
        {9, 0, "(", false, false, 8},
        {8, 0, "(", false, false, 8},  // the character before is in the set: stays
        {7, 0, "*", false, false, 3},
        {6, 0, "\n", false, false, 6},
        {8, 0, "\n", false, false, 6},
        {8, 0, "\r", false, false, 4}, // after the CR is inside the break: its start
        {8, 0, "Z", false, false, 0},  // none: the start
        {9, 0, "E(D", false, true, 6},
        {3, 3, "B", false, false, 2},  // backward from the selection's start
    };
    RichTextBox box;
    for (const QString &text : breakForms("AB*C\r\nD(E")) {
        box.setText(text);
        for (const Case &c : cases) {
            select(box, c.start, c.length);
            box.UpTo(qs(c.set), c.forward, c.negate);
            EXPECT_EQ(box.SelStart(), c.expected)
                << c.start << " " << c.set << (c.forward ? " forward" : " backward") << (c.negate ? " negated" : "");
            EXPECT_EQ(box.SelLength(), 0);
        }
    }
}

// The read-view search moves back from a hit at a program's start to
// the end of the separator line before it.
TEST(RichTextBox, UpToBackwardReachesTheEndOfTheSeparatorLine)
{
    RichTextBox box;
    box.setText(qs("%\r\n\r\n((****************  3 ****************))\r\nO0003(SHAFT)\r\n"));
    const int hit = box.Find(qs("o0003"), 0);
    ASSERT_EQ(hit, 47);
    box.UpTo(qs("))"), false, false);
    EXPECT_EQ(box.SelStart(), 45);
    // The read view's page positioning goes forward to the next "(" or "*".
    box.setSelStart(0);
    box.UpTo(qs("((****************"));
    EXPECT_EQ(box.SelStart(), 5);
}

TEST(RichTextBox, ShiftEnterTypesABreakLikeEnter)
{
    RichTextBox box;
    box.setText(qs("AB"));
    box.setSelStart(1);
    type(box, u'\r', Qt::ShiftModifier, Qt::Key_Return);
    type(box, u'\r', Qt::NoModifier, Qt::Key_Return);
    EXPECT_EQ(box.Text(), qs("A\r\n\r\nB"));
    EXPECT_EQ(box.SelStart(), 5);
}

// Only a change of characters runs Change: colours, sizes and marks do not, a
// replacement by other characters of the same length does.
TEST(RichTextBox, ChangeFollowsTheCharactersNotTheirFormat)
{
    RichTextBox box;
    int changes = 0;
    box.Change = [&] { ++changes; };
    box.setText(qs("AB\r\nCD"));
    EXPECT_GT(changes, 0);
    changes = 0;
    select(box, 0, box.TextLength());
    box.setSelColor(0x0000FF);
    box.setSelFontSize(15);
    box.markLines({1});
    box.asOneEdit([&] {
        select(box, 1, 2);
        box.setSelColor(0x00FF00);
    });
    EXPECT_EQ(changes, 0);
    select(box, 0, 1);
    box.setSelText(qs("X"));
    EXPECT_EQ(changes, 1);
    type(box, u'Y');
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(box.Text(), qs("XYB\r\nCD"));
}

// Ctrl+Z over formatting alone leaves the text as it is; over typing it takes the
// typing back with the formatting after it, and a redo brings both back.
TEST(RichTextBox, UndoTakesBackChangesOfCharactersOnly)
{
    RichTextBox box;
    box.setText(qs("AB"));
    box.setSelStart(2);
    const auto colourOfAll = [&] {
        const int start = box.SelStart();
        select(box, 0, box.TextLength());
        const std::optional<Colour> colour = box.SelColor();
        box.setSelStart(start);
        return colour;
    };
    const auto recolour = [&](Colour colour) {
        const int start = box.SelStart();
        select(box, 0, box.TextLength());
        box.setSelColor(colour);
        box.setSelStart(start);
    };
    recolour(0x0000FF);
    recolour(0x00FF00);
    int changes = 0;
    box.Change = [&] { ++changes; };
    type(box, u'z', Qt::ControlModifier, Qt::Key_Z);
    EXPECT_EQ(box.Text(), qs("AB"));
    EXPECT_EQ(colourOfAll(), Colour(0x00FF00));
    EXPECT_EQ(changes, 0);

    type(box, u'X');
    recolour(0xFF0000);
    changes = 0;
    type(box, u'z', Qt::ControlModifier, Qt::Key_Z);
    EXPECT_EQ(box.Text(), qs("AB"));
    EXPECT_EQ(colourOfAll(), Colour(0x00FF00));
    EXPECT_EQ(changes, 1);
    box.redoEdit();
    EXPECT_EQ(box.Text(), qs("ABX"));
    EXPECT_EQ(colourOfAll(), Colour(0xFF0000));
    EXPECT_EQ(changes, 2);
}

// A text of one format keeps the format last given to all of it through undo and
// redo: the characters come and go, the colour and size stay, and text typed
// after them takes them too. Other typing ends what a redo can bring back.
TEST(RichTextBox, ATextOfOneFormatKeepsItThroughUndoAndRedo)
{
    RichTextBox box;
    box.keepOneFormat();
    box.setText(qs("AB\r\nCD"));
    const auto lookOfAll = [&] {
        const int start = box.SelStart();
        select(box, 0, box.TextLength());
        const auto look = std::pair(box.SelColor(), box.SelFontSize());
        box.setSelStart(start);
        return look;
    };
    const auto format = [&](Colour colour, double size) {
        const int start = box.SelStart();
        select(box, 0, box.TextLength());
        box.setSelColor(colour);
        box.setSelFontSize(size);
        box.setSelStart(start);
    };
    format(0x00FFFF, 9);
    box.setSelStart(6);
    type(box, u'X');
    format(0x800000, 13);
    select(box, 1, 5);
    type(box, u'Y');
    format(0x00FF00, 15);
    EXPECT_EQ(box.Text(), qs("AYX"));

    type(box, u'z', Qt::ControlModifier, Qt::Key_Z);
    EXPECT_EQ(box.Text(), qs("AB\r\nCDX"));
    EXPECT_EQ(lookOfAll(), std::pair(std::optional<Colour>(0x00FF00), std::optional(15.0)));
    type(box, u'z', Qt::ControlModifier, Qt::Key_Z);
    EXPECT_EQ(box.Text(), qs("AB\r\nCD"));
    EXPECT_EQ(lookOfAll(), std::pair(std::optional<Colour>(0x00FF00), std::optional(15.0)));

    box.redoEdit();
    EXPECT_EQ(box.Text(), qs("AB\r\nCDX"));
    box.redoEdit();
    EXPECT_EQ(box.Text(), qs("AYX"));
    EXPECT_EQ(lookOfAll(), std::pair(std::optional<Colour>(0x00FF00), std::optional(15.0)));
    box.redoEdit();
    EXPECT_EQ(box.Text(), qs("AYX"));

    type(box, u'z', Qt::ControlModifier, Qt::Key_Z);
    box.setSelStart(0);
    type(box, u'W');
    EXPECT_EQ(lookOfAll(), std::pair(std::optional<Colour>(0x00FF00), std::optional(15.0)));
    box.redoEdit();
    EXPECT_EQ(box.Text(), qs("WAB\r\nCDX"));
}

// In a text of one format that is longer than the box shows: three characters
// typed one before the end of a line, the whole text given a size at which its
// lines wrap, all of it selected and deleted; two Ctrl+Z take the deletion and
// the typing back, Ctrl+Y brings the typing back in the kept size. The view must
// not follow the insertion point into a line that the box has not laid out anew.
TEST(RichTextBox, ARedoAfterAllWasDeletedBringsTheTypingBack)
{
    QString text;
    for (int line = 1; line <= 200; ++line)
        text += QStringLiteral("N%1G01X%2.Z-5.\r\n").arg(line).arg(line % 97);
    RichTextBox box;
    box.keepOneFormat();
    box.resize(160, 90);
    box.setText(text);
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    box.setSelStart(int(text.indexOf(QLatin1Char('\r'), text.size() / 2)) - 1);
    QTest::keyClicks(&box, qs("ABC"));
    const QString typed = box.Text();
    const int start = box.SelStart();
    select(box, 0, box.TextLength());
    box.setSelFontSize(40);
    box.setSelStart(start);
    QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&box, Qt::Key_Delete);
    ASSERT_EQ(box.Text(), QString());
    QTest::keyClick(&box, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(box.Text(), typed);
    QTest::keyClick(&box, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(box.Text(), text);
    QTest::keyClick(&box, Qt::Key_Y, Qt::ControlModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(box.Text(), typed);
    select(box, 0, box.TextLength());
    EXPECT_EQ(box.SelFontSize(), 40.0);
}

struct PastingBox : RichTextBox {
    using RichTextBox::insertFromMimeData;
};

TEST(RichTextBox, PastedTextKeepsItsBreaks)
{
    PastingBox box;
    box.setText(qs("AB"));
    box.setSelStart(1);
    QMimeData data;
    data.setText(qs("1\r\n2\r3\n4"));
    box.insertFromMimeData(&data);
    EXPECT_EQ(box.Text(), qs("A1\r\n2\r\n3\r\n4B"));
    EXPECT_EQ(box.SelStart(), 11);
}

struct PastingPlainBox : PlainTextBox {
    using PlainTextBox::insertFromMimeData;
};

// A source that a paste of nothing hands the box: none at all, one with no
// formats (the clipboard when nothing owns it), one with a format that is no
// text, one whose text is empty.
std::unique_ptr<QMimeData> nothingToPaste(int kind)
{
    if (kind == 0)
        return nullptr;
    auto source = std::make_unique<QMimeData>();
    if (kind == 2)
        source->setData(QStringLiteral("application/x-vexonc-unknown"), "G0X1.");
    if (kind == 3)
        source->setText(QString());
    return source;
}

// "AB", a break and "CD", with "B", the break and "C" selected and the text
// unmodified.
void selectedInTheMiddle(QPlainTextEdit &box)
{
    box.setPlainText(qs("AB\nCD"));
    QTextCursor selected = box.textCursor();
    selected.setPosition(1);
    selected.setPosition(4, QTextCursor::KeepAnchor);
    box.setTextCursor(selected);
    box.document()->setModified(false);
}

// Every text box takes a paste of nothing, from the clipboard (Ctrl+V, Shift+Insert)
// or handed over as a paste or a drop would, as nothing: the text, the selection
// and the modified state stay, and no change is told.
template <typename Box> void pastesOfNothingLeaveTheBoxAsItIs(Box &box, const std::function<QString()> &text)
{
    const QString before = text();
    int changes = 0;
    QObject::connect(&box, &QPlainTextEdit::textChanged, [&] { ++changes; });
    const auto unchanged = [&](const char *paste) {
        EXPECT_EQ(text(), before) << paste;
        EXPECT_EQ(box.textCursor().selectionStart(), 1) << paste;
        EXPECT_EQ(box.textCursor().selectionEnd(), 4) << paste;
        EXPECT_EQ(changes, 0) << paste;
        EXPECT_FALSE(box.document()->isModified()) << paste;
    };
    for (int kind = 0; kind < 4; ++kind) {
        const std::unique_ptr<QMimeData> source = nothingToPaste(kind);
        box.insertFromMimeData(source.get());
        unchanged("handed over");
        if (!source)
            continue;
        QGuiApplication::clipboard()->setMimeData(nothingToPaste(kind).release());
        QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
        unchanged("Ctrl+V");
        QTest::keyClick(&box, Qt::Key_Insert, Qt::ShiftModifier);
        unchanged("Shift+Insert");
    }
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    unchanged("Ctrl+V on an empty clipboard");
}

TEST(RichTextBox, APasteOfNothingLeavesTheTextAsItIs)
{
    PastingBox box;
    selectedInTheMiddle(box);
    int changes = 0;
    box.Change = [&] { ++changes; };
    pastesOfNothingLeaveTheBoxAsItIs(box, [&] { return box.Text(); });
    EXPECT_EQ(changes, 0);
}

TEST(PlainTextBox, APasteOfNothingLeavesTheTextAsItIs)
{
    PastingPlainBox box;
    selectedInTheMiddle(box);
    pastesOfNothingLeaveTheBoxAsItIs(box, [&] { return box.toPlainText(); });
}

// A paste of text into the plain box puts it in over the selection, as Qt's own.
TEST(PlainTextBox, PastedTextReplacesTheSelection)
{
    PastingPlainBox box;
    selectedInTheMiddle(box);
    QMimeData data;
    data.setText(qs("1\r\n2"));
    box.insertFromMimeData(&data);
    EXPECT_EQ(box.toPlainText(), qs("A1\n2D"));
    EXPECT_EQ(box.textCursor().position(), 4);
}

// A file as long as the editor's buffer holds: positions near its end map, Text is
// whole, and a search runs through it.
TEST(RichTextBox, ALongTextMapsAndSearchesToItsEnd)
{
    QString text;
    for (int line = 1; line <= 26000; ++line)
        text += QStringLiteral("N%1G01X%2.Z-%3.\r\n").arg(line).arg(line % 97).arg(line % 13);
    text += QLatin1String("M30");
    RichTextBox box;
    box.setText(text);
    EXPECT_EQ(box.Text(), text);
    EXPECT_EQ(box.TextLength(), text.size());
    const int last = int(text.indexOf(QLatin1String("N26000")));
    EXPECT_EQ(box.Find(qs("n26000g"), 10), last);
    EXPECT_EQ(box.Find(qs("m30"), last, int(text.size())), int(text.size()) - 3);
    EXPECT_EQ(box.FindBackward(qs("n1g"), int(text.size())), 0);
    for (const int p : {0, 1, int(text.size()) / 2, last, int(text.size()) - 1, int(text.size())}) {
        box.setSelStart(p);
        EXPECT_EQ(box.SelStart(), text.at(p - 1 < 0 ? 0 : p - 1) == u'\r' ? p - 1 : p);
    }
    box.setSelStart(last);
    box.UpTo(qs("M"));
    EXPECT_EQ(box.SelStart(), int(text.size()) - 3);
    box.UpTo(qs("\n"), false);
    EXPECT_EQ(box.SelStart(), int(text.size()) - 3);
}

}
