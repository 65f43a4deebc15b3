#pragma once

#include <QString>
#include <QStringView>

#include <optional>
#include <span>

// How the macro statements (assignments, IF, GOTO, WHILE, END) read a block.
// Positions count characters from 1; 0 stands for "none".

// The first position at or after `from` where `what` stands, found in either letter
// case; 0 when there is none.
int findText(const QString &text, QStringView what, int from = 1);

// True when the keyword at `at` lies inside the block's first comment: the block's
// first "(" stands before it and its first ")" after it.
bool insideFirstComment(const QString &block, int at);

// The comparison word of a condition and the stretches of its two sides.
struct Comparison {
    QString cmpop;  // "EQ", "GT", "LT", "GE", "LE" or "NE"
    int leftEnd;    // the left side runs from where the search began to here
    int rightStart; // the right side begins after the word's two letters
};

// The first of `words`, in their order, that occurs at all from `from` on, at its
// first occurrence there, even when another of them stands earlier.
std::optional<Comparison> findComparison(const QString &block, int from, std::span<const QStringView> words);

// True when the numbers at the start of the two value texts (0 when there is none)
// compare as `cmpop` says.
bool comparisonHolds(const QString &cmpop, const QString &leftval, const QString &rightval);

// The digits from `from` to the first character that is neither a digit nor a
// blank, blanks left out: the number of a DO or END.
QString doNumber(const QString &block, int from);

// True when the line begins with the sequence number: "N", at most one blank, the
// number, and then the end of the line or a character that cannot continue it.
bool startsWithSequence(const QString &line, const QString &jumpnum);
