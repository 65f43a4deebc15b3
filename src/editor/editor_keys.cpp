#include "frm_edit.h"

#include "platform/prompts/key_codes.h"
#include "platform/windows/plain_text_box.h"
#include "platform/windows/rich_text_box.h"
#include "platform/windows/twips.h"

#include <QAction>
#include <QLineEdit>

namespace {

constexpr double panelStep = 5000;
constexpr double panelLimit = 10000;

} // namespace

// The menu item whose command Ctrl and the key runs; null for any other key.
QAction *Frm編集::shortcutItem(int keyCode) const
{
    const struct {
        int key;
        QAction *item;
    } items[] = {
        {'O', 読出}, {'R', 読出し画面保存}, {'A', 読出しファイル内検索}, {'W', w画面}, {'G', 描画}, {'F', 検索}, {'B', 文字大},
        {'N', 文字小}, {'E', 編集}, {'S', 保存}, {'T', 送受信}, {'P', 印刷}, {'Q', 終了},
    };
    for (const auto &item : items)
        if (item.key == keyCode)
            return item.item;
    return nullptr;
}

// Ctrl with one of the thirteen menu letters, outside a drawing run: the window
// takes it from whichever of its controls has the focus, before that control's
// own handling of the key can.
bool Frm編集::ownsKey(int keyCode, int shift) const
{
    return shift == shiftState::ctrl && !drawing() && shortcutItem(keyCode);
}

// Runs the menu command of a Ctrl shortcut and consumes the key; also when the
// menu item is disabled or hidden: the key runs the procedure itself.
void Frm編集::Form_KeyPreview(int &keyCode, int shift)
{
    if (!ownsKey(keyCode, shift))
        return;
    QAction *item = shortcutItem(keyCode);
    keyCode = 0;
    Q_EMIT item->triggered(false);
}

void Frm編集::RichTextBox2_KeyDown(int &keyCode, int shift)
{
    Q_UNUSED(shift);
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
    Q_UNUSED(shift);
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
}

void Frm編集::RichTextBox1_GotFocus() { Text2->setText(QString()); }
void Frm編集::RichTextBox2_GotFocus() { Text2->setText(QString()); }
void Frm編集::Text2_GotFocus() { Text2->setText(QStringLiteral("ﾌｧｲﾙ選択")); }
void Frm編集::Text2_LostFocus() { Text2->setText(QString()); }
