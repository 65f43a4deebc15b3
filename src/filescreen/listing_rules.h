#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The size text of a folder row, by which every handler of the file screen knows one.
inline const QString folderSizeText = QStringLiteral("　　　<Dir>");

// Whether a name is one of the rows "." and "..".
inline bool dotName(const QString &name)
{
    return name == QLatin1String(".") || name == QLatin1String("..");
}

// Whether the folder listing shows an entry, by the first rule that applies (all
// comparisons exact): a plain folder (attributes exactly 16) and ".." are shown;
// names beginning with "ncfile" are not; names whose last three characters are one
// of the machine codes, "jhb", "jha", "53N", "RVK", "RV4", "53M", "JHA", "JHB",
// "JHC", "txt" or "TXT", or that begin with "jhc", are shown; nothing else is.
bool listedEntry(const QString &name, std::optional<int> attributes, const QStringList &machineCodes);

// The size column's text for a size value (a length in decimal digits, "<Dir>", or
// empty when the length could not be read): right-aligned in eight places filled
// with ideographic spaces (a longer number keeps every digit), led by one blank
// when the number is 999 or more.
QString sizeText(const QString &value);
