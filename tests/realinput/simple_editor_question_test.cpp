#include "desktop_user.h"
#include "simple_editor_places.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

const QString question = QStringLiteral("msgbox 簡易編集ウインドウのテキストの保存をしますか?");
const QString questionTitle = QStringLiteral("^簡易エディターテキスト保存$");

// Places in the file screen and the menu window.
const QPoint fileScreenEnd{96, 175};
const QPoint menuEnd{112, 178};

class SimpleEditorAtTheDesktop : public testing::Test {
protected:
    // The file screen from the editor, P.rv4 selected, and 簡易編集: the simple
    // editor shows the file.
    void openTheSimpleEditor()
    {
        user.openTheFile();
        user.key(QStringLiteral("ctrl+o"));
        screen = user.waitForActive(QStringLiteral("^ファイル選択画面"));
        ASSERT_FALSE(screen.isEmpty());
        user.click(screen, {30, 262});
        user.key(QStringLiteral("End"));
        user.click(screen, at::simpleEdit);
        ASSERT_FALSE(user.waitForActive(QStringLiteral("P\\.rv4$")).isEmpty());
    }

    // A click into the simple editor's text, then typing at its end.
    void typeInTheSimpleEditor(const QString &text)
    {
        user.click(user.activeWindow(), {300, 200});
        user.key(QStringLiteral("ctrl+End"));
        user.type(text);
    }

    // The file screen brought to the front, and one of its buttons clicked.
    void clickTheFileScreen(QPoint button)
    {
        user.x.xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), screen});
        user.click(screen, button);
    }

    // The question comes and is answered with the key once it has the keyboard.
    bool answer(const QString &key) { return user.answerBox(questionTitle, key); }

    DesktopUser user;
    QString screen;
};

// Typed text in the simple editor goes only after the question: Cancel keeps it
// (新規作成 does nothing, the program goes on), Yes saves it before 簡易編集 fills the
// window anew, No lets it go; an untouched text asks nothing.
TEST_F(SimpleEditorAtTheDesktop, ATypedTextGoesOnlyAfterTheQuestion)
{
    openTheSimpleEditor();
    user.newPrompts();
    typeInTheSimpleEditor(QStringLiteral("MZ8"));
    clickTheFileScreen(at::newText);
    ASSERT_TRUE(answer(QStringLiteral("Escape")));

    clickTheFileScreen(at::simpleEdit);
    ASSERT_TRUE(answer(QStringLiteral("y")));
    ASSERT_TRUE(user.answerBox(QStringLiteral("^パス取得$"), QStringLiteral("Return")));
    const QString saved = QDir(user.program.folder()).filePath(QStringLiteral("O0001.rv4"));
    EXPECT_TRUE(pollUntil([&] { return user.program.read(saved).contains("MZ8"); }));
    ASSERT_FALSE(user.waitForActive(QStringLiteral("P\\.rv4$")).isEmpty());

    typeInTheSimpleEditor(QStringLiteral("QQ9"));
    clickTheFileScreen(at::newText);
    ASSERT_TRUE(answer(QStringLiteral("n")));
    // The emptied text under the folder's name: a second 新規作成 asks nothing.
    ASSERT_FALSE(user.waitForActive(QStringLiteral("/$")).isEmpty());
    clickTheFileScreen(at::newText);
    ASSERT_FALSE(user.waitForActive(QStringLiteral("/$")).isEmpty());
    EXPECT_FALSE(user.waitForNewPrompts(4, 1000));

    // The program's end: Cancel keeps it running, No ends it.
    typeInTheSimpleEditor(QStringLiteral("ZZ5"));
    clickTheFileScreen(fileScreenEnd);
    const QString menu = user.waitForActive(QStringLiteral("^menu  Kestrova"));
    ASSERT_FALSE(menu.isEmpty());
    user.click(menu, menuEnd);
    ASSERT_TRUE(answer(QStringLiteral("Escape")));
    ASSERT_FALSE(user.waitForActive(QStringLiteral("^menu  Kestrova")).isEmpty());
    EXPECT_FALSE(user.program.waitForEnd(1000));
    user.click(menu, menuEnd);
    ASSERT_TRUE(answer(QStringLiteral("n")));
    EXPECT_TRUE(user.program.waitForEnd());
    EXPECT_EQ(user.newPrompts(), QStringList(5, question));
}

} // namespace
