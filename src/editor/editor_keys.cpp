#include "frm_edit.h"

#include "platform/key_codes.h"
#include "platform/rich_text_box.h"
#include "platform/twips.h"

#include <QAction>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

constexpr double panelStep = 5000;
constexpr double panelLimit = 10000;

} // namespace

// Ctrl with one of the thirteen menu letters runs that menu command and consumes
// the key. Returns whether it did.
bool Frm編集::runShortcut(int &keyCode, int shift)
{
    if (shift != shiftState::ctrl)
        return false;
    // The commands whose procedures the menu items run.
    const struct {
        int key;
        QAction *item;
    } items[] = {
        {'O', 読出}, {'R', 読出し画面保存}, {'A', 読出しファイル内検索}, {'W', w画面}, {'F', 検索},
        {'B', 文字大}, {'N', 文字小}, {'E', 編集}, {'S', 保存}, {'T', 送受信}, {'P', 印刷}, {'Q', 終了},
    };
    if (keyCode == 'G') {
        keyCode = 0;
        描画_Click();
        return true;
    }
    for (const auto &item : items)
        if (item.key == keyCode) {
            keyCode = 0;
            // Also when the menu item is disabled: the key runs the procedure itself.
            Q_EMIT item.item->triggered(false);
            return true;
        }
    return false;
}

void Frm編集::RichTextBox2_KeyDown(int &keyCode, int shift)
{
    if (runShortcut(keyCode, shift))
        return;
    richtext2henkou = 3;
    switch (keyCode) {
    case keys::f12:
        keyCode = 0;
        fillVariablePanel(true);
        break;
    case keys::f9:
        個別プログラム名表示_Click();
        Text2->setFocus();
        break;
    case keys::f5:
        switchColourScheme();
        break;
    default:
        break;
    }
}

// F6 narrows the variable panel and F5 widens it, its right edge staying at the
// window's right edge.
void Frm編集::Text1_KeyDown(int &keyCode, int shift)
{
    // In whole pixels, so that a width of 10000 twips counts as 10000.
    const int w = twips::toPixels(Width());
    const int width = Text1->width();
    const int step = twips::toPixels(panelStep);
    const int limit = twips::toPixels(panelLimit);
    int newWidth = width;
    if (keyCode == keys::f6 && width > limit)
        newWidth = width - step;
    else if (keyCode == keys::f5 && w - width > limit)
        newWidth = width + step;
    if (newWidth != width)
        Text1->setGeometry(w - newWidth, Text1->y(), newWidth, Text1->height());
    runShortcut(keyCode, shift);
}

void Frm編集::RichTextBox1_GotFocus() { Text2->setText(QString()); }
void Frm編集::RichTextBox2_GotFocus() { Text2->setText(QString()); }
void Frm編集::Text2_GotFocus() { Text2->setText(QStringLiteral("ﾌｧｲﾙ選択")); }
void Frm編集::Text2_LostFocus() { Text2->setText(QString()); }
