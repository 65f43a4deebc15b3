#pragma once

#include <QString>

// Key codes as the users' keyboards report them to a window: letters by their
// capital (A = 65), digits by their character, and the named keys below.
namespace keys {
constexpr int enter = 13;
constexpr int escape = 27;
constexpr int space = 32;
constexpr int left = 37;
constexpr int up = 38;
constexpr int right = 39;
constexpr int down = 40;
constexpr int del = 46;
constexpr int f1 = 112;
constexpr int f2 = 113;
constexpr int f5 = 116;
constexpr int f6 = 117;
constexpr int f9 = 120;
constexpr int f12 = 123;
}

// Shift states as the key and mouse handlers receive them, each key alone.
namespace shiftState {
constexpr int shift = 1;
constexpr int ctrl = 2;
}

// The key code of a keystroke written as a window sends it to itself: a braced key
// name ("{up}", "{down}", "{left}", "{right}", "{ENTER}", "{esc}", any case) or a braced character ("{u}" and "{U}"
// are the U key). Returns 0 for a text that names no single key.
int keystrokeCode(const QString &keystroke);
