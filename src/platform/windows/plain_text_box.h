#pragma once

#include <QPlainTextEdit>
#include <QString>

#include <functional>
#include <optional>

class QMimeData;

// What a paste or a drop may make of a box's text: at most `lines` lines, and no
// line it makes longer than `lineLength` characters; 0 bounds nothing.
struct PasteBounds {
    int lines = 0;
    int lineLength = 0;
};

// A QPlainTextEdit that takes from a paste or a drop its text alone: a source
// without text (an empty clipboard, a drop of something else, file links alone),
// or with an empty one, leaves the box as it is. Qt's own box must never see a
// source without formats: it ends the program.
//
// A paste or a drop that would break the box's bounds leaves the box as it is too
// and tells PasteRefused why: one line of megabytes would hold the window for
// minutes while it is laid out, and lines past an editor's limit would not come
// back when its file is read again.
class PlainTextBox : public QPlainTextEdit {
public:
    explicit PlainTextBox(QWidget *parent = nullptr) : QPlainTextEdit(parent) {}

    void setPasteBounds(PasteBounds bounds) { bounds_ = bounds; }
    // Shows why a paste or a drop was refused.
    std::function<void(const QString &why)> PasteRefused;

protected:
    void insertFromMimeData(const QMimeData *source) override;
    // The pasted (or dropped) text in the form in which the box takes it in.
    virtual QString pastedText(const QString &text) const { return text; }

private:
    // Why `text` may not replace the selection, if it may not.
    std::optional<QString> pasteRefusal(const QString &text) const;

    PasteBounds bounds_;
};
