#pragma once

#include <QChar>
#include <QString>

#include <initializer_list>
#include <optional>

// How the run's prompts read an answer: the whole text exactly, without trimming;
// the command letters are written out in both cases by the callers.

// True when the answer is exactly one of the texts.
bool answerIs(const QString &answer, std::initializer_list<const char *> texts);

// The number of an answer that is the letter (lower or upper case) followed by a
// number as a whole (blanks around it, a sign, a decimal point and an exponent
// allowed), for example "b0.5", "B 2", "d-500"; nothing for any other answer, also
// for a number beyond the range of a double.
std::optional<double> letterAndNumber(const QString &answer, char letter);
