#pragma once

#include "counted_boxes.h"
#include "form.h"
#include "on_screen.h"
#include "redo_key.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

class FileDialogs;
class Prompts;

// The program's windows: each has one instance, created and loaded (its load
// handler run) by the first reference to it, unloaded on close, and loaded afresh
// by the next reference. The registry also tracks which window is active: a window
// is activated when it is shown, and when the user turns to it from another window
// of the program (a click or a key in it); not when the user comes back from a
// message box, a dialog or another application. The activation handler runs once
// the event that caused it has been handled. A window class names itself in
// `formName`, by which the registry knows it.
class Forms : public QObject {
public:
    using Factory = std::function<std::unique_ptr<Form>(Forms &)>;

    Forms(Prompts &prompts, FileDialogs &dialogs);
    ~Forms() override;

    Prompts &prompts() { return prompts_; }
    FileDialogs &dialogs() { return dialogs_; }
    // True while a procedure waits for the user in a box or a file dialog.
    bool waiting() const { return open_ > 0; }

    // How a window of type T is made; every window type is registered once.
    template <typename T> void add(Factory factory) { factories_[T::formName] = std::move(factory); }
    template <typename T> void add()
    {
        add<T>([](Forms &forms) { return std::make_unique<T>(forms); });
    }

    // The window, loaded first when it is not loaded.
    template <typename T> T &get() { return static_cast<T &>(load(T::formName)); }
    // The window when it is loaded, else null; never loads.
    template <typename T> T *find() const { return static_cast<T *>(loaded(T::formName)); }
    // Shows the window, loading it first, unless the program is ending.
    template <typename T> void show()
    {
        if (!ending_ || find<T>())
            show(get<T>());
    }

    void show(Form &form);
    void hide(Form &form);
    // Asks the window whether it may go (its query-unload handler), then runs its
    // unload handler and destroys it. Returns false when the window stays loaded.
    bool unload(Form &form, int unloadMode);
    // Every loaded window, in the order they were loaded.
    std::vector<Form *> loadedForms() const;

    // From now on no window is shown again and none can refuse its unloading; the
    // program ends with status 0 once the last window is unloaded.
    void beginEnding();
    bool ending() const { return ending_; }

    // The window whose activation ran last (null before the first).
    Form *active() const { return active_; }
    // Runs the pending activation now, if any (the event loop does it by itself).
    void settle();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Form &load(std::string_view name);
    Form *loaded(std::string_view name) const;
    Form *formOf(QObject *object) const;
    bool propagating(QObject *watched, const QEvent *event);
    static void focusClicked(QObject *watched, const QEvent &press);
    void activateLater(Form *form);
    // The window that becomes active when the active one hides.
    Form *nextActive() const;

    // The boxes and dialogs open now.
    int open_ = 0;
    CountedPrompts prompts_;
    CountedDialogs dialogs_;
    std::map<std::string_view, Factory> factories_;
    struct Entry {
        std::string_view name;
        std::unique_ptr<Form> form;
    };
    std::vector<Entry> forms_;
    RedoKey redoKey_;
    // Windows by their last activation, the latest last.
    std::vector<QPointer<Form>> activationOrder_;
    QPointer<Form> active_;
    QPointer<Form> pending_;
    bool settleQueued_ = false;
    bool ending_ = false;
    // Every window and dialog the program shows stands inside its screen.
    WindowsOnScreen onScreen_;
    const QEvent *lastKey_ = nullptr;
    int lastKeyCode_ = 0;
    QPointer<QWidget> lastKeyTarget_;
};
