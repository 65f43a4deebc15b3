#pragma once

#include <QString>

#include <optional>

// The extension of a path: the text after the last "." that stands before the
// path's final character, wherever that "." is (also in a folder name). A path of
// fewer than two characters, or without such a ".", has none.
std::optional<QString> pathExtension(const QString &path);
