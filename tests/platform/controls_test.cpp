#include "platform/windows/controls.h"

#include <QCoreApplication>
#include <QImage>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A label's caption as a QPainter draws it on a blank label of the same place.
QImage drawnCaption(Label &blank, const QString &text)
{
    QImage drawn = blank.grab().toImage();
    QPainter painter(&drawn);
    painter.setFont(blank.font());
    painter.drawText(blank.contentsRect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
    return drawn;
}

// A label written with mnemonics shows "&&" in its caption as one "&", as the help
// text relies on; any other label, which may show a name or a path, shows its
// caption as it stands.
TEST(Label, ShowsADoubledAmpersandAsOneOnlyWhenWrittenWithMnemonics)
{
    QWidget window;
    window.resize(400, 100);
    auto *help = placed<Label>(&window, QStringLiteral("例 G71&&M03,T0101&&M08"), 0, 0, 4500, 300);
    help->setShowsMnemonics(true);
    auto *path = placed<Label>(&window, QStringLiteral("/data/A&B.rv4 C&&D"), 0, 0, 4500, 300);
    auto *blank = placed<Label>(&window, QString(), 0, 0, 4500, 300);
    EXPECT_EQ(help->grab().toImage(), drawnCaption(*blank, QStringLiteral("例 G71&M03,T0101&M08")));
    EXPECT_EQ(path->grab().toImage(), drawnCaption(*blank, QStringLiteral("/data/A&B.rv4 C&&D")));
}

// A button's caption is no mnemonic: an "&" in it shows and makes no shortcut.
TEST(CommandButton, ShowsAnAmpersandInItsCaptionAsItStands)
{
    QWidget window;
    auto *button = placed<CommandButton>(&window, QStringLiteral("    /data/A&B ncfile/"), 0, 0, 2130, 495);
    EXPECT_EQ(button->Caption(), QStringLiteral("    /data/A&B ncfile/"));
    EXPECT_EQ(QKeySequence::mnemonic(button->text()), QKeySequence());
    EXPECT_EQ(button->text(), QStringLiteral("    /data/A&&B ncfile/"));
}

// Enter presses a button as Space does, once however long it is held; with Shift,
// Ctrl or Alt, and any other key, it does not.
TEST(CommandButton, EnterPressesItOnceAsSpaceDoes)
{
    const struct {
        const char *what;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int clicks;
    } cases[] = {
        {"Return", Qt::Key_Return, Qt::NoModifier, 1},
        {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier, 1},
        {"Space", Qt::Key_Space, Qt::NoModifier, 1},
        {"Shift+Return", Qt::Key_Return, Qt::ShiftModifier, 0},
        {"Ctrl+Return", Qt::Key_Return, Qt::ControlModifier, 0},
        {"A", Qt::Key_A, Qt::NoModifier, 0},
    };
    for (const auto &c : cases) {
        QWidget window;
        auto *button = placed<CommandButton>(&window, QStringLiteral("OK"), 0, 0, 2055, 480);
        int clicks = 0;
        button->Click = [&] { ++clicks; };
        QTest::keyClick(button, c.key, c.modifiers);
        EXPECT_EQ(clicks, c.clicks) << c.what;
    }
    QWidget window;
    auto *button = placed<CommandButton>(&window, QStringLiteral("OK"), 0, 0, 2055, 480);
    int clicks = 0;
    button->Click = [&] { ++clicks; };
    for (const bool repeated : {false, true, true}) {
        QKeyEvent held(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), repeated);
        QCoreApplication::sendEvent(button, &held);
    }
    EXPECT_EQ(clicks, 1);
}

// The part of a label left of its window's edge is not seen; the caption starts
// at the edge, as a label placed there would show it.
TEST(Label, PlacedPartlyLeftOfItsWindowShowsItsCaptionFromTheEdge)
{
    QWidget window;
    window.resize(400, 100);
    auto *shifted = placed<Label>(&window, QStringLiteral("ファイル名"), -120, 0, 3000, 255);
    auto *inside = placed<Label>(&window, QStringLiteral("ファイル名"), 0, 0, 2880, 255);
    EXPECT_EQ(shifted->grab(QRect(8, 0, 192, 17)).toImage(), inside->grab(QRect(0, 0, 192, 17)).toImage());
}

} // namespace
