#pragma once

#include <QFile>
#include <QRegularExpression>
#include <QString>

// The number of pages in a PDF file that the printer wrote.
inline int pdfPages(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return int(QString::fromLatin1(file.readAll()).count(QRegularExpression(R"(/Type\s*/Page\b(?!s))")));
}
