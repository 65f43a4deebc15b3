/*
 * Gives Qt's button, frame and radio button a caption, colours, a place in twips and a Click
 * handler. A setter keeps the value as given and passes Qt a form fit for showing, so the getters
 * return what was set. The command button leaves drawing to Qt, while the label draws its own
 * caption and so asks for a repaint when something it shows changes.
 */
#include "controls.h"

#include "platform/canvas/image_canvas.h"
#include "twips.h"

#include "platform/files/file_names.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

#include <algorithm>

QColor qtColour(Colour colour, const QWidget &widget)
{
    // Read from the style, not from the widget, whose palette may already hold a colour painted
    // earlier.
    if (colour == colours::buttonFace)
        return widget.style()->standardPalette().color(QPalette::Button);
    return toQColor(colour);
}

void placeTwips(QWidget &control, double left, double top, double width, double height)
{
    control.setGeometry(twips::rect(left, top, width, height));
}

void paintBackColor(QWidget &control, Colour colour)
{
    QPalette palette = control.palette();
    const QColor shown = qtColour(colour, control);
    palette.setColor(QPalette::Button, shown);
    palette.setColor(QPalette::Window, shown);
    palette.setColor(QPalette::Base, shown);
    control.setPalette(palette);
    control.setAutoFillBackground(true);
}

CommandButton::CommandButton(QWidget *parent) : QPushButton(parent)
{
    // In a dialog, Qt would otherwise let Enter in another control press this button.
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] {
        if (Click)
            Click();
    });
}

void CommandButton::keyPressEvent(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Enter on the keypad carries the keypad modifier, so that one is masked out; with Ctrl, Shift
    // or Alt the key is left to Qt.
    if (!enter || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        QPushButton::keyPressEvent(event);
        return;
    }
    // Holding Enter down clicks once; the repeats are still accepted, so they do not travel on to
    // the parent.
    if (!event->isAutoRepeat())
        click();
    event->accept();
}

void CommandButton::setCaption(const QString &caption)
{
    caption_ = caption;
    // Qt reads a single "&" as a mnemonic marker: "R&D" is passed as "R&&D" and shows as "R&D".
    setText(readableFileName(caption).replace(u'&', QStringLiteral("&&")));
}

void CommandButton::setBackColor(Colour colour)
{
    backColor_ = colour;
    paintBackColor(*this, colour);
}

Label::Label(QWidget *parent) : QFrame(parent) {}

void Label::setCaption(const QString &caption)
{
    caption_ = caption;
    fitCaption();
    update();
}

void Label::bindCaption(QString &value)
{
    caption_.bind(value);
    update();
}

void Label::setBackColor(Colour colour)
{
    backColor_ = colour;
    paintBackColor(*this, colour);
    update();
}

void Label::setShowsMnemonics(bool shows)
{
    showsMnemonics_ = shows;
    update();
}

void Label::setForeColor(Colour colour)
{
    foreColor_ = colour;
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, toQColor(colour));
    setPalette(palette);
    update();
}

void Label::setOneLine(bool oneLine)
{
    oneLine_ = oneLine;
    update();
}

void Label::setGrowsToCaption(bool grows)
{
    growsToCaption_ = grows;
    // The height at this moment is the least the label will have, so it must be placed before this
    // call.
    placedHeight_ = height();
    fitCaption();
}

// A label placed partly left of its window shows its caption from the edge on.
QRect Label::captionArea() const { return contentsRect().adjusted(std::max(0, -x()), 0, 0, 0); }

void Label::fitCaption()
{
    if (!growsToCaption_)
        return;
    const QRect area = captionArea();
    // The zero height sets no limit: the caption wraps at the area's width and the result is as
    // tall as its lines.
    const QRect needed = fontMetrics().boundingRect(QRect(area.topLeft(), QSize(area.width(), 0)),
                                                    Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                                                    readableFileName(Caption()));
    resize(width(), std::max(placedHeight_, needed.height() + height() - area.height()));
    raise();
}

// Another font wraps the caption differently, so the height is measured again.
void Label::changeEvent(QEvent *event)
{
    QFrame::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        fitCaption();
}

void Label::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    const QRect area = captionArea();
    const int mnemonics = showsMnemonics_ ? Qt::TextShowMnemonic : 0;
    const int flags = Qt::AlignLeft | Qt::AlignTop | mnemonics;
    const QString shown = readableFileName(Caption());
    if (oneLine_)
        painter.drawText(area, flags | Qt::TextSingleLine,
                         fontMetrics().elidedText(shown, Qt::ElideRight, area.width(), mnemonics));
    else
        painter.drawText(area, flags | Qt::TextWordWrap, shown);
}

void Label::mousePressEvent(QMouseEvent *event)
{
    QFrame::mousePressEvent(event);
    if (Click && event->button() == Qt::LeftButton)
        Click();
}

OptionButton::OptionButton(QWidget *parent) : QRadioButton(parent)
{
    connect(this, &QRadioButton::toggled, this, [this](bool on) {
        if (on && Click)
            Click();
    });
}

void OptionButton::setValue(bool value)
{
    // Qt keeps the selected option of a group selected; clearing it from code
    // leaves the group with none.
    const bool exclusive = autoExclusive();
    // Exclusiveness is lifted only for clearing; when selecting, it must stay on so that Qt clears
    // the group's other option.
    setAutoExclusive(value && exclusive);
    setChecked(value);
    setAutoExclusive(exclusive);
}

std::optional<QString> captionOf(const QWidget &control)
{
    if (const auto *button = dynamic_cast<const CommandButton *>(&control))
        return button->Caption();
    if (const auto *label = dynamic_cast<const Label *>(&control))
        return label->Caption();
    if (const auto *option = dynamic_cast<const OptionButton *>(&control))
        return option->Caption();
    return std::nullopt;
}
