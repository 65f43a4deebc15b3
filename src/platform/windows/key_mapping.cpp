/*
 * Turns Qt key events into the key codes and modifier bits that key handlers receive, and a few
 * codes back into Qt keys. An event goes through the overload that takes its text, which hands a
 * named key straight on and derives one from the typed character otherwise; the two-argument
 * overload then looks the key up, trying the keypad before the main keyboard. No state is kept
 * between calls, and 0 stands for "no code" in both directions.
 */
#include "key_mapping.h"

#include <QKeyEvent>
#include <QString>

namespace {

// Keys that the keypad shares with the main keyboard by their character.
int keypadCode(int qtKey)
{
    // Qt numbers its digit keys consecutively, so the distance from Key_0 is the digit: keypad 7
    // gives 96 + 7 = 103.
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return 96 + (qtKey - Qt::Key_0);
    switch (qtKey) {
    case Qt::Key_Asterisk: return 106;
    case Qt::Key_Plus: return 107;
    case Qt::Key_Minus: return 109;
    case Qt::Key_Period:
    case Qt::Key_Comma: return 110;
    case Qt::Key_Slash: return 111;
    default: return 0;
    }
}

}

int keyCodeOf(int qtKey, Qt::KeyboardModifiers modifiers)
{
    // The keypad comes first because the tables below give the same Qt keys other codes:
    // Key_Asterisk is 106 here but 186 there. Keypad keys that keypadCode does not know, such as
    // Enter and the arrows, return 0 and fall through.
    if (modifiers & Qt::KeypadModifier) {
        if (const int code = keypadCode(qtKey))
            return code;
    }
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return 65 + (qtKey - Qt::Key_A);
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return 48 + (qtKey - Qt::Key_0);
    // F5 gives 112 + 4 = 116; F13 and above match no case below and end as 0.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12)
        return 112 + (qtKey - Qt::Key_F1);

    switch (qtKey) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return 9;
    case Qt::Key_Clear: return 12;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Pause: return 19;
    case Qt::Key_CapsLock: return 20;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Henkan: return 28;
    case Qt::Key_Muhenkan: return 29;
    case Qt::Key_Space: return 32;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Print: return 44;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    // The shifted digits of the main row.
    case Qt::Key_Exclam: return 49;
    case Qt::Key_QuoteDbl: return 50;
    case Qt::Key_NumberSign: return 51;
    case Qt::Key_Dollar: return 52;
    case Qt::Key_Percent: return 53;
    case Qt::Key_Ampersand: return 54;
    case Qt::Key_Apostrophe: return 55;
    case Qt::Key_ParenLeft: return 56;
    case Qt::Key_ParenRight: return 57;
    case Qt::Key_Meta:
    case Qt::Key_Super_L: return 91;
    case Qt::Key_Super_R: return 92;
    case Qt::Key_Menu: return 93;
    case Qt::Key_NumLock: return 144;
    case Qt::Key_ScrollLock: return 145;
    // The character keys right of the letters.
    case Qt::Key_Colon:
    case Qt::Key_Asterisk: return 186;
    case Qt::Key_Semicolon:
    case Qt::Key_Plus: return 187;
    case Qt::Key_Comma:
    case Qt::Key_Less: return 188;
    case Qt::Key_Minus:
    case Qt::Key_Equal: return 189;
    case Qt::Key_Period:
    case Qt::Key_Greater: return 190;
    case Qt::Key_Slash:
    case Qt::Key_Question: return 191;
    case Qt::Key_At:
    case Qt::Key_QuoteLeft: return 192;
    case Qt::Key_BracketLeft:
    case Qt::Key_BraceLeft: return 219;
    case Qt::Key_Backslash:
    case Qt::Key_yen:
    case Qt::Key_Bar: return 220;
    case Qt::Key_BracketRight:
    case Qt::Key_BraceRight: return 221;
    case Qt::Key_AsciiCircum:
    case Qt::Key_AsciiTilde: return 222;
    case Qt::Key_Underscore: return 226;
    case Qt::Key_Hiragana_Katakana: return 242;
    default: return 0;
    }
}

int keyCodeOf(int qtKey, Qt::KeyboardModifiers modifiers, const QString &text)
{
    if (qtKey != Qt::Key_unknown && qtKey != 0)
        return keyCodeOf(qtKey, modifiers);
    // Qt names a printable ASCII key by its capital character.
    if (text.size() != 1)
        return 0;
    // A typed "a" becomes 0x41, which equals Qt::Key_A, and so gives 65.
    const char16_t c = text[0].toUpper().unicode();
    // Only 0x20 to 0x7e double as Qt key values here; control characters, such as the 0x01 that
    // Ctrl+A may type, and non-ASCII text give 0.
    if (c < 0x20 || c >= 0x7f)
        return 0;
    return keyCodeOf(c, modifiers);
}

int keyCodeOf(const QKeyEvent &event)
{
    return keyCodeOf(event.key(), event.modifiers(), event.text());
}

int shiftStateOf(Qt::KeyboardModifiers modifiers)
{
    // Each flag has its own bit, so sums stay unambiguous: Shift with Alt is 1 + 4 = 5.
    return (modifiers & Qt::ShiftModifier ? 1 : 0) + (modifiers & Qt::ControlModifier ? 2 : 0)
        + (modifiers & Qt::AltModifier ? 4 : 0);
}

int qtKeyOf(int keyCode)
{
    // For these the code and the Qt key are the same number. Lower-case letters must stay out: 'a'
    // is 97, the code of keypad 1.
    if ((keyCode >= 'A' && keyCode <= 'Z') || (keyCode >= '0' && keyCode <= '9') || keyCode == ' ')
        return keyCode;
    switch (keyCode) {
    case 13: return Qt::Key_Return;
    case 27: return Qt::Key_Escape;
    case 37: return Qt::Key_Left;
    case 38: return Qt::Key_Up;
    case 39: return Qt::Key_Right;
    case 40: return Qt::Key_Down;
    default: return 0;
    }
}
