#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// The bytes of a file as they stand on disk; empty when it cannot be read.
inline QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}
