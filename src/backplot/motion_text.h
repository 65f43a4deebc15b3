#pragma once

#include <QString>

// How motion processing reads the words of a block and writes the position texts
// `prevh`, `prevv`, `newh`, `newv`: value texts that the evaluator turns into numbers
// whenever a number is needed.

// True when the block holds the word (a letter such as "X", or ",R"), found in either
// case at its first occurrence, unless that occurrence lies inside the block's first
// comment: after its first "(" and before its first ")".
bool wordPresent(const QString &block, const QString &word);

// True unless the block holds parentheses that do not pair up in number.
bool parenthesesBalanced(const QString &block);

// The position text of a number: "[ 0]" for zero, otherwise the number's value text
// (a leading blank when it is not negative). A value that would read in exponent
// form is cut down to a multiple of 0.000001 first.
QString positionText(double n);

// The position text moved on by an increment text: the increment follows directly
// when it begins with a sign, otherwise after a "+".
QString movedPosition(const QString &position, const QString &increment);

// Position texts are kept this short, well inside what the evaluator takes in one
// expression, unless one word alone is longer.
constexpr int positionTextLimit = 40;
