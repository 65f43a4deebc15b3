#include "desktop_user.h"
#include "screen_pixels.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace {

const QString saveQuestion = QStringLiteral("msgbox 編集ウインドウのテキストの保存をしますか?");

// The titles of the boxes: the edit text's save question and input box, the read
// view's, and a box without a title of its own.
const QString saveTitle = QStringLiteral("^エディターテキスト保存$");
const QString readViewSaveTitle = QStringLiteral("^変更原本保存$");
const QString untitledBox = QStringLiteral("^vexonc$");
// The titles of the editor's other windows and dialogs.
const QString menuTitle = QStringLiteral("^menu  Kestrova");
const QString fileScreenTitle = QStringLiteral("^ファイル選択画面");
const QString allFilesFindTitle = QStringLiteral("^全ファイル内検索$");
const QString editFindTitle = QStringLiteral("^編集画面内検索$");
const QString transferTitle = QStringLiteral("^rs232c送受信$");
const QString printTitle = QStringLiteral("^印刷$");

bool activeWindowCame(DesktopUser &user, const QString &title) { return !user.waitForActive(title).isEmpty(); }

bool boxShown(DesktopUser &user, const char *prompt)
{
    if (!user.waitForNewPrompts(1))
        return false;
    const QStringList shown = user.newPrompts();
    return shown.size() == 1 && shown.front().startsWith(QString::fromUtf8(prompt));
}

void backToTheEditor(DesktopUser &user) { EXPECT_TRUE(user.waitForTheEditor()); }

// The box or dialog answered with the key once it has the keyboard; the editor has
// it again.
void answer(DesktopUser &user, const QString &title, const QString &key)
{
    EXPECT_TRUE(user.answerBox(title, key)) << title.toStdString() << " " << key.toStdString();
    backToTheEditor(user);
}

void escapeFrom(DesktopUser &user, const QString &title) { answer(user, title, QStringLiteral("Escape")); }

// A click into each text view of the editor in each layout, then typing: the
// letters arrive in the clicked view, as what is saved from it shows.
void clicksIntoTheViewsThenTyping(DesktopUser &user)
{
    user.openTheFile();
    // The read view first.
    user.clickEditor(at::listReadView);
    user.key(QStringLiteral("ctrl+Home"));
    user.type(QStringLiteral("RV1"));
    EXPECT_TRUE(user.saveTheReadView().contains("RV1"));

    const struct {
        const char *layoutKey;
        QPoint view;
        const char *typed;
    } clicks[] = {
        {nullptr, at::listEditView, "LI1"},
        {"ctrl+w", at::twoPaneEditView, "TW2"},
        {"ctrl+e", at::editEditView, "ED3"},
    };
    for (const auto &c : clicks) {
        if (c.layoutKey)
            user.key(QString::fromLatin1(c.layoutKey));
        user.clickEditor(c.view);
        user.key(QStringLiteral("ctrl+End"));
        user.type(QString::fromLatin1(c.typed));
    }
    const QByteArray saved = user.saveTheEditText();
    EXPECT_TRUE(saved.contains("LI1TW2ED3")) << saved.toStdString();

    // The variable panel: what is typed there is shown in it.
    const QRect panel(960, 62, 300, 400);
    const int dark = pixelsOf(user.picture(user.editor()), qRgb(0, 0, 0), panel);
    user.clickEditor(at::variablePanel);
    user.type(QStringLiteral("WWWWWWWW"));
    EXPECT_TRUE(pollUntil([&] { return pixelsOf(user.picture(user.editor()), qRgb(0, 0, 0), panel) > dark; }));

    // The list key box: Down selects the next program, which the save then names.
    user.key(QStringLiteral("alt+v"));
    ASSERT_TRUE(user.waitForTheList());
    user.clickEditor(at::listKeyBox);
    user.key(QStringLiteral("Down"));
    EXPECT_TRUE(user.saveTheEditText(QStringLiteral("O0002.rv4")).startsWith("O0002"));
}

// A click into the search box of a find dialog, then typing: the typed text is
// searched for in the dialog's view, and the hit, selected there, is replaced by what
// the user types once the dialog's Cancel has given the view the focus back.
void clicksIntoTheFindDialogsThenTyping(DesktopUser &user)
{
    user.openTheFile();
    user.clickEditor(at::listEditView);
    user.key(QStringLiteral("ctrl+Home"));
    const struct {
        const char *shortcut;
        QString title;
        QPoint searchBox;
        QPoint cancel;
        const char *searched;
        const char *typed;
        std::function<QByteArray()> save;
    } dialogs[] = {
        {"ctrl+f", editFindTitle, {150, 19}, {276, 52}, "X120", "Q9", [&] { return user.saveTheEditText(); }},
        {"ctrl+a", allFilesFindTitle, {130, 19}, {228, 52}, "O0003", "Q8", [&] { return user.saveTheReadView(); }},
    };
    for (const auto &d : dialogs) {
        user.key(QString::fromLatin1(d.shortcut));
        const QString dialog = user.waitForActive(d.title);
        ASSERT_FALSE(dialog.isEmpty()) << d.title.toStdString();
        user.click(dialog, d.searchBox);
        user.type(QString::fromLatin1(d.searched));
        user.key(QStringLiteral("Return"));
        ASSERT_TRUE(user.clickAway(d.title, d.cancel)) << d.title.toStdString();
        backToTheEditor(user);
        user.type(QString::fromLatin1(d.typed));
        const QByteArray saved = d.save();
        EXPECT_TRUE(saved.contains(QByteArray(d.typed))) << d.title.toStdString() << saved.toStdString();
        EXPECT_FALSE(saved.contains(QByteArray(d.searched))) << d.title.toStdString() << saved.toStdString();
    }
}

// The simple editor, opened from the file screen with the file: a click into its
// text, then typing; its save writes what was typed.
void clickIntoTheSimpleEditorThenTyping(DesktopUser &user)
{
    user.openTheFile();
    user.key(QStringLiteral("ctrl+o"));
    const QString screen = user.waitForActive(fileScreenTitle);
    ASSERT_FALSE(screen.isEmpty());
    user.click(screen, {30, 262});
    user.key(QStringLiteral("End"));
    // 簡易編集
    user.click(screen, {32, 143});
    const QString memo = user.waitForActive(QStringLiteral("P\\.rv4$"));
    ASSERT_FALSE(memo.isEmpty());
    user.click(memo, {300, 200});
    user.key(QStringLiteral("ctrl+End"));
    user.type(QStringLiteral("MZ7"));
    const QString saved = QDir(user.program.folder()).filePath(QStringLiteral("O0001.rv4"));
    // 保存, and the save dialog accepted as it proposes.
    user.click(memo, {28, 20});
    ASSERT_TRUE(user.answerBox(QStringLiteral("^パス取得$"), QStringLiteral("Return")));
    EXPECT_TRUE(pollUntil([&] { return user.program.read(saved).contains("MZ7"); }));
}

// Keys and clicks that change nothing leave the edit text unmodified: choosing
// another program asks nothing. Each real change (a typed letter, a paste by the
// middle button) brings one question, answered by a key.
void saveQuestionsFollowTheTextsChanges(DesktopUser &user)
{
    user.openTheFile();
    user.newPrompts();
    // The input box of Ctrl+S marks the point up to which the boxes are counted.
    const auto promptsUpToASave = [&] {
        user.key(QStringLiteral("ctrl+s"));
        escapeFrom(user, saveTitle);
        return user.newPrompts();
    };
    const QString saveInput = QStringLiteral("input 編集ウインドウのテキストの保存をしますか");

    user.clickEditor(at::listEditView);
    user.keys({QStringLiteral("ctrl"), QStringLiteral("Left"), QStringLiteral("Right"), QStringLiteral("F2"),
               QStringLiteral("ctrl+c"), QStringLiteral("shift+Down")});
    user.clickEditor(at::listEntry(2));
    EXPECT_EQ(promptsUpToASave(), QStringList{saveInput});

    user.clickEditor(at::listEditView);
    user.type(QStringLiteral("A"));
    user.clickEditor(at::listEntry(3));
    answer(user, saveTitle, QStringLiteral("n"));
    EXPECT_EQ(promptsUpToASave(), (QStringList{saveQuestion, saveInput}));

    // A word of the read view selected by a double click, pasted by the middle button.
    user.x.xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), user.editor(), QStringLiteral("40"),
                    QStringLiteral("81"), QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("2"),
                    QStringLiteral("1")});
    user.clickEditor(at::listEditView, 2);
    user.clickEditor(at::listEntry(1));
    answer(user, saveTitle, QStringLiteral("n"));
    EXPECT_EQ(promptsUpToASave(), (QStringList{saveQuestion, saveInput}));
}

// F9 over a modified text asks nothing: the list opens beside the text, which
// stays modified. The program switch that follows asks once, however long its
// question stays open while the list's second opening comes.
void f9OverAModifiedTextAsksNothingAndTheSwitchOnce(DesktopUser &user)
{
    user.openTheFile();
    user.newPrompts();
    user.clickEditor(at::listEditView);
    user.type(QStringLiteral("A"));
    user.key(QStringLiteral("F9"));
    // The list layout's second making comes 100 ms later; give it ten times that.
    EXPECT_FALSE(user.waitForNewPrompts(1, 1000));
    user.key(QStringLiteral("Down"));
    ASSERT_FALSE(user.waitForActive(saveTitle).isEmpty());
    EXPECT_FALSE(user.waitForNewPrompts(2, 1000));
    answer(user, saveTitle, QStringLiteral("n"));
    EXPECT_FALSE(user.waitForNewPrompts(2, 1000));
    EXPECT_EQ(user.newPrompts(), QStringList{saveQuestion});
}

// Typing into a program chosen in the list, then commands that leave the edit view
// as it is: a page button, a key in the read view, Ctrl+A there (its find box opens),
// 次を検索 in the edit view's find dialog and a click back into the edit view. None
// asks; the next program switch does, and its Yes saves what was typed.
void aQuestionOnlyWhereTheEditTextIsReplaced(DesktopUser &user)
{
    // The offered save starts in the machine's folder.
    const QDir machine(QDir(user.program.folder()).filePath(QStringLiteral("rv4")));
    ASSERT_TRUE(machine.mkpath(QStringLiteral(".")));
    user.openTheFile();
    user.newPrompts();
    user.clickEditor(at::listEntry(2));
    user.clickEditor(at::listEditView);
    user.key(QStringLiteral("ctrl+Home"));
    user.type(QStringLiteral("PAGEEDIT"));
    user.clickEditor(at::pageButton0);
    user.clickEditor(at::listReadView);
    user.key(QStringLiteral("Right"));
    user.key(QStringLiteral("ctrl+a"));
    escapeFrom(user, allFilesFindTitle);
    user.clickEditor(at::listEditView);
    user.key(QStringLiteral("ctrl+Home"));
    user.key(QStringLiteral("ctrl+f"));
    const QString find = user.waitForActive(editFindTitle);
    ASSERT_FALSE(find.isEmpty());
    user.click(find, {150, 19});
    user.type(QStringLiteral("G"));
    user.key(QStringLiteral("Return"));
    user.clickEditor(at::listEditView);
    backToTheEditor(user);
    EXPECT_FALSE(user.waitForNewPrompts(1, 1000));
    EXPECT_EQ(user.newPrompts(), QStringList());

    const QString saved = machine.filePath(QStringLiteral("PAGEEDITO0002.rv4"));
    user.clickEditor(at::listEntry(3));
    ASSERT_TRUE(user.answerTheSave(saveTitle));
    EXPECT_TRUE(pollUntil([&] { return user.program.read(saved).startsWith("PAGEEDITO0002"); }));
    EXPECT_EQ(user.newPrompts(),
              (QStringList{saveQuestion, QStringLiteral("msgbox PAGEEDITO0002.rv4 は存在しません。\\n作成しますか?")}));
}

// Typing into the read view, then Ctrl+O and the file chosen again: the question
// comes before the reading, and its Yes writes the read view's copy with what was
// typed. Typing again, then Ctrl+Q: Esc (Cancel) keeps the editor, and No lets the
// text go and the editor close.
void readViewTypingIsAskedForBeforeItGoes(DesktopUser &user)
{
    user.openTheFile();
    user.newPrompts();
    const QString question = QStringLiteral("msgbox 読出し画面のテキストの保存をしますか?");
    user.clickEditor(at::listReadView);
    user.key(QStringLiteral("ctrl+Home"));
    user.type(QStringLiteral("RV9"));
    user.key(QStringLiteral("ctrl+o"));
    const QString screen = user.waitForActive(fileScreenTitle);
    ASSERT_FALSE(screen.isEmpty());
    user.click(screen, {30, 262});
    user.key(QStringLiteral("End"));
    user.click(screen, {60, 14});
    ASSERT_TRUE(user.answerTheSave(readViewSaveTitle));
    // "何かキーを押してください"
    ASSERT_TRUE(user.answerBox(untitledBox, QStringLiteral("Return")));
    const QString copy = QDir(user.program.folder()).filePath(QStringLiteral("P-copy.rv4"));
    EXPECT_TRUE(pollUntil([&] { return user.program.read(copy).contains("RV9"); }));
    backToTheEditor(user);
    EXPECT_EQ(user.newPrompts().mid(0, 1), QStringList{question});

    user.clickEditor(at::listReadView);
    user.key(QStringLiteral("ctrl+Home"));
    user.type(QStringLiteral("RV8"));
    user.key(QStringLiteral("ctrl+q"));
    escapeFrom(user, readViewSaveTitle);
    EXPECT_FALSE(user.editor().isEmpty());
    user.key(QStringLiteral("ctrl+q"));
    ASSERT_TRUE(user.answerBox(readViewSaveTitle, QStringLiteral("n")));
    EXPECT_TRUE(pollUntil([&] { return user.editor().isEmpty(); }));
    EXPECT_EQ(user.newPrompts(), QStringList(2, question));
}

// A box that opens during a drawing run (here: a called program that is not there)
// stands over the moves drawn before it: the line in yellow, the arc in cyan.
void thePictureUnderABox(DesktopUser &user)
{
    user.openTheFile();
    user.clickEditor(at::listEntry(4));
    user.newPrompts();
    user.key(QStringLiteral("ctrl+g"));
    ASSERT_TRUE(user.answerBox(untitledBox, QStringLiteral("Return")));
    ASSERT_TRUE(user.waitForNewPrompts(2));
    ASSERT_TRUE(user.newPrompts().back().contains(QStringLiteral("が見つかりません")));
    ASSERT_FALSE(user.waitForActive(untitledBox).isEmpty());
    const QImage underTheBox = user.picture(user.editor());
    EXPECT_GT(pixelsOf(underTheBox, qRgb(255, 255, 0), underTheBox.rect()), 0);
    EXPECT_GT(pixelsOf(underTheBox, qRgb(0, 255, 255), underTheBox.rect()), 0);
}

// Down in the list key box chooses the next program; the text is not changed by
// that, so neither 描画 nor 送受信 offers to save it.
void drawingAndTransferAfterDownInTheList(DesktopUser &user)
{
    user.openTheFile();
    user.newPrompts();
    user.clickEditor(at::listKeyBox);
    user.key(QStringLiteral("Down"));
    user.key(QStringLiteral("ctrl+g"));
    EXPECT_TRUE(boxShown(user, "input 描画モード"));
    escapeFrom(user, untitledBox);
    user.clickEditor(at::listKeyBox);
    user.key(QStringLiteral("Down"));
    user.key(QStringLiteral("ctrl+t"));
    EXPECT_TRUE(activeWindowCame(user, transferTitle));
    EXPECT_EQ(user.newPrompts(), QStringList());
}

// A region zoom at the end of a drawing run: after the message that asks for it,
// the upper-left corner by a click, the message that asks for the lower-right one,
// that corner by a click. The run draws the region over the whole window and comes
// back to its end.
void aRegionZoomByTwoClicks(DesktopUser &user)
{
    user.openTheFile();
    user.newPrompts();
    user.key(QStringLiteral("ctrl+g"));
    ASSERT_TRUE(boxShown(user, "input 描画モード"));
    answer(user, untitledBox, QStringLiteral("Return"));
    // The run waits for a key at its end, then asks how to go on.
    const auto atTheEnd = [&] {
        const QDeadlineTimer deadline(generousWaitMs);
        do
            user.key(QStringLiteral("space"));
        while (!user.waitForNewPrompts(1, 300) && !deadline.hasExpired());
        const QStringList shown = user.newPrompts();
        return shown.size() == 1 && shown.front().startsWith(QStringLiteral("input 描画完了"));
    };
    ASSERT_TRUE(atTheEnd());
    // The answer typed over all the box holds: a space may have come just after
    // the box.
    ASSERT_TRUE(user.answerBox(untitledBox, {QStringLiteral("ctrl+a"), QStringLiteral("v"), QStringLiteral("Return")}));
    ASSERT_TRUE(boxShown(user, "msgbox 左上隅をポイントしてください"));
    answer(user, untitledBox, QStringLiteral("Return"));
    // The whole path at the first magnification: among the grid, the axes in solid red.
    const auto red = [&] {
        const QImage shown = user.picture(user.editor());
        return pixelsOf(shown, qRgb(255, 0, 0), QRect(0, 100, shown.width(), shown.height() - 100));
    };
    const int redOfTheWhole = red();
    user.clickEditor({560, 245});
    ASSERT_TRUE(boxShown(user, "msgbox 右下隅をポイントしてください"));
    answer(user, untitledBox, QStringLiteral("Return"));
    user.clickEditor({660, 340});
    // The region over the whole window: the axes are out of it.
    EXPECT_TRUE(pollUntil([&] { return red() < redOfTheWhole / 2; }, 10000)) << redOfTheWhole << " " << red();
    EXPECT_TRUE(atTheEnd());
}

// The yellow in the editor: the edit view's text, and the marked page button.
int yellowText(DesktopUser &user)
{
    const QImage shown = user.picture(user.editor());
    return pixelsOf(shown, 0xFFFFFF00, shown.rect());
}

// What each of the editor's Ctrl shortcuts shows, and how the user goes back.
struct Shortcut {
    const char *key;
    std::function<bool(DesktopUser &, int textBefore)> shown;
    std::function<void(DesktopUser &)> back;
    // Whether `shown` compares the edit view's text with the text before the key.
    bool looksAtTheText = false;
};

// Back to the editor by Esc to the window of the title.
std::function<void(DesktopUser &)> escapeBack(const QString &title)
{
    return [title](DesktopUser &u) { escapeFrom(u, title); };
}

// Back to the editor by a click on a button of the window of the title.
std::function<void(DesktopUser &)> clickBack(const QString &title, QPoint button)
{
    return [title, button](DesktopUser &u) {
        EXPECT_TRUE(u.clickAway(title, button)) << title.toStdString();
        backToTheEditor(u);
    };
}

const Shortcut shortcuts[] = {
    {"ctrl+o", [](DesktopUser &u, int) { return activeWindowCame(u, fileScreenTitle); },
     clickBack(fileScreenTitle, {32, 175})},
    {"ctrl+r", [](DesktopUser &u, int) { return boxShown(u, "input 原本が変更されています"); },
     escapeBack(readViewSaveTitle)},
    {"ctrl+a", [](DesktopUser &u, int) { return activeWindowCame(u, allFilesFindTitle); },
     escapeBack(allFilesFindTitle)},
    {"ctrl+w", [](DesktopUser &u, int) { return pollUntil([&] { return u.layoutOnScreen() == Layout::twoPane; }); },
     nullptr},
    {"ctrl+g", [](DesktopUser &u, int) { return boxShown(u, "input 描画モード"); }, escapeBack(untitledBox)},
    {"ctrl+f", [](DesktopUser &u, int) { return activeWindowCame(u, editFindTitle); },
     escapeBack(editFindTitle)},
    {"ctrl+b", [](DesktopUser &u, int before) { return pollUntil([&] { return yellowText(u) > before; }); }, nullptr,
     true},
    {"ctrl+n", [](DesktopUser &u, int before) { return pollUntil([&] { return yellowText(u) < before; }); }, nullptr,
     true},
    {"ctrl+e", [](DesktopUser &u, int) { return pollUntil([&] { return u.layoutOnScreen() == Layout::edit; }); },
     nullptr},
    {"ctrl+s", [](DesktopUser &u, int) { return boxShown(u, "input 編集ウインドウのテキストの保存をしますか"); },
     escapeBack(saveTitle)},
    {"ctrl+t", [](DesktopUser &u, int) { return activeWindowCame(u, transferTitle); },
     clickBack(transferTitle, {475, 12})},
    {"ctrl+p", [](DesktopUser &u, int) { return activeWindowCame(u, printTitle); }, escapeBack(printTitle)},
    // Last: the editor hides without a question, as nothing changed its text.
    {"ctrl+q", [](DesktopUser &u, int) { return activeWindowCame(u, menuTitle); },
     [](DesktopUser &u) {
         u.click(u.menu(), {106, 80});
         backToTheEditor(u);
     }},
};

// A focusable control of the editor, the layout that shows it and where it is.
struct Control {
    const char *name;
    Layout layout;
    QPoint place;
};

const Control controls[] = {
    {"ReadView", Layout::list, at::listReadView},
    {"EditView", Layout::list, at::listEditView},
    {"ListKeyBox", Layout::list, at::listKeyBox},
    {"PageButton", Layout::list, at::pageButton0},
    {"VariablePanel", Layout::edit, at::variablePanel},
};

// Shows the control's layout and gives the control the focus by a click.
void turnTo(DesktopUser &user, const Control &control)
{
    if (user.layoutOnScreen() != control.layout) {
        const bool list = control.layout == Layout::list;
        user.key(list ? QStringLiteral("alt+v") : QStringLiteral("ctrl+e"));
        ASSERT_TRUE(list ? user.waitForTheList() : pollUntil([&] { return user.layoutOnScreen() == Layout::edit; }));
    }
    user.clickEditor(control.place);
}

void PrintTo(const Control &control, std::ostream *out) { *out << control.name; }

class ShortcutsTest : public testing::TestWithParam<Control> {};

// Each of the thirteen shortcuts acts from the control, and the control does not act
// on it as well: the text stays unchanged, so that no save question comes.
TEST_P(ShortcutsTest, EachCtrlShortcutActsFromTheControl)
{
    DesktopUser user;
    user.openTheFile();
    user.newPrompts();
    for (const Shortcut &shortcut : shortcuts) {
        turnTo(user, GetParam());
        const int text = shortcut.looksAtTheText ? yellowText(user) : 0;
        user.key(QString::fromLatin1(shortcut.key));
        EXPECT_TRUE(shortcut.shown(user, text)) << shortcut.key;
        if (shortcut.back)
            shortcut.back(user);
    }
    EXPECT_FALSE(user.program.prompts().contains(saveQuestion));
    EXPECT_TRUE(user.program.running());
}

INSTANTIATE_TEST_SUITE_P(Desktop, ShortcutsTest, testing::ValuesIn(controls),
                         [](const testing::TestParamInfo<Control> &info) { return std::string(info.param.name); });

const struct Scenario {
    const char *name;
    std::function<void(DesktopUser &)> run;
} scenarios[] = {
    {"ClicksIntoTheEditorsViewsThenTyping", clicksIntoTheViewsThenTyping},
    {"ClicksIntoTheFindDialogsThenTyping", clicksIntoTheFindDialogsThenTyping},
    {"ClickIntoTheSimpleEditorThenTyping", clickIntoTheSimpleEditorThenTyping},
    {"SaveQuestionsFollowTheTextsChanges", saveQuestionsFollowTheTextsChanges},
    {"F9OverAModifiedTextAsksNothingAndTheSwitchOnce", f9OverAModifiedTextAsksNothingAndTheSwitchOnce},
    {"AQuestionOnlyWhereTheEditTextIsReplaced", aQuestionOnlyWhereTheEditTextIsReplaced},
    {"ReadViewTypingIsAskedForBeforeItGoes", readViewTypingIsAskedForBeforeItGoes},
    {"ThePictureUnderABox", thePictureUnderABox},
    {"ARegionZoomByTwoClicks", aRegionZoomByTwoClicks},
    {"DrawingAndTransferAfterDownInTheList", drawingAndTransferAfterDownInTheList},
};

void PrintTo(const Scenario &scenario, std::ostream *out) { *out << scenario.name; }

class RealInputTest : public testing::TestWithParam<Scenario> {};

TEST_P(RealInputTest, AsAUserDoesIt)
{
    DesktopUser user;
    GetParam().run(user);
    EXPECT_TRUE(user.program.running());
}

INSTANTIATE_TEST_SUITE_P(Desktop, RealInputTest, testing::ValuesIn(scenarios),
                         [](const testing::TestParamInfo<Scenario> &info) { return std::string(info.param.name); });

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
