/*
 * Checks the translation between Qt keys and numeric key codes in both directions, and the number
 * that stands for the held modifier keys. keyCodeOf() is tried with a key and its modifiers, with
 * the typed text as a further hint, and with a whole QKeyEvent. qtKeyOf() is then checked by a
 * round trip: a code turned into a Qt key must come back through keyCodeOf() as the same code.
 */
#include "platform/prompts/key_codes.h"
#include "platform/windows/key_mapping.h"

#include <QKeyEvent>

#include <gtest/gtest.h>

namespace {

// One row of the table: the key and modifiers as Qt reports them, and the code expected for them,
// 0 when the key has none.
struct KeyCase {
    int qtKey;
    Qt::KeyboardModifiers modifiers;
    int code;
};

// Short names keep the table rows readable; a row with another modifier spells it out.
constexpr Qt::KeyboardModifiers none = Qt::NoModifier;
constexpr Qt::KeyboardModifiers shift = Qt::ShiftModifier;
constexpr Qt::KeyboardModifiers keypad = Qt::KeypadModifier;

// The code belongs to the key and not to the character. Qt reports Shift+1 as Key_Exclam, and the
// expected code is 49, the one for 1. The modifiers matter as well, because one Qt key can come
// from two places: Key_Asterisk is 106 on the keypad but 186 with Shift. Keypad digits count from
// 96, so 5 there is 96 + 5 = 101, while in the main row it is 48 + 5 = 53. Home is 36 in both
// places.
TEST(KeyCodeOf, GivesTheKeysOfAJapaneseKeyboardTheirCodes)
{
    const KeyCase cases[] = {
        // Letters either case, digits of the main row and their shifted characters.
        {Qt::Key_A, none, 65}, {Qt::Key_A, shift, 65}, {Qt::Key_Q, none, 81}, {Qt::Key_Z, Qt::ControlModifier, 90},
        {Qt::Key_0, none, 48}, {Qt::Key_9, none, 57}, {Qt::Key_Exclam, shift, 49}, {Qt::Key_QuoteDbl, shift, 50},
        {Qt::Key_NumberSign, shift, 51}, {Qt::Key_Dollar, shift, 52}, {Qt::Key_Percent, shift, 53},
        {Qt::Key_Ampersand, shift, 54}, {Qt::Key_Apostrophe, shift, 55}, {Qt::Key_ParenLeft, shift, 56},
        {Qt::Key_ParenRight, shift, 57},
        // The keypad.
        {Qt::Key_0, keypad, 96}, {Qt::Key_5, keypad, 101}, {Qt::Key_9, keypad, 105},
        {Qt::Key_Asterisk, keypad, 106}, {Qt::Key_Plus, keypad, 107}, {Qt::Key_Minus, keypad, 109},
        {Qt::Key_Period, keypad, 110}, {Qt::Key_Comma, keypad, 110}, {Qt::Key_Slash, keypad, 111},
        {Qt::Key_Enter, keypad, 13}, {Qt::Key_Home, keypad, 36}, {Qt::Key_Clear, keypad, 12},
        {Qt::Key_Delete, keypad, 46},
        // Function and named keys.
        {Qt::Key_F1, none, keys::f1}, {Qt::Key_F2, shift, keys::f2}, {Qt::Key_F12, none, 123},
        {Qt::Key_Left, none, keys::left}, {Qt::Key_Up, none, keys::up}, {Qt::Key_Right, none, keys::right},
        {Qt::Key_Down, none, keys::down}, {Qt::Key_Return, none, keys::enter}, {Qt::Key_Enter, none, keys::enter},
        {Qt::Key_Escape, none, keys::escape}, {Qt::Key_Space, none, keys::space}, {Qt::Key_Backspace, none, 8},
        {Qt::Key_Tab, none, 9}, {Qt::Key_Backtab, shift, 9}, {Qt::Key_Delete, none, keys::del},
        {Qt::Key_Insert, none, 45}, {Qt::Key_Home, none, 36}, {Qt::Key_End, none, 35}, {Qt::Key_PageUp, none, 33},
        {Qt::Key_PageDown, none, 34}, {Qt::Key_Shift, shift, 16}, {Qt::Key_Control, Qt::ControlModifier, 17},
        {Qt::Key_Alt, Qt::AltModifier, 18}, {Qt::Key_Pause, none, 19}, {Qt::Key_CapsLock, none, 20},
        {Qt::Key_Print, none, 44}, {Qt::Key_NumLock, none, 144}, {Qt::Key_ScrollLock, none, 145},
        {Qt::Key_Super_L, none, 91}, {Qt::Key_Meta, none, 91}, {Qt::Key_Super_R, none, 92},
        {Qt::Key_Menu, none, 93}, {Qt::Key_Henkan, none, 28}, {Qt::Key_Muhenkan, none, 29},
        {Qt::Key_Hiragana_Katakana, none, 242},
        // The character keys right of the letters, by either of their characters.
        {Qt::Key_Colon, none, 186}, {Qt::Key_Asterisk, shift, 186}, {Qt::Key_Semicolon, none, 187},
        {Qt::Key_Plus, shift, 187}, {Qt::Key_Comma, none, 188}, {Qt::Key_Less, shift, 188},
        {Qt::Key_Minus, none, 189}, {Qt::Key_Equal, shift, 189}, {Qt::Key_Period, none, 190},
        {Qt::Key_Greater, shift, 190}, {Qt::Key_Slash, none, 191}, {Qt::Key_Question, shift, 191},
        {Qt::Key_At, none, 192}, {Qt::Key_QuoteLeft, shift, 192}, {Qt::Key_BracketLeft, none, 219},
        {Qt::Key_BraceLeft, shift, 219}, {Qt::Key_Backslash, none, 220}, {Qt::Key_yen, none, 220},
        {Qt::Key_Bar, shift, 220}, {Qt::Key_BracketRight, none, 221}, {Qt::Key_BraceRight, shift, 221},
        {Qt::Key_AsciiCircum, none, 222}, {Qt::Key_AsciiTilde, shift, 222}, {Qt::Key_Underscore, shift, 226},
        // Keys without a code.
        {Qt::Key_F13, none, 0}, {Qt::Key_Zenkaku_Hankaku, none, 0}, {Qt::Key_VolumeUp, none, 0},
        {Qt::Key_Eacute, none, 0}, {Qt::Key_unknown, none, 0}, {0, none, 0},
    };
    // A wrong row does not stop the loop, so one run reports every row that fails; the key and
    // modifiers are printed in hex to find the row.
    for (const KeyCase &c : cases)
        EXPECT_EQ(keyCodeOf(c.qtKey, c.modifiers), c.code)
            << "Qt key 0x" << std::hex << c.qtKey << " modifiers 0x" << c.modifiers.toInt();
}

TEST(KeyCodeOf, TakesAnUnnamedKeyByTheCharacterItTyped)
{
    // A small letter gives the code of its key, which is that of the capital: "a" is 65.
    EXPECT_EQ(keyCodeOf(Qt::Key_unknown, none, QStringLiteral("a")), 65);
    // The modifiers also decide for a typed character: the same "*" is 186 with Shift and 106 from
    // the keypad.
    EXPECT_EQ(keyCodeOf(0, shift, QStringLiteral("*")), 186);
    EXPECT_EQ(keyCodeOf(0, keypad, QStringLiteral("*")), 106);
    EXPECT_EQ(keyCodeOf(0, none, QStringLiteral("7")), 55);
    // From here on the text names no key and the result is 0: a letter outside the table, a
    // control character, two characters at once, and no text.
    EXPECT_EQ(keyCodeOf(0, none, QStringLiteral("é")), 0);
    EXPECT_EQ(keyCodeOf(0, none, QStringLiteral("\r")), 0);
    EXPECT_EQ(keyCodeOf(0, none, QStringLiteral("ab")), 0);
    EXPECT_EQ(keyCodeOf(0, none, QString()), 0);
    // A named key keeps its code whatever it typed.
    EXPECT_EQ(keyCodeOf(Qt::Key_Q, shift, QStringLiteral("Q")), 81);
}

TEST(KeyCodeOf, ReadsAKeyEvent)
{
    // The keypad flag has to be taken over from the event, since key and text are the same in this
    // line and the next and only the flag tells 101 from 53.
    EXPECT_EQ(keyCodeOf(QKeyEvent(QEvent::KeyPress, Qt::Key_5, keypad, QStringLiteral("5"))), 101);
    EXPECT_EQ(keyCodeOf(QKeyEvent(QEvent::KeyPress, Qt::Key_5, none, QStringLiteral("5"))), 53);
    EXPECT_EQ(keyCodeOf(QKeyEvent(QEvent::KeyPress, Qt::Key_F2, shift)), keys::f2);
    // The event's text is used as well: the key is unknown, so "u" gives 85, the code of U.
    EXPECT_EQ(keyCodeOf(QKeyEvent(QEvent::KeyPress, Qt::Key_unknown, none, QStringLiteral("u"))), 85);
}

// Shift counts 1, Ctrl 2 and Alt 4, and the held ones are added, so Shift with Alt is 1 + 4 = 5.
// The keypad and Meta flags add nothing, alone or beside another modifier.
TEST(ShiftStateOf, SumsShiftCtrlAndAlt)
{
    const std::pair<Qt::KeyboardModifiers, int> cases[] = {
        {none, 0},
        {shift, 1},
        {Qt::ControlModifier, 2},
        {Qt::AltModifier, 4},
        {Qt::ShiftModifier | Qt::ControlModifier, 3},
        {Qt::ShiftModifier | Qt::AltModifier, 5},
        {Qt::ControlModifier | Qt::AltModifier, 6},
        {Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier, 7},
        {Qt::KeypadModifier | Qt::MetaModifier, 0},
        {Qt::KeypadModifier | Qt::ShiftModifier, 1},
    };
    for (const auto &[modifiers, state] : cases)
        EXPECT_EQ(shiftStateOf(modifiers), state) << modifiers.toInt();
}

}

TEST(QtKeyOf, GivesBackTheKeyOfEveryKeystrokeAWindowSendsItself)
{
    // The keystrokes cover the four arrows, Enter, Escape, a letter and a digit, with names in
    // capitals and in small letters.
    for (const char *keystroke : {"{up}", "{down}", "{left}", "{right}", "{ENTER}", "{esc}", "{u}", "{7}"}) {
        const int code = keystrokeCode(QString::fromLatin1(keystroke));
        EXPECT_EQ(keyCodeOf(qtKeyOf(code), Qt::NoModifier), code) << keystroke;
    }
    // 112 is the code that F1 gives, and it has no way back: qtKeyOf() answers 0 for it although
    // keyCodeOf() knows the key.
    EXPECT_EQ(qtKeyOf(112), 0);
}
