#include "file_dialogs.h"
#include "program_folder.h"
#include "runtime/held_folder.h"

#include <QDir>
#include <QFileInfo>

QList<FileFilter> filtersFromText(const QString &text)
{
    QStringList parts = text.split(u'|');
    // The "|" that ends the last pattern leaves an empty part, which is no label.
    if (text.endsWith(u'|'))
        parts.removeLast();
    QList<FileFilter> filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        filters.append({parts[i], parts[i + 1]});
    return filters;
}

QString dialogStartFolder(const QString &wanted)
{
    if (QDir::isAbsolutePath(wanted) && QFileInfo(HeldFolder(wanted).path()).isDir())
        return wanted;
    return programFolder();
}
