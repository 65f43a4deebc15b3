#include "desktop_user.h"
#include "screen_pixels.h"
#include "simple_editor_places.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

const QString editorQuestionTitle = QStringLiteral("^エディターテキスト保存$");
const QString memoQuestionTitle = QStringLiteral("^簡易エディターテキスト保存$");
const QString memoWithTheFile = QStringLiteral("P\\.rv4$");
const QString memoEmptied = QStringLiteral("/$");

// The colours of the edit view's light scheme and of its dark one's text.
const QRgb navy = qRgb(0, 0, 128);
const QRgb yellow = qRgb(255, 255, 0);

class FormattingAndMemoAtTheDesktop : public testing::Test {
protected:
    // The file screen from the editor (Ctrl+O), P.rv4 selected, and 簡易編集: the
    // simple editor shows the file. The window; empty when it does not come.
    QString openTheSimpleEditor()
    {
        user.key(QStringLiteral("ctrl+o"));
        screen = user.waitForActive(QStringLiteral("^ファイル選択画面"));
        if (screen.isEmpty())
            return {};
        user.click(screen, {30, 262});
        user.key(QStringLiteral("End"));
        user.click(screen, at::simpleEdit);
        return user.waitForActive(memoWithTheFile);
    }

    void clickTheFileScreen(QPoint button)
    {
        user.x.xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), screen});
        user.click(screen, button);
    }

    // Ctrl+S's own question marks the point up to which the boxes are counted: it
    // is answered with Escape once it has the keyboard.
    QStringList promptsUpToASave()
    {
        user.key(QStringLiteral("ctrl+s"));
        if (!user.waitForActive(editorQuestionTitle).isEmpty())
            user.key(QStringLiteral("Escape"));
        user.waitForTheEditor();
        return user.newPrompts();
    }

    DesktopUser user;
    QString screen;
};

// Ctrl+B, F5 and two Ctrl+Z in the edit view, no character typed: the text keeps
// the light scheme's navy, and the next program asks nothing. In the simple editor
// 拡大, 縮小 and two Ctrl+Z leave the text unchanged: 新規作成 asks nothing either.
TEST_F(FormattingAndMemoAtTheDesktop, TheProgramsFormattingAndItsUndoAreNoTyping)
{
    user.openTheFile();
    user.newPrompts();
    user.clickEditor(at::listEditView);
    user.keys({QStringLiteral("ctrl+b"), QStringLiteral("F5"), QStringLiteral("ctrl+z"), QStringLiteral("ctrl+z")});
    const QRect editView(700, 60, 560, 300);
    EXPECT_TRUE(pollUntil([&] {
        const QImage shown = user.picture(user.editor());
        return pixelsOf(shown, navy, editView) > 0 && pixelsOf(shown, yellow, editView) == 0;
    }));
    user.clickEditor(at::listEntry(2));
    EXPECT_EQ(promptsUpToASave(), QStringList{QStringLiteral("input 編集ウインドウのテキストの保存をしますか")});

    const QString memo = openTheSimpleEditor();
    ASSERT_FALSE(memo.isEmpty());
    user.click(memo, at::memoLarger);
    user.click(memo, at::memoSmaller);
    user.click(memo, at::memoText);
    user.keys({QStringLiteral("ctrl+z"), QStringLiteral("ctrl+z")});
    clickTheFileScreen(at::newText);
    EXPECT_FALSE(user.waitForActive(memoEmptied).isEmpty());
    EXPECT_EQ(user.newPrompts(), QStringList());
}

// Typing in the simple editor, 終了 hides it; 簡易編集 then asks, and Cancel brings
// the window back with the typed text, which its save writes.
TEST_F(FormattingAndMemoAtTheDesktop, CancelShowsTheHiddenSimpleEditorAgain)
{
    user.openTheFile();
    const QString memo = openTheSimpleEditor();
    ASSERT_FALSE(memo.isEmpty());
    user.click(memo, at::memoText);
    user.key(QStringLiteral("ctrl+End"));
    user.type(QStringLiteral("KEEP7"));
    user.click(memo, at::memoEnd);
    ASSERT_TRUE(pollUntil([&] { return user.x.windows(memoWithTheFile).isEmpty(); }));

    clickTheFileScreen(at::simpleEdit);
    ASSERT_FALSE(user.waitForActive(memoQuestionTitle).isEmpty());
    user.key(QStringLiteral("Escape"));
    const QString shown = user.waitForActive(memoWithTheFile);
    ASSERT_FALSE(shown.isEmpty());

    const QString saved = QDir(user.program.folder()).filePath(QStringLiteral("O0001.rv4"));
    user.click(shown, at::memoSave);
    ASSERT_FALSE(user.waitForActive(QStringLiteral("^パス取得$")).isEmpty());
    user.key(QStringLiteral("Return"));
    EXPECT_TRUE(pollUntil([&] { return user.program.read(saved).contains("KEEP7"); }));
}

} // namespace
