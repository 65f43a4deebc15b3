#include "desktop_user.h"
#include "simple_editor_places.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QRegularExpression>

#include <stdexcept>

namespace {

// Four programs of a few lines each; the edit view holds one of them at a time. The
// fourth draws a line and an arc, then calls a program that is not there.
const QByteArray programs = "O0001\r\nG0X100.Z2.\r\nG1Z-20.F0.2\r\nX120.\r\n"
                            "O0002\r\nG0X50.Z2.\r\nG1Z-10.\r\nM30\r\n"
                            "O0003\r\nG0X80.Z5.\r\nG1Z-5.\r\n"
                            "O0004\r\nG0X0Z0\r\nG1X20.Z-10.\r\nG2X40.Z-20.R10.\r\nG65P9999\r\nM30\r\n";

// The editor shows the path of its file, or its own name before the first file.
const QString editorTitle = QStringLiteral("^(/|Quorret ).*  Kestrova/2018$");
const QString menuTitle = QStringLiteral("^menu  Kestrova");

// The list key box in the editor window.
const QRect listKeyBox(688, 18, 73, 24);

std::runtime_error failure(const QString &what) { return std::runtime_error(what.toStdString()); }

QString require(const QString &window, const QString &what)
{
    if (window.isEmpty())
        throw failure(what + QStringLiteral(" does not come"));
    return window;
}

} // namespace

DesktopUser::DesktopUser() : DesktopUser(programs) {}

DesktopUser::DesktopUser(const QByteArray &fileOfPrograms)
    : file(program.writeFile(QStringLiteral("P.rv4"), fileOfPrograms))
{
    // Older than the folders, so that the file screen lists it last.
    QFile written(file);
    if (!written.open(QIODevice::ReadWrite) ||
        !written.setFileTime(QDateTime(QDate(2020, 1, 1), QTime(12, 0)), QFileDevice::FileModificationTime))
        throw failure(QStringLiteral("cannot date the file of programs"));
}

QString DesktopUser::openTheFileScreen(qint64 fileSizeLimit)
{
    program.start(fileSizeLimit);
    const QString menuWindow = require(waitForActive(menuTitle), QStringLiteral("the menu window"));
    click(menuWindow, {106, 80});
    return require(waitForActive(QStringLiteral("^ファイル選択画面")), QStringLiteral("the file screen"));
}

void DesktopUser::openTheFile(qint64 fileSizeLimit, const QString &name)
{
    const QString screen = openTheFileScreen(fileSizeLimit);
    // The program folder is listed, the oldest file in the last row; the editor
    // takes the file's name once the screen has handed it over. The window manager may still
    // be placing the screen when the first clicks come: while no window has that
    // name, the user looks and tries again, the last time waiting as long as a busy
    // machine needs.
    const QString editorWithTheFile = QRegularExpression::escape(name) + QStringLiteral("  Kestrova");
    const auto choose = [&](int deadlineMs) {
        click(screen, {30, 262});
        key(QStringLiteral("End"));
        click(screen, {60, 14});
        return pollUntil([&] { return !x.windows(editorWithTheFile).isEmpty(); }, deadlineMs);
    };
    if (!choose(3000) && !choose(3000) && !choose(generousWaitMs))
        throw failure(QStringLiteral("the file screen does not hand the file over"));
    require(waitForActive(editorWithTheFile), QStringLiteral("the editor with the file"));
    if (!waitForTheList())
        throw failure(QStringLiteral("the program list does not open"));
}

QString DesktopUser::openTheSimpleEditor()
{
    key(QStringLiteral("ctrl+o"));
    const QString screen = waitForActive(QStringLiteral("^ファイル選択画面"));
    if (screen.isEmpty())
        return {};
    click(screen, {30, 262});
    key(QStringLiteral("End"));
    click(screen, at::simpleEdit);
    return waitForActive(QStringLiteral("P\\.rv4$"));
}

QByteArray DesktopUser::saveTheSimpleEditor(const QString &memo, const QString &name)
{
    const QString saved = QDir(program.folder()).filePath(name);
    QFile::remove(saved);
    click(memo, at::memoSave);
    if (!answerBox(QStringLiteral("^パス取得$"), QStringLiteral("Return")))
        return {};
    pollUntil([&] { return QFile::exists(saved); });
    return program.read(saved);
}

void DesktopUser::click(const QString &window, QPoint at, int button)
{
    x.xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), window, QString::number(at.x()),
               QString::number(at.y()), QStringLiteral("click"), QString::number(button)});
}

void DesktopUser::doubleClick(const QString &window, QPoint at)
{
    x.xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), window, QString::number(at.x()),
               QString::number(at.y()), QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("2"),
               QStringLiteral("1")});
}

void DesktopUser::keys(const QStringList &names)
{
    QStringList arguments{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("40")};
    arguments += names;
    x.xdotool(arguments);
}

void DesktopUser::type(const QString &text)
{
    x.xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("40"), text});
}

QString DesktopUser::editor() const
{
    const QStringList found = x.windows(editorTitle);
    return found.size() == 1 ? found.front() : QString();
}

QString DesktopUser::menu() const
{
    const QStringList found = x.windows(menuTitle);
    return found.size() == 1 ? found.front() : QString();
}

QString DesktopUser::activeWindow() const { return x.xdotool({QStringLiteral("getactivewindow")}).trimmed(); }

QString DesktopUser::titleOf(const QString &window) const
{
    return x.xdotool({QStringLiteral("getwindowname"), window}).trimmed();
}

QString DesktopUser::waitForActive(const QString &title, int deadlineMs) const
{
    const QRegularExpression pattern(title);
    return waitForSteadyActive(
        [&](const QString &window) {
            return pattern.match(titleOf(window)).hasMatch();
        },
        deadlineMs);
}

QString DesktopUser::waitForSteadyActive(const std::function<bool(const QString &window)> &wanted, int deadlineMs) const
{
    return pollUntilSteady([&] { return activeWindow(); },
                           [&](const QString &window) { return !window.isEmpty() && wanted(window); }, deadlineMs);
}

bool DesktopUser::waitForTheList() const
{
    if (!pollUntil([&] { return layoutOnScreen() == Layout::list; }))
        return false;
    // The cursor's blink is a timer of the program's as the second making is, and
    // comes later: once the box has changed on the screen, the making is done.
    const QImage first = picture(editor()).copy(listKeyBox);
    // The cursor may blink back before the last look.
    bool changed = false;
    return pollUntil([&] {
        changed = changed || picture(editor()).copy(listKeyBox) != first;
        return changed;
    });
}

bool DesktopUser::waitForTheEditor() const { return !waitForActive(editorTitle).isEmpty(); }

bool DesktopUser::waitForGone(const QString &window, int deadlineMs) const
{
    return pollUntil([&] { return !x.windows(QStringLiteral(".")).contains(window); }, deadlineMs);
}

bool DesktopUser::actOn(const QString &title, const std::function<void(const QString &window)> &act)
{
    const QString window = waitForActive(title);
    if (window.isEmpty())
        return false;
    act(window);
    return waitForGone(window);
}

bool DesktopUser::answerBox(const QString &title, const QStringList &keyNames)
{
    return actOn(title, [&](const QString &) { keys(keyNames); });
}

bool DesktopUser::clickAway(const QString &title, QPoint at)
{
    return actOn(title, [&](const QString &window) { click(window, at); });
}

QStringList DesktopUser::newPrompts()
{
    const QStringList all = program.prompts();
    const QStringList fresh = all.mid(promptsSeen_);
    promptsSeen_ = all.size();
    return fresh;
}

bool DesktopUser::waitForNewPrompts(qsizetype count, int deadlineMs) const
{
    return program.waitForPrompts(promptsSeen_ + count, deadlineMs);
}

bool DesktopUser::answerTheSave(const QString &question)
{
    return answerBox(question, QStringLiteral("Return")) && acceptTheSaveDialog();
}

bool DesktopUser::acceptTheSaveDialog()
{
    const QString dialog = waitForActive(QStringLiteral("^パス取得$"));
    if (dialog.isEmpty())
        return false;
    key(QStringLiteral("Return"));
    // A new file is made only after a question of its own, titled as the dialog:
    // Yes with Enter once it has the keyboard.
    const QString next = waitForSteadyActive([&](const QString &window) { return window != dialog; });
    if (next.isEmpty())
        return false;
    if (titleOf(next) == QStringLiteral("パス取得")) {
        key(QStringLiteral("Return"));
        if (!waitForGone(next))
            return false;
    }
    return waitForGone(dialog);
}

QByteArray DesktopUser::saveTheEditText(const QString &name)
{
    const QString saved = QDir(program.folder()).filePath(name);
    QFile::remove(saved);
    key(QStringLiteral("ctrl+s"));
    if (!answerTheSave(QStringLiteral("^エディターテキスト保存$")))
        return {};
    pollUntil([&] { return QFile::exists(saved); });
    waitForTheEditor();
    return program.read(saved);
}

QByteArray DesktopUser::saveTheReadView()
{
    const QDir folder(program.folder());
    const QStringList before = folder.entryList(QDir::Files);
    key(QStringLiteral("ctrl+r"));
    // Then "何かキーを押してください".
    if (!answerTheSave(QStringLiteral("^変更原本保存$")) || !answerBox(QStringLiteral("^vexonc$"), QStringLiteral("Return")))
        return {};
    QString copy;
    pollUntil([&] {
        for (const QString &name : folder.entryList(QDir::Files))
            if (!before.contains(name))
                copy = name;
        return !copy.isEmpty();
    });
    waitForTheEditor();
    return copy.isEmpty() ? QByteArray() : program.read(folder.filePath(copy));
}

QImage DesktopUser::picture(const QString &window) const { return x.screenshot(window); }

// The window's geometry as xdotool's shell form gives it: lines such as "WIDTH=376".
QMap<QString, int> DesktopUser::geometryOf(const QString &window) const
{
    QMap<QString, int> values;
    const QString shell = x.xdotool({QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), window});
    for (const QString &line : shell.split(u'\n', Qt::SkipEmptyParts))
        values[line.section(u'=', 0, 0)] = line.section(u'=', 1).toInt();
    return values;
}

QSize DesktopUser::size(const QString &window) const
{
    const QMap<QString, int> values = geometryOf(window);
    return QSize(values.value(QStringLiteral("WIDTH")), values.value(QStringLiteral("HEIGHT")));
}

QPoint DesktopUser::place(const QString &window) const
{
    const QMap<QString, int> values = geometryOf(window);
    return QPoint(values.value(QStringLiteral("X")), values.value(QStringLiteral("Y")));
}

Layout DesktopUser::layoutOnScreen() const
{
    const QImage shown = picture(editor());
    const auto black = [&](QPoint at) { return at.x() < shown.width() && at.y() < shown.height() && shown.pixel(at) == qRgb(0, 0, 0); };
    if (black(at::listReadView))
        return Layout::edit;
    if (black({500, 300}))
        return Layout::twoPane;
    return Layout::list;
}
