#pragma once

#include <QString>

#include <ostream>

// GoogleTest shows a QString (and the QStringList around it) as its text. Every test
// file of an executable that prints QStrings includes this header, so that all of
// them print alike.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}
