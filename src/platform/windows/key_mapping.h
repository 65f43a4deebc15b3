#pragma once

#include <Qt>

class QKeyEvent;
class QString;

// The key code and shift state that the users' key handlers receive (the users'
// platform's virtual-key codes), from Qt's key events. The codes are those of the
// keys of a Japanese 106/109 keyboard:
//
//   A to Z                     65-90, either case, with or without Shift
//   0 to 9 (main row)          48-57; also their shifted characters on this
//                              keyboard: ! " # $ % & ' ( ) give 49-57
//   keypad 0 to 9              96-105
//   keypad * + - . /           106 107 109 110 111 (keypad , also 110)
//   F1 to F12                  112-123
//   Left Up Right Down         37 38 39 40
//   Enter, keypad Enter        13
//   Esc 27, Space 32, Backspace 8, Tab (and Shift+Tab) 9, Delete 46, Insert 45,
//   Home 36, End 35, PageUp 33, PageDown 34, Clear (keypad 5 without NumLock) 12
//   Shift 16, Ctrl 17, Alt 18, CapsLock 20, Pause 19, PrintScreen 44,
//   NumLock 144, ScrollLock 145, left Windows (Qt: Meta or Super_L) 91, right
//   Windows 92, Menu 93
//   変換 28, 無変換 29, カタカナ/ひらがな 242
//   the character keys right of the letters, by either character they give:
//     - =  189    ^ ~  222    \ |  220 (the yen key; Qt's ¥ too)
//     @ `  192    [ {  219    ; +  187    : *  186    ] }  221
//     , <  188    . >  190    / ?  191    \ _  226 (the ro key, by _ only:
//                                                   its \ is taken as the yen key)
//   (":", "*", "+", "-", "/", "." and "," count as keypad keys only when Qt marks
//   the event with the keypad modifier.)
//
// Any other key, and 半角/全角, which the input method reports in ways of its
// own, gives 0.
int keyCodeOf(int qtKey, Qt::KeyboardModifiers modifiers);

// The same for a key that Qt did not name (Qt::Key_unknown or 0) but that typed a
// character: the key that gives that character on the keyboard above.
int keyCodeOf(int qtKey, Qt::KeyboardModifiers modifiers, const QString &text);

int keyCodeOf(const QKeyEvent &event);

// The shift state: Shift 1, Ctrl 2, Alt 4, summed; other modifiers count nothing.
int shiftStateOf(Qt::KeyboardModifiers modifiers);

// The Qt key that gives a key code, for the keys a window sends itself: letters,
// main-row digits, Enter, Esc, Space and the arrows; 0 for any other code.
int qtKeyOf(int keyCode);
