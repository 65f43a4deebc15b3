#pragma once

#include <QDir>
#include <QFile>
#include <QString>

#include <filesystem>

// A path ("/" separated) as the system's own file name.
inline std::filesystem::path nativePath(const QString &path)
{
#ifdef Q_OS_WIN
    return std::filesystem::path(QDir::toNativeSeparators(path).toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(path).toStdString());
#endif
}
