#pragma once

#include <QPlainTextEdit>
#include <QString>

class QMimeData;

// A QPlainTextEdit that takes from a paste or a drop its text alone: a source
// without text (an empty clipboard, a drop of something else), or with an empty
// one, leaves the box as it is. Qt's own box must never see a source without
// formats: it ends the program.
class PlainTextBox : public QPlainTextEdit {
public:
    explicit PlainTextBox(QWidget *parent = nullptr) : QPlainTextEdit(parent) {}

protected:
    void insertFromMimeData(const QMimeData *source) override;
    // Puts the pasted (or dropped) text in at the insertion point, over the
    // selection.
    virtual void insertPastedText(const QString &text);
};
