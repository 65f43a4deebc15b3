#pragma once

#include "platform/canvas/colour.h"

#include <QListWidget>

#include <functional>

// A list of texts, one item to a row, each shown with every name kept as bytes
// made readable (the item keeps the bytes); a list of right-aligned texts shows
// their ends whole, however little room their leading blanks leave. The users'
// handlers: `KeyDown` sees
// each key pressed in the list (its key code and shift state) before the list
// does, consumes it by setting the code to 0 and turns one arrow into another by
// changing the code; `KeyUp` sees each key released, `MouseMove` each move of the
// mouse over the list, `DblClick` each double click.
class ListBox : public QListWidget {
public:
    explicit ListBox(QWidget *parent);

    std::function<void(int &keyCode, int shift)> KeyDown;
    std::function<void()> KeyUp;
    std::function<void()> MouseMove;
    std::function<void()> DblClick;

    int ListCount() const { return count(); }
    // The item at a row; empty outside the list.
    QString List(int row) const;
    // The selected row, −1 when none.
    int ListIndex() const { return currentRow(); }
    void setListIndex(int row) { setCurrentRow(row); }
    void setColours(Colour back, Colour fore);
    void setRightAligned();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
};
