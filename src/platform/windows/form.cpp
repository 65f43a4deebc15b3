/*
 * Implements a window that is measured in twips while Qt works in pixels. Showing, hiding and
 * closing go through the registry, which calls back the window's handlers. Place and outer size
 * are read with the window frame, the scale sizes from the client area alone.
 */
#include "form.h"

#include "forms.h"
#include "twips.h"

#include "platform/files/file_names.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <QScreen>
#include <QVBoxLayout>

Form::Form(Forms &forms) : QWidget(nullptr), forms_(forms) {}

void Form::setCaption(const QString &caption)
{
    caption_ = caption;
    setWindowTitle(readableFileName(caption));
}

double Form::Left() const { return twips::fromPixels(frameGeometry().x()); }
double Form::Top() const { return twips::fromPixels(frameGeometry().y()); }
double Form::Width() const { return twips::fromPixels(frameGeometry().width()); }
double Form::Height() const { return twips::fromPixels(frameGeometry().height()); }
double Form::ScaleWidth() const { return twips::fromPixels(client_->width()); }
double Form::ScaleHeight() const { return twips::fromPixels(client_->height()); }

QMenuBar *Form::addMenuBar()
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto *bar = new QMenuBar(this);
    layout->setMenuBar(bar);
    // Until here the client area is the window itself, so controls must be created on it after
    // this call.
    client_ = new QWidget(this);
    layout->addWidget(client_);
    return bar;
}

void Form::setLeft(double left) { move(twips::toPixels(left), frameGeometry().y()); }
void Form::setTop(double top) { move(frameGeometry().x(), twips::toPixels(top)); }
void Form::setTwipsSize(double width, double height) { resize(twips::toPixels(width), twips::toPixels(height)); }

void Form::maximize()
{
    if (!isMaximized())
        setGeometry(screen()->availableGeometry());
    // The other state flags are kept.
    setWindowState(windowState() | Qt::WindowMaximized);
}

void Form::Show() { forms_.show(*this); }
void Form::Hide() { forms_.hide(*this); }

void Form::closeEvent(QCloseEvent *event)
{
    // The registry decides: the window may cancel, hide itself, or be unloaded.
    event->ignore();
    // Unloading deletes the window later, from the event loop, so it still exists when this
    // handler returns.
    forms_.unload(*this, unload_mode::closeBox);
}
