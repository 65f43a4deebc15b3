#include "frm_edit.h"

#include "backplot/drawing_input.h"
#include "program_list.h"

#include <QAction>
#include <QLineEdit>

#include <cmath>

namespace {

// Where clicks select: a little wider than the printed entries.
constexpr double listLeft = 5280;
constexpr double listTop = 300;
constexpr double firstRow = 450;
constexpr double secondColumn = 7500;

} // namespace

// Clicks on the window's surface. Outside a drawing run (the menu is shown) they
// select in the program list: a left click the program under it, a right click in
// join mode also toggles its mark.
void Frm編集::Form_MouseDown(int button, int shift, double x, double y)
{
    Q_UNUSED(shift);
    // During a drawing run every control and menu item is hidden: the click is the
    // run's.
    if (!個別プログラム名表示->isVisible()) {
        drawingMouseDown(engine_.state(), button, x, y);
        return;
    }
    if (x < listLeft || x > programList::right || y < listTop)
        return;
    flglock = 0;
    const int r = int(std::floor((y - firstRow) / programList::rowHeight));
    if (r < 0 || r >= programList::rows)
        return;
    if (x < secondColumn && r + 1 <= pend)
        p = std::int16_t(r + 1);
    else if (r + 57 <= pend)
        p = std::int16_t(r + programList::rows + 1);
    else
        return;
    if (button == 2 && joinMode())
        p = std::int16_t(p + 2000);
    fileload(p);
}

void Frm編集::Form_Click()
{
    if (Text2->isVisible())
        Text2->setFocus();
}

// A double click on the list opens the program in the edit layout.
void Frm編集::Form_DblClick()
{
    Timer1.setInterval(0);
    Timer1.stop();
    fileload(p);
    編集_Click();
}
