#pragma once

#include <QFont>
#include <QString>

class QPrinter;

// Prints plain text on the printer in the given font family at 10 points: long
// lines wrap at the page's width, and a line that does not fit on a page starts
// the next one. False when the printer could not be started or finished.
bool printPlainText(QPrinter &printer, const QString &text, const QFont &font);
