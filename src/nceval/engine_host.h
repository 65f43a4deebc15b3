#pragma once

#include "platform/canvas/canvas.h"
#include "platform/prompts/prompts.h"

#include <QString>

// What the drawing engine needs of the editor window that owns it. The main and the
// simple editor implement it; tests use a headless host driven by a script.
class EngineHost {
public:
    virtual ~EngineHost() = default;

    // The text of the window's edit view (the simple editor: its text box) as the
    // text box holds it, line breaks as CR LF.
    virtual QString editText() const = 0;
    // The size of the whole screen in twips.
    virtual double screenWidth() const = 0;
    virtual double screenHeight() const = 0;
    // Queues keystrokes to the window itself, without waiting ("{up}", "{u}", "{U}",
    // "{ENTER}"). They reach the window's key handler at the next yield, or the
    // message or input box that is open by then.
    virtual void sendKeys(const QString &keystrokes) = 0;
    // Hides every control and menu item of the window.
    virtual void hideControls() = 0;
    // Shows every control and menu item whose caption is not empty and every control
    // that has no caption; one with an empty caption stays hidden.
    virtual void showControls() = 0;
    // Gives the keyboard to the edit view (the simple editor: its text box).
    virtual void focusEditView() = 0;
    // Gives the keyboard to the window itself, so that its key handler gets the keys.
    virtual void focusWindow() = 0;

    // The window's drawing surface.
    virtual Canvas &canvas() = 0;
    // The window's current outer size in twips (`Width`, `Height`), which the
    // window's layout and the user change, never the engine.
    virtual double windowWidth() const = 0;
    virtual double windowHeight() const = 0;
    // Message and input boxes.
    virtual Prompts &prompts() = 0;

    // Lets this window and every other one handle their pending events once: keys,
    // clicks, repaints, a close. The drawing run calls it once per block and in its waits.
    virtual void doEvents() = 0;
    // The same while the run waits for the user (a key, a click): a window sleeps
    // until an event comes instead of keeping a processor busy.
    virtual void waitForEvents() { doEvents(); }
    // False once the window has been hidden, as closing it does.
    virtual bool windowVisible() const = 0;

    // Fetches the program that a macro call names ("O" and four digits) into the
    // hand-over file: the first file whose name begins with the name, from the
    // folder of the loaded file (the simple editor: the current folder). When there
    // is none, or no file is loaded, the user is told and the hand-over file gets
    // the two lines "(nofileerr)" and "M99". The window's own file name and folder,
    // which its save and send commands use, stay as they were.
    virtual void fetchProgram(const QString &name) = 0;
};
