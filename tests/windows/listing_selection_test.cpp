#include "file_screen_fixture.h"

#include <QTest>

#include <functional>

namespace {

// Every listing of the folder shown keeps the file selected before (the next one
// after a Delete, the new name after a rename); any other listing selects the
// newest entry that is not "." or "..", even when the folder itself is newer. Enter
// then takes a file.
class ListingSelectionTest : public FileScreenTest {
protected:
    static QString selected(const frmファイル操作 &screen) { return screen.List1->List(screen.List1->ListIndex()); }

    // The folder itself made newer than its files, as a file made or removed in it
    // makes it.
    void touchFolder() { ASSERT_TRUE(setModified(home.path(), day(2040))); }
};

TEST_F(ListingSelectionTest, KeepsTheSelectedFileElseTheNewestAndEnterTakesIt)
{
    start();
    ASSERT_TRUE(QDir(home.path()).mkpath(QStringLiteral("sub")));
    program(QStringLiteral("sub/O5.rv4"), day(2028));
    program(QStringLiteral("sub/O6.rv4"), day(2027));
    program(QStringLiteral("O1.rv4"), day(2031));
    program(QStringLiteral("O2.rv4"), day(2030));
    program(QStringLiteral("O3.rv4"), day(2029));
    frmファイル操作 &screen = openScreen();
    ASSERT_EQ(selected(screen), QStringLiteral("O1.rv4"));
    const auto place = [](frmファイル操作 &s) { QTest::mouseClick(s.Label5[0], Qt::LeftButton); };
    const struct {
        const char *name;
        std::function<void(frmファイル操作 &)> step;
        QString selected;
    } steps[] = {
        {"a place, O2 selected",
         [&](frmファイル操作 &s) {
             select(s, QStringLiteral("O2.rv4"));
             place(s);
         },
         QStringLiteral("O2.rv4")},
        {"the tab of the folder", [](frmファイル操作 &s) { QTest::mouseClick(s.Command5[0], Qt::LeftButton); },
         QStringLiteral("O2.rv4")},
        {"a place, the way up selected",
         [&](frmファイル操作 &s) {
             select(s, QStringLiteral(".."));
             place(s);
         },
         QStringLiteral("O1.rv4")},
        {"Delete of O2",
         [](frmファイル操作 &s) {
             select(s, QStringLiteral("O2.rv4"));
             QTest::keyClick(s.List1, Qt::Key_Delete);
         },
         QStringLiteral("O3.rv4")},
        {"Delete of the last row",
         [](frmファイル操作 &s) {
             select(s, QStringLiteral("O3.rv4"));
             QTest::keyClick(s.List1, Qt::Key_Delete);
         },
         QStringLiteral("O1.rv4")},
        {"F2 renaming O1",
         [this](frmファイル操作 &s) {
             prompts.answerInput(QStringLiteral("O9.rv4"));
             QTest::keyClick(s.List1, Qt::Key_F2);
         },
         QStringLiteral("O9.rv4")},
        {"another folder entered",
         [](frmファイル操作 &s) {
             select(s, QStringLiteral("sub"));
             s.List1_DblClick();
         },
         QStringLiteral("O5.rv4")},
    };
    for (const auto &s : steps) {
        touchFolder();
        s.step(screen);
        settle();
        EXPECT_EQ(selected(screen), s.selected) << s.name;
        EXPECT_EQ(screen.Label4->Caption(), screen.seldir + s.selected) << s.name;
    }
    QTest::keyClick(screen.List1, Qt::Key_Return);
    settle();
    EXPECT_EQ(editor().fname, home.filePath(QStringLiteral("sub/O5.rv4")));
}

} // namespace
