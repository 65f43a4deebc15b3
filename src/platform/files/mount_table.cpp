#include "mount_table.h"

#include "file_names.h"

#include <QFile>

namespace {

bool octalDigit(char c)
{
    return c >= '0' && c <= '7';
}

// A field of the table with its octal escapes (a backslash and three octal digits)
// turned back into their bytes.
QByteArray unescaped(const QByteArray &field)
{
    QByteArray bytes;
    bytes.reserve(field.size());
    for (qsizetype i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + 3 < field.size() && octalDigit(field[i + 1]) && octalDigit(field[i + 2]) &&
            octalDigit(field[i + 3])) {
            bytes += char(((field[i + 1] - '0') << 6) | ((field[i + 2] - '0') << 3) | (field[i + 3] - '0'));
            i += 3;
        } else {
            bytes += field[i];
        }
    }
    return bytes;
}

// The fields of a line of the table, as the system writes and reads them: separated
// by blanks and tabs alone (any other byte, a carriage return or a form feed too,
// belongs to its field); none for a comment line, whose first byte past the blanks
// is "#".
QList<QByteArray> fieldsOf(QByteArray line)
{
    QList<QByteArray> fields = line.replace('\t', ' ').split(' ');
    fields.removeAll(QByteArray());
    if (!fields.isEmpty() && fields.front().startsWith('#'))
        return {};
    return fields;
}

bool removableVolume(const QByteArray &mountPoint)
{
    return mountPoint.startsWith("/media/") || mountPoint.startsWith("/mnt/");
}

}

std::optional<QStringList> volumesInMountTable(const QString &mountTable)
{
    QFile table(mountTable);
    if (!table.open(QIODevice::ReadOnly))
        return std::nullopt;
    QStringList volumes;
    for (const QByteArray &line : table.readAll().split('\n')) {
        const QList<QByteArray> fields = fieldsOf(line);
        if (fields.size() < 2)
            continue;
        const QByteArray mountPoint = unescaped(fields[1]);
        if (!removableVolume(mountPoint))
            continue;
        const QString root = fileNameText(mountPoint.endsWith('/') ? mountPoint : mountPoint + '/');
        if (!volumes.contains(root))
            volumes.append(root);
    }
    volumes.sort();
    return volumes;
}
