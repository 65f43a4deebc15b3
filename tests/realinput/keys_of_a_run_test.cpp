#include "desktop_user.h"
#include "screen_pixels.h"
#include "simple_editor_places.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <utility>

namespace {

// One program that draws a zigzag over and over until the user stops it: a run that
// lasts as long as the keys pressed during it, on any machine.
const QByteArray untilStopped = "O0302\r\nG0 X0 Z0.\r\n#1=0\r\nWHILE [#1 LT 1] DO1\r\nG1 U100. W-100.\r\n"
                                "G1 U-100. W100.\r\nEND1\r\nM30\r\n";

const QString untitledBox = QStringLiteral("^vexonc$");
const QString savedName = QStringLiteral("O0302.rv4");

// The run's background and the colour of its linear moves.
const QRgb darkBlue = qRgb(0, 0, 192);
const QRgb yellow = qRgb(255, 255, 0);

class KeysOfARun : public testing::Test {
protected:
    KeysOfARun() : user(untilStopped) {}

    // The zigzag's pixels on the window once a run has painted it dark blue; 0
    // before (the texts of both editors are yellow too).
    int zigzag(const QString &window) const
    {
        const QImage shown = user.picture(window);
        const qsizetype whole = qsizetype(shown.width()) * shown.height();
        if (pixelsOf(shown, darkBlue, shown.rect()) < whole / 2)
            return 0;
        return pixelsOf(shown, yellow, shown.rect());
    }

    // The zigzag as it stands once two looks in a row agree: a redraw may be under way.
    int settledZigzag(const QString &window) const
    {
        int now = zigzag(window);
        pollUntil([&] {
            const int last = std::exchange(now, zigzag(window));
            return last == now;
        });
        return now;
    }

    // Lets the run draw, then B twice and S: the zigzag grows, grows again and
    // shrinks back; P and Up follow; then Esc stops the continuous drawing, and the
    // step prompt, answered only once it has the keyboard, leaves the run through
    // the quit question.
    void steerTheRunAndLeave(const QString &window)
    {
        ASSERT_TRUE(pollUntil([&] { return zigzag(window) > 0; }));
        int shown = settledZigzag(window);
        const struct {
            const char *key;
            bool grows;
        } zooms[] = {{"b", true}, {"b", true}, {"s", false}};
        for (const auto &zoom : zooms) {
            const int before = shown;
            user.key(QString::fromLatin1(zoom.key));
            EXPECT_TRUE(pollUntil([&] {
                const int now = zigzag(window);
                return zoom.grows ? now > before * 5 / 4 : now > 0 && now < before * 4 / 5;
            })) << zoom.key << " " << before << " " << zigzag(window);
            shown = settledZigzag(window);
        }
        user.keys({QStringLiteral("p"), QStringLiteral("Up")});
        user.newPrompts();
        user.key(QStringLiteral("Escape"));
        ASSERT_TRUE(user.waitForNewPrompts(1));
        ASSERT_TRUE(user.newPrompts().constFirst().startsWith(QStringLiteral("input Cｸﾘｱｰ")));
        ASSERT_TRUE(user.answerBox(untitledBox, {QStringLiteral("ctrl+a"), QStringLiteral("q"), QStringLiteral("Return")}));
        ASSERT_TRUE(user.answerBox(untitledBox, QStringLiteral("Return")));
        EXPECT_EQ(user.newPrompts(), QStringList{QStringLiteral("msgbox 描画モードを終了しますか")});
    }

    // The simple editor's text as its 保存 writes it under the name it proposes.
    QByteArray saveTheSimpleEditor(const QString &memo)
    {
        const QString saved = QDir(user.program.folder()).filePath(savedName);
        QFile::remove(saved);
        user.click(memo, at::memoSave);
        if (!user.acceptTheSaveDialog())
            return {};
        pollUntil([&] { return QFile::exists(saved); });
        return user.program.read(saved);
    }

    DesktopUser user;
};

// A run of the main editor takes every key from its first block to its end: B and S
// change the drawing, Esc stops it. Nothing reaches the edit text: the editor
// hides without asking to save it, and it is saved as before the run.
TEST_F(KeysOfARun, SteerTheMainEditorsRunAndNeverReachItsText)
{
    user.openTheFile();
    const QByteArray before = user.saveTheEditText(savedName);
    ASSERT_TRUE(before.startsWith("O0302\r\n"));
    user.key(QStringLiteral("ctrl+g"));
    ASSERT_TRUE(user.answerBox(untitledBox, {QStringLiteral("ctrl+a"), QStringLiteral("m"), QStringLiteral("Return")}));
    ASSERT_NO_FATAL_FAILURE(steerTheRunAndLeave(user.editor()));

    ASSERT_TRUE(user.waitForTheEditor());
    user.key(QStringLiteral("ctrl+q"));
    const QString menu = user.waitForActive(QStringLiteral("^menu  Kestrova"));
    ASSERT_FALSE(menu.isEmpty());
    EXPECT_EQ(user.newPrompts(), QStringList());
    // ファイル編集
    user.click(menu, {106, 80});
    ASSERT_TRUE(user.waitForTheEditor());
    EXPECT_EQ(user.saveTheEditText(savedName), before);
}

// The same in the simple editor, which draws with the lathe type of the settings
// (the horizontal lathe, as the main editor's run draws): its text is saved after
// the run as before it.
TEST_F(KeysOfARun, SteerTheSimpleEditorsRunAndNeverReachItsText)
{
    user.program.writeFile(QStringLiteral("vexonc.ini"),
                           "Dir0 =rv4\r\nDir1 =rvk\r\nDir2 =53m\r\nDir3 =53n\r\ntate/yoko =yoko\r\n");
    user.openTheFile();
    const QString memo = user.openTheSimpleEditor();
    ASSERT_FALSE(memo.isEmpty());
    const QByteArray before = saveTheSimpleEditor(memo);
    ASSERT_TRUE(before.startsWith("O0302\r\n"));
    user.newPrompts();
    user.click(memo, at::memoDraw);
    ASSERT_NO_FATAL_FAILURE(steerTheRunAndLeave(memo));

    ASSERT_FALSE(user.waitForActive(QStringLiteral("O0302\\.rv4$")).isEmpty());
    EXPECT_EQ(saveTheSimpleEditor(memo), before);
}

} // namespace
