#pragma once

#include "real_program.h"
#include "x_session.h"

#include <QImage>
#include <QMap>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>

// The editor's three layouts, as the screen shows them.
enum class Layout { list, edit, twoPane };

// A user at the real program on a private display: the program started on a
// program folder holding a file of programs, clicks and keys sent through XTEST,
// and what can be seen from outside: windows, boxes, files and the screen.
// Places are in pixels from the top left of a window, its menu bar included; the
// display is 1280 x 1024 and the editor fills it.
class DesktopUser {
public:
    DesktopUser();
    // The file of programs holds the given bytes.
    explicit DesktopUser(const QByteArray &fileOfPrograms);

    XSession x;
    RealProgram program{x};

    // Starts the program and opens the file of programs in the editor from the file
    // screen; the editor then shows its list layout with the first program. Another
    // file of the program folder is opened by its name when it is the oldest, the
    // screen's last row.
    void openTheFile(qint64 fileSizeLimit = 0, const QString &name = QStringLiteral("P.rv4"));
    // Starts the program and chooses ファイル編集 in the menu: the editor has no file
    // yet and shows the file screen, listing the program folder. The screen's id once
    // it has the keyboard; throws when the menu or the screen does not come.
    QString openTheFileScreen(qint64 fileSizeLimit = 0);

    // From the editor: the file screen (Ctrl+O), the file of programs selected, and
    // 簡易編集: the simple editor shows the file. Its window; empty when it does not
    // come.
    QString openTheSimpleEditor();
    // Saves the simple editor's text with 保存, its path dialog (パス取得) taken with
    // Enter, as the named file of the program folder: the saved file's contents;
    // empty when nothing was saved.
    QByteArray saveTheSimpleEditor(const QString &memo, const QString &name = QStringLiteral("O0001.rv4"));

    void click(const QString &window, QPoint at, int button = 1);
    void clickEditor(QPoint at, int button = 1) { click(editor(), at, button); }
    // Two clicks of the left button, as quickly as a double click is.
    void doubleClick(const QString &window, QPoint at);
    // XTEST keys as xdotool names them ("ctrl+a", "Return", "F9"), one after another.
    void keys(const QStringList &names);
    void key(const QString &name) { keys({name}); }
    // Types the text, letter by letter.
    void type(const QString &text);

    // The editor window, the menu window; empty when not shown.
    QString editor() const;
    QString menu() const;
    // The window the window manager has given the keyboard.
    QString activeWindow() const;
    // Waits until a window whose title matches has the keyboard, seen at two looks
    // in a row; its id, or empty.
    QString waitForActive(const QString &title, int deadlineMs = generousWaitMs) const;
    // Waits until a window that `wanted` accepts has the keyboard, seen at two looks
    // in a row; its id, or empty.
    QString waitForSteadyActive(const std::function<bool(const QString &window)> &wanted,
                                int deadlineMs = generousWaitMs) const;

    // Waits until the editor shows its list layout settled: the layout makes itself
    // once more 100 ms after it opens, the focus to the list key box, so a click
    // before that loses its focus to it. The text cursor's first blink in the list
    // key box comes later; false when the layout or the blink does not come.
    bool waitForTheList() const;
    // Waits until the editor has the keyboard again; false when it does not get it.
    bool waitForTheEditor() const;
    // Waits until the window is no longer on the screen; false when it stays.
    bool waitForGone(const QString &window, int deadlineMs = generousWaitMs) const;

    // Answers a box or dialog as a user does: waits until a window whose title
    // matches has the keyboard, sends it the keys, then waits until the window has
    // gone. False when it does not come or does not go. A key sent before the box
    // has the keyboard reaches the window under it, and the box stays.
    bool answerBox(const QString &title, const QStringList &keyNames);
    bool answerBox(const QString &title, const QString &keyName) { return answerBox(title, QStringList{keyName}); }
    // The same with a click at the place in the window instead of keys.
    bool clickAway(const QString &title, QPoint at);

    // The boxes shown since the last call.
    QStringList newPrompts();
    // Waits until `count` new boxes have been shown since the last call of
    // newPrompts; they are taken only when the call returns true.
    bool waitForNewPrompts(qsizetype count, int deadlineMs = generousWaitMs) const;

    // The save's question (its box's title) accepted with Enter, then the save
    // dialog with Enter, and the question before a new file is made with Enter,
    // each once it has the keyboard; false when one does not come or does not go.
    bool answerTheSave(const QString &question);
    // The same without the question: the save dialog, then the question before a
    // new file is made.
    bool acceptTheSaveDialog();
    // Saves the edit text through Ctrl+S: the question accepted with Enter, the save
    // dialog with Enter. The saved file's contents; empty when nothing was saved.
    QByteArray saveTheEditText(const QString &name = QStringLiteral("O0001.rv4"));
    // Saves the read view through Ctrl+R the same way; the saved file's contents.
    QByteArray saveTheReadView();

    // The editor's layout as its window shows it.
    Layout layoutOnScreen() const;
    // A window as shown on the screen.
    QImage picture(const QString &window) const;
    // The size of a window's inside, without the frame the window manager adds.
    // A picture of a window that reaches past the screen's edges is smaller.
    QSize size(const QString &window) const;
    // The top left corner of a window's inside on the screen.
    QPoint place(const QString &window) const;

    QString file;

private:
    QString titleOf(const QString &window) const;
    QMap<QString, int> geometryOf(const QString &window) const;
    // Waits until a window whose title matches has the keyboard, acts on it, then
    // waits until it has gone; false when it does not come or does not go.
    bool actOn(const QString &title, const std::function<void(const QString &window)> &act);

    qsizetype promptsSeen_ = 0;
};

// Places in the editor window.
namespace at {
inline const QPoint listEditView{900, 300};
inline const QPoint listReadView{170, 300};
inline const QPoint listKeyBox{720, 32};
inline const QPoint pageButton0{340, 64};
inline const QPoint twoPaneEditView{800, 300};
inline const QPoint editEditView{300, 400};
inline const QPoint variablePanel{1100, 400};
// Rows of the program list (entries 1 to 3).
inline QPoint listEntry(int entry) { return {380, 20 + (450 + 179 * (entry - 1) + 90) / 15}; }
} // namespace at
