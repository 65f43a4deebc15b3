#include "save_names.h"

#include "platform/program_filters.h"

std::optional<QString> firstLineName(const QString &text)
{
    const QString head = text.left(150);
    qsizetype n = 0;
    while (n < head.size() && head[n] != u'\r' && head[n] != u'\n')
        ++n;
    if (n == 0 && !head.isEmpty())
        return std::nullopt;
    return head.left(n);
}

QString fileNameOf(const QString &name)
{
    QString result = name;
    for (QChar &c : result)
        if (QStringView(u"\\/:*?\"<>|").contains(c))
            c = u' ';
    return result;
}

QString dateName(const QDateTime &now)
{
    const QString stamp = now.toString(QStringLiteral("yyyy/MM/dd H:mm:ss"));
    return stamp.mid(2, 2) + stamp.mid(5, 2) + stamp.mid(8, 2) + stamp.mid(16, 2);
}

PathParts splitPath(const QString &path)
{
    for (qsizetype i = path.size() - 2; i >= 0; --i)
        if (path[i] == u'/' || path[i] == u'\\')
            return {path.left(i), path.mid(i + 1)};
    return {path, {}};
}

CopyName readViewCopyName(const QString &fileName)
{
    const qsizetype stop = fileName.indexOf(u'.');
    if (stop < 0)
        return {fileName, {}};
    const QString extension = fileName.mid(stop + 1);
    return {fileName.left(stop) + QStringLiteral("-copy.") + extension, extension};
}

QList<FileFilter> copyFilters(const QString &extension)
{
    const QList<FileFilter> filters = programFilters(extension);
    return extension.isEmpty() ? filters.mid(1) : filters;
}
