#include "killed_save.h"

#include "platform/files/interrupted_save.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

// A save that writes a file in place, killed at some point of its write, as a
// crash or a power loss cuts it off: what the user finds afterwards in the folder,
// and what its next listing says.

namespace {

const QByteArray oldProgram = QByteArray("G01X123.456Z-78.9\r\n").repeated(2000);
const QByteArray newProgram = QByteArray("G00X9.Z1.\r\n").repeated(3000);

struct KilledSave {
    const char *name;
    KillPoint point;
    QByteArray fileAfter; // what the file holds afterwards
};

void PrintTo(const KilledSave &c, std::ostream *os) { *os << c.name; }

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
}

class KilledSaveTest : public testing::TestWithParam<KilledSave> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        QFile written(file());
        ASSERT_TRUE(written.open(QIODevice::WriteOnly));
        ASSERT_EQ(written.write(oldProgram), oldProgram.size());
    }

    QString file() const { return folder.filePath(QStringLiteral("H.rv4")); }
    QString copy() const { return folder.filePath(QStringLiteral("bak1$$$H.rv4")); }

    void saveKilled(KillPoint point) { ASSERT_TRUE(::saveKilled(file(), newProgram, point)); }

    QTemporaryDir folder;
};

// The old bytes are under a name the file screen lists (no leading "."); the next
// listing says once which file was cut and where they are; the copy stays, and a
// later save of the file leaves it alone.
TEST_P(KilledSaveTest, TheOldBytesAreListedAndTheNextListingSaysWhere)
{
    saveKilled(GetParam().point);

    EXPECT_EQ(bytesOf(file()), GetParam().fileAfter);
    const QStringList listed = QDir(folder.path()).entryList(QDir::Files, QDir::Name);
    EXPECT_EQ(listed, (QStringList{QStringLiteral("H.rv4"), QStringLiteral("bak1$$$H.rv4")}));
    EXPECT_EQ(bytesOf(copy()), oldProgram);
    EXPECT_EQ(interruptedSaves(folder.path()),
              QStringLiteral("ファイル") + file() + QStringLiteral("の保存が途中で止まりました 保存前の中身はファイル") +
                  copy() + QStringLiteral("に残っています"));
    EXPECT_EQ(interruptedSaves(folder.path()), QString());
    EXPECT_EQ(bytesOf(copy()), oldProgram);

    writeInPlace(file(), file(), oldProgram);
    EXPECT_EQ(bytesOf(file()), oldProgram);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name), listed);
    EXPECT_EQ(bytesOf(copy()), oldProgram);
    EXPECT_EQ(interruptedSaves(folder.path()), QString());
}

INSTANTIATE_TEST_SUITE_P(
    Points, KilledSaveTest,
    testing::Values(KilledSave{"BeforeTheWrite", KillPoint::BeforeTheWrite, oldProgram},
                    KilledSave{"DuringTheWrite", KillPoint::DuringTheWrite, newProgram.left(newProgram.size() / 2)},
                    KilledSave{"AfterTheWrite", KillPoint::AfterTheWrite, newProgram}),
    [](const auto &info) { return std::string(info.param.name); });

// Two saves cut off in one folder: one box names both; a note whose copy the user
// has removed since says nothing.
TEST_F(KilledSaveTest, TwoCutSavesAreToldInOneBoxAndARemovedCopyIsNot)
{
    saveKilled(KillPoint::DuringTheWrite);
    saveKilled(KillPoint::DuringTheWrite);
    const QString second = folder.filePath(QStringLiteral("bak2$$$H.rv4"));
    EXPECT_EQ(bytesOf(second), newProgram.left(newProgram.size() / 2));
    saveKilled(KillPoint::BeforeTheWrite);
    ASSERT_TRUE(QFile::remove(folder.filePath(QStringLiteral("bak3$$$H.rv4"))));
    const QString cut = QStringLiteral("ファイル") + file() + QStringLiteral("の保存が途中で止まりました 保存前の中身はファイル");
    EXPECT_EQ(interruptedSaves(folder.path()), cut + copy() + QStringLiteral("に残っています\r") + cut + second +
                                                   QStringLiteral("に残っています"));
    EXPECT_EQ(bytesOf(copy()), oldProgram);
}

}
