#include "clipboard_offer.h"
#include "desktop_user.h"
#include "simple_editor_places.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

const QString lineTooLong = QStringLiteral("msgbox 10000 文字を超える行は貼り付けられません");
const QString tooManyLines = QStringLiteral("msgbox 貼り付けると 25998 行を超えるため、貼り付けられません");

// What other programs put on the display's clipboard: one line of 2 MB, 30,000
// short lines, and a file alone, as a file manager copies one (its link, no text).
struct Offer {
    const char *what;
    QString format;
    QByteArray bytes;
    QString refusal; // empty: the paste inserts nothing and says nothing
};

std::vector<Offer> offers()
{
    return {
        {"one line of 2 MB", QStringLiteral("text/plain;charset=utf-8"), QByteArray(2'000'000, 'X'), lineTooLong},
        {"30,000 lines", QStringLiteral("text/plain;charset=utf-8"), QByteArray("G1X2.\n").repeated(30'000),
         tooManyLines},
        {"a file's link", QStringLiteral("text/uri-list"), QByteArray("file:///tmp/O0002.rv4\r\n"), {}},
    };
}

// Each offer pasted with Ctrl+V into the box under the click: a refused one brings
// its box at once, which Enter closes; the program goes on running.
void pasteEachOffer(DesktopUser &user, const std::function<void()> &clickTheBox)
{
    for (const Offer &offer : offers()) {
        const ClipboardOffer clipboard(user.x, offer.format, offer.bytes);
        clickTheBox();
        user.key(QStringLiteral("ctrl+v"));
        if (!offer.refusal.isEmpty()) {
            EXPECT_TRUE(user.answerBox(QStringLiteral("^vexonc$"), QStringLiteral("Return"))) << offer.what;
            EXPECT_EQ(user.newPrompts(), QStringList{offer.refusal}) << offer.what;
        }
        ASSERT_FALSE(user.program.waitForEnd(1000)) << offer.what << user.program.errors().toStdString();
    }
}

// The edit view, the read view and the simple editor refuse what would be more than
// a file of programs may hold, and take nothing from a file's link: the texts are
// saved as they were.
TEST(PastesAtTheDesktop, RefuseWhatNoFileHoldsAndTakeNoLinks)
{
    DesktopUser user;
    user.openTheFile();
    user.newPrompts();
    pasteEachOffer(user, [&] { user.clickEditor(at::listEditView); });
    pasteEachOffer(user, [&] { user.clickEditor(at::listReadView); });
    const QByteArray edited = user.saveTheEditText();
    EXPECT_TRUE(edited.startsWith("O0001\r\nG0X100.Z2.\r\nG1Z-20.F0.2\r\nX120.\r\n")) << edited.toStdString();
    for (const QByteArray pasted : {"XXXX", "G1X2.", "file:"})
        EXPECT_FALSE(edited.contains(pasted)) << pasted.toStdString();

    const QString memo = user.openTheSimpleEditor();
    ASSERT_FALSE(memo.isEmpty());
    user.newPrompts();
    pasteEachOffer(user, [&] { user.click(memo, at::memoText); });
    user.click(memo, at::memoEnd);
    EXPECT_TRUE(user.waitForGone(memo)) << "the simple editor asks nothing: its text is unchanged";
    EXPECT_EQ(user.newPrompts(), QStringList());
}

} // namespace
