#include "forms.h"

#include "key_mapping.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QTimer>

#include <algorithm>
#include <stdexcept>

Forms::Forms(Prompts &prompts, FileDialogs &dialogs) : prompts_(prompts, open_), dialogs_(dialogs, open_)
{
    qApp->installEventFilter(this);
    QApplication::setQuitOnLastWindowClosed(false);
}

Forms::~Forms()
{
    qApp->removeEventFilter(this);
    // Destroy in reverse load order without running any handler.
    while (!forms_.empty())
        forms_.pop_back();
}

Form &Forms::load(std::string_view name)
{
    if (Form *form = loaded(name))
        return *form;
    const auto factory = factories_.find(name);
    if (factory == factories_.end())
        throw std::logic_error("window type not registered");
    forms_.push_back({name, factory->second(*this)});
    Form &form = *forms_.back().form;
    form.Form_Load();
    return form;
}

Form *Forms::loaded(std::string_view name) const
{
    for (const Entry &entry : forms_)
        if (entry.name == name)
            return entry.form.get();
    return nullptr;
}

std::vector<Form *> Forms::loadedForms() const
{
    std::vector<Form *> list;
    for (const Entry &entry : forms_)
        list.push_back(entry.form.get());
    return list;
}

void Forms::show(Form &form)
{
    if (ending_)
        return;
    const bool wasShown = form.isVisible();
    form.show();
    form.raise();
    if (!wasShown || active_ != &form)
        activateLater(&form);
}

void Forms::hide(Form &form)
{
    if (!form.isVisible())
        return;
    form.hide();
    if (pending_ == &form)
        pending_ = nullptr;
    // A window shown just before keeps its activation: it comes to the front.
    if (pending_.isNull())
        if (Form *next = nextActive(); next && next != active_)
            activateLater(next);
}

Form *Forms::nextActive() const
{
    for (auto it = activationOrder_.rbegin(); it != activationOrder_.rend(); ++it)
        if (*it && (*it)->isVisible())
            return *it;
    return nullptr;
}

bool Forms::unload(Form &form, int unloadMode)
{
    // Once the program is ending no window can stay.
    int cancel = 0;
    form.Form_QueryUnload(cancel, unloadMode);
    if (cancel != 0 && !ending_)
        return false;
    form.Form_Unload(cancel);
    if (cancel != 0 && !ending_)
        return false;
    const auto it = std::find_if(forms_.begin(), forms_.end(), [&](const Entry &e) { return e.form.get() == &form; });
    if (it == forms_.end())
        return true;
    hide(form);
    std::unique_ptr<Form> gone = std::move(it->form);
    forms_.erase(it);
    if (forms_.empty()) {
        beginEnding();
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    }
    // The window may be unloading itself from one of its own handlers.
    gone.release()->deleteLater();
    return true;
}

void Forms::beginEnding()
{
    if (ending_)
        return;
    ending_ = true;
    pending_ = nullptr;
}

void Forms::activateLater(Form *form)
{
    pending_ = form;
    if (settleQueued_)
        return;
    settleQueued_ = true;
    QTimer::singleShot(0, this, [this] { settle(); });
}

void Forms::settle()
{
    settleQueued_ = false;
    Form *form = pending_;
    pending_ = nullptr;
    if (!form || ending_ || !form->isVisible())
        return;
    active_ = form;
    activationOrder_.erase(std::remove(activationOrder_.begin(), activationOrder_.end(), form),
                           activationOrder_.end());
    activationOrder_.push_back(form);
    form->activateWindow();
    form->Form_Activate();
}

// A press from the mouse gives the focus to the clicked control before any filter
// sees it, and the activation that the press causes may move the focus: the
// clicked control takes it back, as the activation comes first and the click after.
void Forms::focusClicked(QObject *watched, const QEvent &press)
{
    if (!press.spontaneous())
        return;
    for (auto *widget = qobject_cast<QWidget *>(watched); widget && !widget->isWindow(); widget = widget->parentWidget())
        if ((widget->focusPolicy() & Qt::ClickFocus) == Qt::ClickFocus) {
            if (widget->isVisible() && widget->isEnabled())
                widget->setFocus(Qt::MouseFocusReason);
            return;
        }
}

Form *Forms::formOf(QObject *object) const
{
    auto *widget = qobject_cast<QWidget *>(object);
    if (!widget)
        return nullptr;
    QWidget *window = widget->window();
    for (const Entry &entry : forms_)
        if (entry.form.get() == window)
            return entry.form.get();
    return nullptr;
}

bool Forms::propagating(QObject *watched, const QEvent *event)
{
    // A key that its first receiver ignores travels up to the parents, through this
    // filter again each time: the same event at a parent of the widget before.
    auto *widget = qobject_cast<QWidget *>(watched);
    const auto *key = static_cast<const QKeyEvent *>(event);
    const bool again = event == lastKey_ && key->key() == lastKeyCode_ && widget && lastKeyTarget_ &&
                       widget != lastKeyTarget_ && widget->isAncestorOf(lastKeyTarget_);
    lastKey_ = event;
    lastKeyCode_ = key->key();
    lastKeyTarget_ = widget;
    return again;
}

bool Forms::eventFilter(QObject *watched, QEvent *event)
{
    const auto type = event->type();
    if (type == QEvent::MouseButtonPress || type == QEvent::KeyPress) {
        Form *form = formOf(watched);
        if (form && form != active_ && !ending_) {
            // The window turned to is activated before it handles the click or key.
            pending_ = form;
            settle();
            if (type == QEvent::MouseButtonPress)
                focusClicked(watched, *event);
        }
    }
    if (type == QEvent::ShortcutOverride)
        if (const Form *form = formOf(watched); form && !ending_) {
            const auto *key = static_cast<QKeyEvent *>(event);
            if (form->ownsKey(keyCodeOf(*key), shiftStateOf(key->modifiers()))) {
                event->accept();
                return true;
            }
        }
    if (type == QEvent::KeyPress && !propagating(watched, event))
        if (Form *form = formOf(watched); form && !ending_) {
            const auto *key = static_cast<QKeyEvent *>(event);
            int code = keyCodeOf(*key);
            if (code != 0) {
                form->Form_KeyPreview(code, shiftStateOf(key->modifiers()));
                if (code == 0)
                    return true;
            }
        }
    return QObject::eventFilter(watched, event);
}
