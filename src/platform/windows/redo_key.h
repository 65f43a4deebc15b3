#pragma once

#include <QObject>

// Ctrl+Y redoes in every text box that Ctrl+Z undoes in, as on the platform the
// shop's users come from: in a box that takes input, it acts as Ctrl+Shift+Z,
// which still redoes too. Watches the whole application for as long as it lives.
class RedoKey : public QObject {
public:
    RedoKey();
    ~RedoKey() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
