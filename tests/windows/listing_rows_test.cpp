#include "file_screen_fixture.h"
#include "qstring_printer.h"

#include "filescreen/listing_rules.h"

#include <QFile>

#include <unistd.h>

namespace {

// What the listing writes into a row decides the row's place and what Enter does
// with it: the date of an entry that names nothing, the size of an empty file.
class ListingRowsTest : public FileScreenTest {
protected:
    // The rows of programs, without "." and "..".
    static QStringList programRows(const frmファイル操作 &screen)
    {
        QStringList names = items(*screen.List1);
        names.removeIf([](const QString &name) { return !name.endsWith(QStringLiteral(".rv4")); });
        return names;
    }
    void linkTo(const QString &target, const QString &name, const QDateTime &when)
    {
        const QString link = home.filePath(name);
        ASSERT_EQ(symlink(QFile::encodeName(target).constData(), QFile::encodeName(link).constData()), 0);
        ASSERT_TRUE(setLinkModified(link, when));
    }
};

// A link to a missing file and a link to itself stand by their own dates among
// files dated day by day, so that the newest file is the top row and Enter
// there hands it over.
TEST_F(ListingRowsTest, ALinkThatNamesNothingStandsByItsOwnDateAndTheNewestFileIsOnTop)
{
    start();
    QString newest;
    for (int i = 0; i < 5; ++i)
        newest = program(QString(QChar(u'A' + i)) + QStringLiteral(".rv4"), day(2020).addDays(i));
    linkTo(QStringLiteral("gone.rv4"), QStringLiteral("X.rv4"), day(2020).addDays(2).addSecs(3600));
    linkTo(QStringLiteral("L.rv4"), QStringLiteral("L.rv4"), day(2019));
    frmファイル操作 &screen = openScreen();
    EXPECT_EQ(programRows(screen),
              (QStringList{QStringLiteral("E.rv4"), QStringLiteral("D.rv4"), QStringLiteral("X.rv4"),
                           QStringLiteral("C.rv4"), QStringLiteral("B.rv4"), QStringLiteral("A.rv4"),
                           QStringLiteral("L.rv4")}));
    ASSERT_EQ(screen.List1->ListIndex(), 0);
    QTest::keyClick(screen.List1, Qt::Key_Return);
    EXPECT_EQ(screen.Tag.get(), newest);
    EXPECT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join(u'\n').toStdString();
}

// An empty file without a "." in its name is a file: its size is 0, and Enter
// and OK hand it over.
TEST_F(ListingRowsTest, AnEmptyFileWithoutADotShowsZeroAndIsHandedOver)
{
    for (const bool byEnter : {true, false}) {
        TearDown();
        SetUp();
        start();
        const QString path = program(QStringLiteral("O1rv4"), day(2020), QByteArray());
        frmファイル操作 &screen = openScreen();
        select(screen, QStringLiteral("O1rv4"));
        EXPECT_EQ(screen.List2->List(screen.List1->ListIndex()), sizeText(QStringLiteral("0")));
        if (byEnter)
            QTest::keyClick(screen.List1, Qt::Key_Return);
        else
            QTest::mouseClick(screen.Command1, Qt::LeftButton);
        EXPECT_EQ(screen.Tag.get(), path) << byEnter;
    }
}

}
