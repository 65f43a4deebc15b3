/*
 * Builds folders that stand for drives in a temporary directory, fresh for each test, and compares
 * the places that placeFolders returns for a list of such roots with the exact list expected,
 * order included.
 */
#include "filescreen/place_scan.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

class PlaceScanTest : public testing::Test {
protected:
    void SetUp() override
    {
        QDir(dir.path()).mkpath(QStringLiteral("c"));
        QDir(dir.path()).mkpath(QStringLiteral("d"));
    }
    QString root(const char *drive) const { return dir.path() + u'/' + QLatin1String(drive) + u'/'; }
    void folder(const char *drive, const char *name) const { QDir(root(drive)).mkdir(QString::fromUtf8(name)); }
    void file(const char *drive, const char *name) const
    {
        QFile f(root(drive) + QString::fromUtf8(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }

    QTemporaryDir dir;
};

TEST_F(PlaceScanTest, FoldersGiveThemselvesFilesTheirRootAndOnlyFiveAreTaken)
{
    folder("c", "work-ncfile");
    file("c", "ncfile.txt");
    folder("c", "other");
    folder("c", ".ncfile-hidden");
    folder("d", "a-NCFILE");
    folder("d", "b-ncfile");
    folder("d", "c-ncfile");
    folder("d", "d-ncfile");
    folder("d", "e-ncfile");
    // c gives its root for ncfile.txt, then work-ncfile; the missing root x gives nothing. That
    // leaves three of the five places for d, so its d-ncfile and e-ncfile are left out.
    const QStringList places = placeFolders({root("c"), root("x"), root("d")});
    const QStringList expected = {root("c"), root("c") + "work-ncfile/",
                                  root("d") + "a-NCFILE/", root("d") + "b-ncfile/", root("d") + "c-ncfile/"};
    EXPECT_EQ(places, expected);
}

TEST_F(PlaceScanTest, ADeviceOrFifoGivesNoPlace)
{
    // Both names match, so only the kind of entry, taken through the link, keeps them out.
    ASSERT_EQ(mkfifo(QFile::encodeName(root("c") + QStringLiteral("ncfile-fifo")).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/null"), root("d") + QStringLiteral("ncfile-device")));
    EXPECT_EQ(placeFolders({root("c"), root("d")}), QStringList());
}

TEST_F(PlaceScanTest, AReadOnlyFolderCountsAsItsRoot)
{
    folder("c", "ro-ncfile");
    // Without write permission the folder itself is no place, but its root is still given, as for
    // a file.
    QFile::setPermissions(root("c") + QStringLiteral("ro-ncfile"), QFile::ReadOwner | QFile::ExeOwner);
    EXPECT_EQ(placeFolders({root("c")}), QStringList{root("c")});
}

}
