#include "desktop_user.h"

#include <QList>
#include <QPoint>

#include <algorithm>

#include <gtest/gtest.h>

namespace {

// A short drawing that reaches its end at once.
const QByteArray shortDrawing = "O0401\r\nG0 X0 Z0.\r\nG1 U100. W-100.\r\nM30\r\n";

const QString untitledBox = QStringLiteral("^vexonc$");
const QString endPrompt = QStringLiteral("input 描画完了 描画を続けますか Y or N");

// How many end prompts the program has shown.
qsizetype endPrompts(const DesktopUser &user)
{
    const QStringList shown = user.program.prompts();
    return std::count_if(shown.begin(), shown.end(), [](const QString &line) { return line.startsWith(endPrompt); });
}

}

// The end prompt of the main editor's drawing, asked for again and again by redrawing
// with the default view, opens each time where the drawing places it: 1.85 fifths of
// the window's width from the left, 200 pixels above the window's bottom (the editor
// fills the 1280 x 1024 screen).
TEST(EndPromptPlace, TheEndPromptOpensAtTheSamePlaceEveryTime)
{
    DesktopUser user(shortDrawing);
    user.openTheFile();
    user.key(QStringLiteral("ctrl+g"));
    ASSERT_TRUE(user.answerBox(untitledBox, {QStringLiteral("ctrl+a"), QStringLiteral("m"), QStringLiteral("Return")}));
    const QPoint wanted(1280 * 185 / 500, 1024 - 200);
    QList<QPoint> places;
    for (int end = 0; end < 7; ++end) {
        // The drawing waits for any key at its end; a key during the drawing does nothing.
        ASSERT_TRUE(pollUntil([&] {
            if (endPrompts(user) > end)
                return true;
            user.key(QStringLiteral("x"));
            return false;
        })) << end << user.program.prompts().join(u'|').toStdString();
        const QString box = user.waitForActive(untitledBox);
        ASSERT_FALSE(box.isEmpty()) << end;
        places.append(user.place(box));
        const QString answer = end < 6 ? QStringLiteral("i") : QStringLiteral("n");
        ASSERT_TRUE(user.answerBox(untitledBox, {QStringLiteral("ctrl+a"), answer, QStringLiteral("Return")})) << end;
    }
    ASSERT_TRUE(user.waitForTheEditor());
    // The box's frame stands at the place; its inside, measured here, just below the title bar.
    EXPECT_EQ(places, QList<QPoint>(7, places.constFirst()));
    const QPoint frame = places.constFirst() - wanted;
    EXPECT_TRUE(frame.x() >= 0 && frame.x() < 10 && frame.y() >= 0 && frame.y() < 40) << frame.x() << "," << frame.y();
}
