#pragma once

#include "profile.h"

#include <QChar>
#include <QString>

#include <cstdint>

// The texts of the evaluator's message boxes. The simple editor's window words a
// few of them differently.

// Which function met a square root of a negative number; the number is the code the
// main editor keeps in `sqrerr`.
enum class SquareRootFailure : std::int16_t { Asin = 1, Acos = 2, Sqrt = 3, Sqr = 4 };

QString syntaxMessage(const QString &expr);
QString unreadableCharacterMessage(const QString &expr, QChar c);
QString bracketCountMessage(Profile profile, const QString &expr);
QString zeroDivisorMessage();
QString squareRootMessage(Profile profile, const QString &expr, SquareRootFailure failure);
