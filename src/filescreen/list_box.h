#pragma once

#include "platform/colour.h"

#include <QListWidget>

#include <functional>

// A list of texts, one item to a row, with the users' key handler: `KeyDown` sees
// each key pressed in the list (its key code and shift state) before the list
// does, and consumes it by setting the code to 0.
class ListBox : public QListWidget {
public:
    explicit ListBox(QWidget *parent);

    std::function<void(int &keyCode, int shift)> KeyDown;

    int ListCount() const { return count(); }
    // The item at a row; empty outside the list.
    QString List(int row) const;
    // The selected row, −1 when none.
    int ListIndex() const { return currentRow(); }
    void setListIndex(int row) { setCurrentRow(row); }
    void setColours(Colour back, Colour fore);

protected:
    void keyPressEvent(QKeyEvent *event) override;
};
