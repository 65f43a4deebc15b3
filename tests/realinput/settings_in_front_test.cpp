#include "desktop_user.h"

#include <QImage>
#include <QSize>

#include <gtest/gtest.h>

namespace {

// 設定 in the transfer window brings the settings window up active, in front of the
// other windows (the transfer window hidden) and whole on the screen.
TEST(SettingsWindowAtTheDesktop, ComesUpActiveInFrontAndWholeOnTheScreen)
{
    DesktopUser user;
    user.program.start();
    const QString menu = user.waitForActive(QStringLiteral("^menu  Kestrova"));
    ASSERT_FALSE(menu.isEmpty());
    // rs232c入出力, then 設定.
    user.click(menu, {106, 128});
    const QString transfer = user.waitForActive(QStringLiteral("^rs232c送受信$"));
    ASSERT_FALSE(transfer.isEmpty());
    user.click(transfer, {410, 12});
    const QString settings = user.waitForActive(QStringLiteral("^シリアル通信設定$"));
    ASSERT_FALSE(settings.isEmpty());
    EXPECT_TRUE(user.waitForGone(transfer));
    const QSize whole = user.size(settings);
    EXPECT_FALSE(whole.isEmpty());
    EXPECT_EQ(user.picture(settings).size(), whole);
}

} // namespace
