#include "desktop_user.h"

#include <QDateTime>
#include <QFile>
#include <QList>

#include <gtest/gtest.h>

namespace {

// The file screen's lists in pixels: their top, the room under them, and the
// widths of the size and date lists at the window's right edge.
constexpr int listTop = 247;
constexpr int roomBelow = 40;
constexpr int sizeWidth = 97;
constexpr int dateWidth = 153;
// Half a scroll bar's width, and the height of its arrow buttons with some room.
constexpr int halfBar = 8;
constexpr int arrowRoom = 20;

// The screen's list of two hundred programs, of sizes with one to four digits,
// scrolls; the names, sizes and dates move as one.
class FileRowsAtTheDesktop : public testing::Test {
protected:
    void SetUp() override
    {
        for (int i = 0; i < 200; ++i) {
            QFile file(user.program.writeFile(QStringLiteral("O%1.rv4").arg(3000 + i), QByteArray(i * 37 % 1000 + 1, 'G')));
            ASSERT_TRUE(file.open(QIODevice::ReadWrite));
            ASSERT_TRUE(file.setFileTime(QDateTime(QDate(2021, 1, 1), QTime(0, 0)).addSecs(i),
                                         QFileDevice::FileModificationTime));
        }
        screen = user.openTheFileScreen();
    }

    // The pixels down the middle of the vertical scroll bar of the list whose right
    // edge is `right` pixels left of the window's: where its thumb stands.
    static QList<QRgb> scrollBar(const QImage &shown, int right)
    {
        QList<QRgb> pixels;
        const int x = shown.width() - right - halfBar;
        for (int y = listTop + arrowRoom; y < shown.height() - roomBelow - arrowRoom; ++y)
            pixels.append(shown.pixel(x, y));
        return pixels;
    }
    static QList<QRgb> namesBar(const QImage &shown) { return scrollBar(shown, sizeWidth + dateWidth); }

    // Whether the three scroll bars show their thumbs at the same place.
    static bool barsAgree(const QImage &shown)
    {
        const QList<QRgb> names = namesBar(shown);
        return !names.isEmpty() && names == scrollBar(shown, dateWidth) && names == scrollBar(shown, 0);
    }

    // The names' scroll bar has moved away from `before`; the three bars then
    // come to agree.
    bool movedAsOne(const QList<QRgb> &before)
    {
        if (!pollUntil([&] { return namesBar(user.picture(screen)) != before; }))
            return false;
        return pollUntil([&] { return barsAgree(user.picture(screen)); });
    }

    DesktopUser user;
    QString screen;
};

TEST_F(FileRowsAtTheDesktop, EndTheWheelAndPageUpInTheNamesMoveTheSizesAndDates)
{
    // The user looks at the list and tries again while the window manager places it.
    ASSERT_TRUE(pollUntil([&] {
        user.click(screen, {30, 262});
        return barsAgree(user.picture(screen));
    }));
    QList<QRgb> before = namesBar(user.picture(screen));
    user.key(QStringLiteral("End"));
    EXPECT_TRUE(movedAsOne(before)) << "End";

    before = namesBar(user.picture(screen));
    for (int turn = 0; turn < 3; ++turn)
        user.click(screen, {30, 400}, 4);
    EXPECT_TRUE(movedAsOne(before)) << "the wheel";

    before = namesBar(user.picture(screen));
    user.key(QStringLiteral("Prior"));
    user.key(QStringLiteral("Prior"));
    EXPECT_TRUE(movedAsOne(before)) << "PageUp";
}

}
