#include "save_names.h"

QString firstLineName(const QString &text)
{
    const QString head = text.left(150);
    qsizetype n = 0;
    while (n < head.size() && head[n] != u'\r' && head[n] != u'\n')
        ++n;
    return head.left(n);
}

QString dateName(const QDateTime &now)
{
    const QString stamp = now.toString(QStringLiteral("yyyy/MM/dd H:mm:ss"));
    return stamp.mid(2, 2) + stamp.mid(5, 2) + stamp.mid(8, 2) + stamp.mid(16, 2);
}
