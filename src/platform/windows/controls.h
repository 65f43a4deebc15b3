#pragma once

#include "platform/canvas/colour.h"
#include "mailbox.h"

#include <QFrame>
#include <QPushButton>
#include <QRadioButton>

#include <functional>
#include <optional>

class QAction;

// The colour a control shows for a 24-bit colour value; the button face stands for
// the system palette's own.
QColor qtColour(Colour colour, const QWidget &widget);
// Gives a control its place in twips.
void placeTwips(QWidget &control, double left, double top, double width, double height);
// The caption of a control that has one (a button, a label, an option button);
// nothing for a control without a caption, such as a text box.
std::optional<QString> captionOf(const QWidget &control);

// A new control on `parent` at its place in twips.
template <typename Control>
Control *placed(QWidget *parent, double left, double top, double width, double height)
{
    auto *control = new Control(parent);
    placeTwips(*control, left, top, width, height);
    return control;
}
// The same with its caption.
template <typename Control>
Control *placed(QWidget *parent, const QString &caption, double left, double top, double width, double height)
{
    Control *control = placed<Control>(parent, left, top, width, height);
    control->setCaption(caption);
    return control;
}
// Shows a control's back colour (the button face: the palette's own).
void paintBackColor(QWidget &control, Colour colour);

// A command button with its `Tag` and `BackColor`; `Click` runs when it is pressed.
class CommandButton : public QPushButton {
public:
    explicit CommandButton(QWidget *parent);

    Mailbox Tag;
    std::function<void()> Click;

    // The caption as set; the button shows it literally (an "&" is no mnemonic
    // marker), with every name kept as bytes made readable.
    QString Caption() const { return caption_; }
    void setCaption(const QString &caption);
    Colour BackColor() const { return backColor_; }
    void setBackColor(Colour colour);

protected:
    // Enter presses the button that has the focus, as Space does.
    void keyPressEvent(QKeyEvent *event) override;

private:
    QString caption_;
    Colour backColor_ = colours::buttonFace;
};

// A label whose caption and `Tag` are mailboxes: either may be bound to a value
// kept elsewhere, and the label always shows the caption's current text. Names and
// paths show literally, every name kept as bytes made readable; a caption written
// with mnemonics (setShowsMnemonics) shows "&&" as one "&" and a single "&"
// underlining the next letter. A label placed partly left of its window shows the
// caption from the window's edge.
class Label : public QFrame {
public:
    explicit Label(QWidget *parent);

    Mailbox Tag;
    std::function<void()> Click;

    const QString &Caption() const { return caption_.get(); }
    void setCaption(const QString &caption);
    void bindCaption(QString &value);
    Colour BackColor() const { return backColor_; }
    void setBackColor(Colour colour);
    Colour ForeColor() const { return foreColor_; }
    void setForeColor(Colour colour);
    // A label whose lower part other controls cover shows its caption on one line,
    // cut at the right end with an ellipsis, instead of wrapping it.
    void setOneLine(bool oneLine);
    // A label that shows every line of its word-wrapped caption: it grows downward,
    // over the controls below it, as far as the caption needs (never shorter than
    // it was placed).
    void setGrowsToCaption(bool grows);
    void setShowsMnemonics(bool shows);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // Where the caption is drawn.
    QRect captionArea() const;
    void fitCaption();

    Mailbox caption_;
    bool showsMnemonics_ = false;
    Colour backColor_ = colours::buttonFace;
    Colour foreColor_ = colours::black;
    bool oneLine_ = false;
    bool growsToCaption_ = false;
    int placedHeight_ = 0;
};

// An option button of a group: at most one of the group is selected. Selecting it,
// by a click or from code, runs `Click` when it was not selected before; clearing
// it runs nothing.
class OptionButton : public QRadioButton {
public:
    explicit OptionButton(QWidget *parent);

    std::function<void()> Click;

    bool Value() const { return isChecked(); }
    void setValue(bool value);
    QString Caption() const { return text(); }
    void setCaption(const QString &caption) { setText(caption); }
};
