#include "file_screen_fixture.h"

#include <QApplication>
#include <QFile>

#include <functional>

namespace {

// The file screen's keyboard: on the names' selected row at every showing and after
// every listing, so that Enter, F2, N and Delete act with no click first; the same
// keys act from the sizes and the dates.
class FileScreenKeysTest : public FileScreenTest {
protected:
    // The newest row of the program folder is O1.rv4, of the folder sub O2.rv4.
    frmファイル操作 &screenWithAFolder()
    {
        start();
        EXPECT_TRUE(QDir(home.path()).mkpath(QStringLiteral("sub")));
        program(QStringLiteral("sub/O2.rv4"), day(2030));
        program(QStringLiteral("O1.rv4"), day(2031));
        return openScreen();
    }

    static int rowOf(const frmファイル操作 &screen, const QString &name)
    {
        return int(items(*screen.List1).indexOf(name));
    }
    static void doubleClick(frmファイル操作 &screen, const QString &name)
    {
        QListWidgetItem *item = screen.List1->item(rowOf(screen, name));
        ASSERT_NE(item, nullptr) << name.toStdString();
        QTest::mouseDClick(screen.List1->viewport(), Qt::LeftButton, {}, screen.List1->visualItemRect(item).center());
    }

    // The keyboard in the names, on the row whose path the screen shows.
    static void expectKeysOnTheSelectedName(const frmファイル操作 &screen, const char *after)
    {
        EXPECT_EQ(QApplication::focusWidget(), screen.List1) << after;
        EXPECT_GE(screen.List1->ListIndex(), 0) << after;
        EXPECT_EQ(screen.Label4->Caption(), screen.seldir + screen.List1->List(screen.List1->ListIndex())) << after;
    }
};

TEST_F(FileScreenKeysTest, TheFirstShowingPutsTheKeyboardOnTheSelectedName)
{
    frmファイル操作 &screen = screenWithAFolder();
    expectKeysOnTheSelectedName(screen, "the first showing");
    EXPECT_EQ(screen.List1->List(screen.List1->ListIndex()), QStringLiteral("O1.rv4"));
}

// Each listing starts with the keyboard in the dates, where a header click leaves it.
TEST_F(FileScreenKeysTest, EveryListingAndShowingLeavesTheKeyboardOnTheSelectedName)
{
    const struct {
        const char *name;
        std::function<void(frmファイル操作 &)> list;
    } listings[] = {
        {"a double click on a folder", [](frmファイル操作 &s) { doubleClick(s, QStringLiteral("sub")); }},
        {"a double click on the way up", [](frmファイル操作 &s) { doubleClick(s, QStringLiteral("..")); }},
        {"a double click on the folder itself", [](frmファイル操作 &s) { doubleClick(s, QStringLiteral(".")); }},
        {"a place", [](frmファイル操作 &s) { QTest::mouseClick(s.Label5[0], Qt::LeftButton); }},
        {"a tab", [](frmファイル操作 &s) { QTest::mouseClick(s.Command5[0], Qt::LeftButton); }},
        {"a name search",
         [](frmファイル操作 &s) {
             s.Text1->setText(QStringLiteral("O"));
             QTest::mouseClick(s.Command2, Qt::LeftButton);
         }},
        {"a text search",
         [](frmファイル操作 &s) {
             s.Text2->setText(QStringLiteral("M30"));
             QTest::mouseClick(s.Command3, Qt::LeftButton);
         }},
        // 編集に戻る after a file was opened hides the screen; 読出 shows it again.
        {"a showing again",
         [this](frmファイル操作 &s) {
             s.List1->setListIndex(rowOf(s, QStringLiteral("O1.rv4")));
             s.Command1_Click();
             settle();
             s.Command9_Click();
             settle();
             ASSERT_FALSE(s.isVisible());
             s.List3->setFocus();
             editor().読出->trigger();
             settle();
         }},
        // 簡易編集 leaves the keyboard on its button; the simple editor goes by its
        // 終了, then by its close box.
        {"the simple editor gone",
         [this](frmファイル操作 &s) {
             for (const bool closeBox : {false, true}) {
                 QTest::mouseClick(s.Command6, Qt::LeftButton);
                 settle();
                 ASSERT_TRUE(memo().isVisible());
                 if (closeBox)
                     memo().close();
                 else
                     QTest::mouseClick(memo().Command7, Qt::LeftButton);
                 settle();
                 expectKeysOnTheSelectedName(s, closeBox ? "the simple editor's close box" : "the simple editor's 終了");
             }
         }},
    };
    frmファイル操作 &screen = screenWithAFolder();
    for (const auto &listing : listings) {
        QTest::mouseClick(screen.Label3, Qt::LeftButton);
        ASSERT_EQ(QApplication::focusWidget(), screen.List3) << listing.name;
        listing.list(screen);
        expectKeysOnTheSelectedName(screen, listing.name);
    }
}

struct RowKeyCase {
    const char *name;
    ListBox *frmファイル操作::*list;
};

class RowKeysFromEachColumnTest : public FileScreenKeysTest, public testing::WithParamInterface<RowKeyCase> {
protected:
    // O1.rv4 selected, the keyboard in the list of the case.
    frmファイル操作 &selectTheNewestFrom()
    {
        frmファイル操作 &screen = screenWithAFolder();
        ListBox *list = screen.*GetParam().list;
        list->setFocus();
        list->setListIndex(rowOf(screen, QStringLiteral("O1.rv4")));
        return screen;
    }
};

TEST_P(RowKeysFromEachColumnTest, EnterHandsTheSelectedFileOver)
{
    frmファイル操作 &screen = selectTheNewestFrom();
    QTest::keyClick(screen.*GetParam().list, Qt::Key_Return);
    settle();
    EXPECT_EQ(editor().fname, home.filePath(QStringLiteral("O1.rv4")));
}

TEST_P(RowKeysFromEachColumnTest, F2AndNRenameTheSelectedFile)
{
    frmファイル操作 &screen = selectTheNewestFrom();
    for (const Qt::Key key : {Qt::Key_F2, Qt::Key_N}) {
        const QString from = screen.List1->List(screen.List1->ListIndex());
        const QString to = key == Qt::Key_F2 ? QStringLiteral("O7.rv4") : QStringLiteral("O8.rv4");
        prompts.answerInput(to);
        QTest::keyClick(screen.*GetParam().list, key);
        EXPECT_FALSE(QFile::exists(home.filePath(from))) << from.toStdString();
        EXPECT_TRUE(QFile::exists(home.filePath(to))) << to.toStdString();
        (screen.*GetParam().list)->setFocus();
        screen.List1->setListIndex(rowOf(screen, to));
    }
}

TEST_P(RowKeysFromEachColumnTest, DeleteMovesTheSelectedFileIntoTheTrash)
{
    frmファイル操作 &screen = selectTheNewestFrom();
    QTest::keyClick(screen.*GetParam().list, Qt::Key_Delete);
    EXPECT_EQ(prompts.messages(), QStringList{QStringLiteral("O1.rv4")});
    EXPECT_FALSE(QFile::exists(home.filePath(QStringLiteral("O1.rv4"))));
    EXPECT_EQ(rowOf(screen, QStringLiteral("O1.rv4")), -1);
}

INSTANTIATE_TEST_SUITE_P(Columns, RowKeysFromEachColumnTest,
                         testing::Values(RowKeyCase{"Names", &frmファイル操作::List1},
                                         RowKeyCase{"Sizes", &frmファイル操作::List2},
                                         RowKeyCase{"Dates", &frmファイル操作::List3}),
                         [](const testing::TestParamInfo<RowKeyCase> &info) { return std::string(info.param.name); });

} // namespace
