#include "extended_attributes.h"

#include "platform/files/text_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// A save keeps the file's ACL and user attributes, as it keeps its owner: the
// staged file takes them before it takes the file's place.

namespace {

TEST(KeptAttributesTest, ASaveKeepsTheAclAndTheUserAttribute)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("O1.rv4"));
    writeBytes(path, "O1\r\n");
    if (const auto why = attributes::give(path))
        GTEST_SKIP() << why->toStdString();
    const QByteArray acl = attributes::valueOf(path, attributes::acl).value_or(QByteArray());

    writeTextLines(path, {QStringLiteral("O2"), QStringLiteral("M30")});

    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), QByteArray("O2\r\nM30\r\n"));
    EXPECT_EQ(attributes::valueOf(path, attributes::user), attributes::userValue);
    EXPECT_EQ(attributes::valueOf(path, attributes::acl), acl);
    EXPECT_FALSE(acl.isEmpty());
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("O1.rv4")});
}

}
