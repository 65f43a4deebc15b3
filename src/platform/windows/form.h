#pragma once

#include "mailbox.h"

#include <QString>
#include <QWidget>

class Forms;
class QMenuBar;

// How a window is being unloaded, as its query-unload handler is told.
namespace unload_mode {
constexpr int closeBox = 0; // the user closes it from its title bar
constexpr int code = 1;     // the program unloads it
}

// A window of the program: one instance, loaded on the first reference through
// `Forms`, with a `Tag` mailbox, a caption, a place in twips and the event
// handlers that the registry runs at its load, activation and unload.
class Form : public QWidget {
public:
    explicit Form(Forms &forms);

    Mailbox Tag;

    // The caption as set; the title bar shows it with every name kept as bytes
    // made readable.
    QString Caption() const { return caption_; }
    void setCaption(const QString &caption);

    // Place and size in twips.
    double Left() const;
    double Top() const;
    double Width() const;
    double Height() const;
    void setLeft(double left);
    void setTop(double top);
    void setTwipsSize(double width, double height);
    // The client area's size in twips.
    double ScaleWidth() const;
    double ScaleHeight() const;

    // The area below the menu bar, in which the controls stand; the window itself
    // when it has no menu bar.
    QWidget *client() const { return client_; }
    // Gives the window a menu bar, with the client area below it.
    QMenuBar *addMenuBar();

    // Fills the screen, also where no window manager does it for the window.
    void maximize();

    // Shows or hides the window through the registry, which tracks activation.
    void Show();
    void Hide();

    virtual void Form_Load() {}
    virtual void Form_Activate() {}
    virtual void Form_QueryUnload(int &cancel, int unloadMode)
    {
        Q_UNUSED(cancel);
        Q_UNUSED(unloadMode);
    }
    virtual void Form_Unload(int &cancel) { Q_UNUSED(cancel); }
    // Sees every key pressed in the window before the control that has the focus;
    // setting the key code to 0 consumes the key.
    virtual void Form_KeyPreview(int &keyCode, int shift)
    {
        Q_UNUSED(keyCode);
        Q_UNUSED(shift);
    }
    // A key that the window takes for itself from whichever control has the focus:
    // no control claims it as a shortcut of its own (Qt's ShortcutOverride), so
    // that it reaches the key preview.
    virtual bool ownsKey(int keyCode, int shift) const
    {
        Q_UNUSED(keyCode);
        Q_UNUSED(shift);
        return false;
    }

protected:
    Forms &forms() const { return forms_; }
    void closeEvent(QCloseEvent *event) override;

private:
    QString caption_;
    Forms &forms_;
    QWidget *client_ = this;
};
