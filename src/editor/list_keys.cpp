#include "frm_edit.h"
#include "program_list.h"

#include "platform/prompts/key_codes.h"

#include <QLineEdit>

namespace {

constexpr int rows = programList::rows;

// The entry that a movement key selects in a list of `pend` entries, or 0 when
// the key moves nothing.
int movedTo(int keyCode, int p, int pend)
{
    switch (keyCode) {
    case keys::enter:
    case keys::down:
        return p < pend ? p + 1 : 1;
    case keys::up:
        return p > 1 ? p - 1 : pend;
    case keys::right:
        return p + rows <= pend && p <= rows ? p + rows : 0;
    case keys::left:
        return p > rows ? p - rows : 0;
    default:
        return 0;
    }
}

} // namespace

// The program list's keys: movement (wrapping at the ends), the join mode, marking
// and clearing every entry, and leaving the editor.
void Frm編集::Text2_KeyDown(int &keyCode, int shift)
{
    bool hidden = false;
    bool select = true;
    switch (keyCode) {
    case keys::enter:
    case keys::down:
    case keys::up:
    case keys::right:
    case keys::left: {
        const int moved = movedTo(keyCode, p, pend);
        keyCode = 0;
        select = moved != 0;
        if (select)
            p = std::int16_t(joinMode() ? moved + 2000 : moved);
        break;
    }
    case keys::space:
        keyCode = 0;
        setJoinMode(Label2->BackColor() == colours::buttonFace);
        select = false;
        break;
    case 106:
    case 186:
        p = 9997;
        break;
    case 111:
    case 191:
        p = 9996;
        break;
    case keys::escape:
    case 'Q':
        // Leaves the editor as its 終了 does, with the same questions; the text the
        // user keeps there stays in the edit view.
        select = false;
        if ((shift & 2) == 0) {
            終了_Click();
            hidden = isHidden();
        }
        if (hidden)
            selectAgain();
        break;
    default:
        select = false;
        break;
    }
    if (select) {
        flglock = 0;
        fileload(p);
    }
    if (hidden)
        return;
    Text2->setText(QStringLiteral("ﾌｧｲﾙ選択"));
    Text2->setFocus();
}
