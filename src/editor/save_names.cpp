/*
 * Derives the names, folders and filters that the save dialogs start from. These are pure text
 * functions that touch neither disk nor editor, so a proposed name may still be unusable until
 * fileNameOf has replaced the forbidden characters.
 */
#include "save_names.h"

#include "platform/prompts/program_filters.h"

#include <algorithm>

std::optional<QString> firstLineName(const QString &text)
{
    const QString head = text.left(150);
    qsizetype n = 0;
    while (n < head.size() && head[n] != u'\r' && head[n] != u'\n')
        ++n;
    // Only a leading line end counts as having no name; an empty text falls through and gives an
    // empty name.
    if (n == 0 && !head.isEmpty())
        return std::nullopt;
    return head.left(n);
}

namespace {

constexpr qsizetype leadingNameLimit = 200;

bool lineEnd(QChar c) { return c == u'\r' || c == u'\n'; }

// The position of the first line end at or after `from`, within the limit.
qsizetype lineEndFrom(const QString &text, qsizetype from)
{
    const qsizetype limit = std::min(text.size(), leadingNameLimit);
    qsizetype i = from;
    while (i < limit && !lineEnd(text[i]))
        ++i;
    return i;
}

}

QString leadingName(const QString &text)
{
    const qsizetype end = lineEndFrom(text, 0);
    QString name = text.left(end);
    // A first line of two or more characters is enough by itself. "O" CR LF "ABC" stops at 1 and
    // goes on, giving "OABC".
    if (end > 1 || end >= text.size() || !lineEnd(text[end]))
        return name;
    qsizetype next = end + 1;
    // CR LF is one line end; without this step the LF would end the second line at once and
    // nothing would be added.
    if (text[end] == u'\r' && next < text.size() && text[next] == u'\n')
        ++next;
    return name + text.mid(next, lineEndFrom(text, next) - next);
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
    // Starting one before the last character keeps a closing separator from being the split:
    // "C:\a\b\" gives the folder "C:\a" and the name "b\".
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
    // Relies on programFilters putting the extension's own pair first.
    return extension.isEmpty() ? filters.mid(1) : filters;
}
