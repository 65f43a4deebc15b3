/*
 * Scans a path backwards for its extension.
 */
#include "path_extension.h"

std::optional<QString> pathExtension(const QString &path)
{
    // Starting at size - 2, "a.b." gives "b.".
    for (qsizetype i = path.size() - 2; i >= 0; --i)
        if (path[i] == u'.')
            return path.mid(i + 1);
    return std::nullopt;
}
