#pragma once

#include "runtime/file_names.h"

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
