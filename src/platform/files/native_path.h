#pragma once

#include "file_names.h"

#include <QByteArray>
#include <QDir>
#include <QString>

#include <filesystem>

// A path ("/" separated) as the system's own file name, its names kept as bytes
// given back as those bytes.
inline std::filesystem::path nativePath(const QString &path)
{
#ifdef Q_OS_WIN
    return std::filesystem::path(QDir::toNativeSeparators(path).toStdWString());
#else
    return std::filesystem::path(nativeFileName(path).toStdString());
#endif
}

// The text of the system's own file name or path ("/" separated), each name that
// is not UTF-8 kept as its bytes (fileNameText).
inline QString pathText(const std::filesystem::path &path)
{
#ifdef Q_OS_WIN
    return QDir::fromNativeSeparators(QString::fromStdWString(path.native()));
#else
    return fileNameText(QByteArray::fromStdString(path.native()));
#endif
}
