#pragma once

#include <QDateTime>
#include <QString>

// The name a save proposes: the first line of the text, at most 150 characters.
QString firstLineName(const QString &text);

// The name proposed for a text that begins with a line end: the two-digit year,
// month, day and the two characters at 17 and 18 of the time written
// "yyyy/MM/dd H:mm:ss".
QString dateName(const QDateTime &now);
