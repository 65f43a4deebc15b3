/*
 * Checks pathExtension against a table of paths, where a path without a usable full stop must give
 * no value rather than an empty text.
 */
#include "platform/files/path_extension.h"

#include <gtest/gtest.h>

namespace {

struct ExtensionCase {
    const char *path;
    std::optional<QString> extension;
};

// Only the last "." before the final character counts, also in a folder name.
TEST(PathExtensionTest, TheTextAfterTheLastFullStopBeforeTheLastCharacter)
{
    // "O1234." has its only full stop last, so it gives nothing; ".x" shows that the first
    // position counts.
    const ExtensionCase cases[] = {
        {"/nc/O1234.53m", QStringLiteral("53m")},
        {"/nc/O1.2.txt", QStringLiteral("txt")},
        {"/nc.old/O1234", QStringLiteral("old/O1234")},
        {"/nc/O1234", std::nullopt},
        {"/nc/O1234.", std::nullopt},
        {"a", std::nullopt},
        {"", std::nullopt},
        {".x", QStringLiteral("x")},
    };
    for (const ExtensionCase &c : cases)
        EXPECT_EQ(pathExtension(QString::fromUtf8(c.path)), c.extension) << c.path;
}

} // namespace
