/*
 * Serves an engine run from the window's widgets and shares the thread between the run and the
 * event loop. Keystrokes go one way: sendKeys queues them, then either doEvents hands them to the
 * window's key handler or a box from Boxes uses them up before it opens. attach must come before a
 * yield, a box, the edit text or a focus call, because the two pointers it sets start out null.
 */
#include "window_engine_host.h"

#include "platform/windows/controls.h"
#include "platform/windows/form.h"
#include "platform/prompts/key_codes.h"
#include "platform/windows/rich_text_box.h"
#include "platform/windows/twips.h"

#include <QCoreApplication>
#include <QMenuBar>
#include <QScreen>

#include <algorithm>
#include <utility>

namespace {

constexpr int longestSleepMs = 5;

}

WindowEngineHost::WindowEngineHost(Window window) : window_(std::move(window))
{
    // The timer has no slot: its timeout is itself the event that ends the sleep in waitForEvents,
    // which starts it afresh for each wait.
    wake_.setSingleShot(true);
    wake_.setInterval(longestSleepMs);
}

void WindowEngineHost::attach(RichTextBox &editView, CanvasWidget &surface)
{
    editView_ = &editView;
    surface_ = &surface;
}

QString WindowEngineHost::editText() const { return editView_->Text(); }

double WindowEngineHost::screenWidth() const { return twips::fromPixels(window_.form.screen()->size().width()); }
double WindowEngineHost::screenHeight() const { return twips::fromPixels(window_.form.screen()->size().height()); }
double WindowEngineHost::windowWidth() const { return window_.form.Width(); }
double WindowEngineHost::windowHeight() const { return window_.form.Height(); }
bool WindowEngineHost::windowVisible() const { return window_.form.isVisible(); }

void WindowEngineHost::sendKeys(const QString &keystrokes)
{
    // A code of 0 means there is nothing to send, so it never enters the queue.
    if (const int code = keystrokeCode(keystrokes))
        queuedKeys_.push_back(code);
}

void WindowEngineHost::hideControls()
{
    // Direct children are enough, since hiding a widget also takes its own children off the
    // screen.
    for (QWidget *control : window_.form.client()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (control != surface_)
            control->hide();
    // The bar goes first: each item hidden on a shown bar would lay the bar out anew.
    if (QMenuBar *bar = window_.form.findChild<QMenuBar *>()) {
        bar->hide();
        for (QAction *item : bar->actions())
            item->setVisible(false);
    }
}

void WindowEngineHost::showControls()
{
    for (QWidget *control : window_.form.client()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        const auto caption = captionOf(*control);
        // A control that has no caption at all is shown, but one whose caption is empty is hidden.
        control->setVisible(!caption || !caption->isEmpty());
    }
    if (QMenuBar *bar = window_.form.findChild<QMenuBar *>()) {
        for (QAction *item : bar->actions())
            item->setVisible(!item->text().isEmpty());
        // Shown last, so that the items change while the bar is still hidden and it is laid out
        // once.
        bar->show();
    }
}

void WindowEngineHost::focusEditView() { editView_->setFocus(); }
void WindowEngineHost::focusWindow() { surface_->setFocus(); }

void WindowEngineHost::doEvents()
{
    // The queue is emptied before the handler runs, so a key that the handler sends in turn waits
    // for the next yield instead of changing the list being walked.
    for (const int code : std::exchange(queuedKeys_, {}))
        window_.keyDown(code);
    surface_->paintWhenDue();
    // The timer is invalid until the first pass, so the first yield always runs one. elapsed()
    // counts whole milliseconds: after 0.9 ms it gives 0 and the yield returns, having delivered
    // keys and painted all the same.
    if (sincePass_.isValid() && sincePass_.elapsed() < 1)
        return;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    // Started after the pass, so time spent in event handlers does not count towards the next one.
    sincePass_.start();
}

void WindowEngineHost::waitForEvents()
{
    // Keys already queued are work to do, so the run does not sleep on them.
    if (queuedKeys_.empty()) {
        wake_.start();
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    doEvents();
}

bool WindowEngineHost::boxTakesQueuedEnter()
{
    // The whole queue goes, not just the Enter: of "A", Enter, "B" none reaches the window later.
    const std::vector<int> keys = std::exchange(queuedKeys_, {});
    surface_->paintNow();
    return std::find(keys.begin(), keys.end(), keys::enter) != keys.end();
}

msg::Answer WindowEngineHost::Boxes::msgBox(const QString &text, int style, const QString &title)
{
    if (host_.boxTakesQueuedEnter())
        return msg::defaultAnswer(style);
    return host_.window_.prompts.msgBox(text, style, title);
}

QString WindowEngineHost::Boxes::inputBox(const QString &prompt, const QString &title, const QString &defaultText,
                                          std::optional<ScreenPos> pos)
{
    if (host_.boxTakesQueuedEnter())
        return defaultText;
    return host_.window_.prompts.inputBox(prompt, title, defaultText, pos);
}
