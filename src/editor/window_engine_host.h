#pragma once

#include "nceval/engine_host.h"
#include "platform/windows/canvas_widget.h"
#include "platform/prompts/prompts.h"

#include <QElapsedTimer>
#include <QTimer>

#include <functional>
#include <vector>

class Form;
class RichTextBox;

// What an editor window gives its drawing engine: its edit text, its surface, its
// boxes (the surface shows everything drawn so far before each of them opens), its
// controls to hide and show, and a yield that lets every window of the program
// handle its events. Keystrokes the run sends its own window wait in a
// queue until the next yield, when the window's key handler gets them; a box that
// opens first takes them instead, and an Enter among them closes it at once with
// its default answer, as the box itself would. A pass of the event loop costs more
// than a block of the program, so a yield runs one only when a millisecond has
// gone by since the last: sooner than anyone could tell. While the run waits for
// the user, the yield sleeps in the event loop until an event comes, or a few
// milliseconds at the most.
class WindowEngineHost : public EngineHost {
public:
    struct Window {
        Form &form;
        ImageCanvas &canvas;
        Prompts &prompts;
        // The window's key handler, for the queued keystrokes.
        std::function<void(int keyCode)> keyDown;
        // Fetches a called program into the hand-over file, telling the user
        // through the run's boxes when it is missing.
        std::function<void(const QString &name, Prompts &boxes)> fetch;
    };

    explicit WindowEngineHost(Window window);
    // The window's edit view and surface, once the window has made its controls.
    void attach(RichTextBox &editView, CanvasWidget &surface);

    QString editText() const override;
    double screenWidth() const override;
    double screenHeight() const override;
    void sendKeys(const QString &keystrokes) override;
    void hideControls() override;
    void showControls() override;
    void focusEditView() override;
    void focusWindow() override;
    Canvas &canvas() override { return window_.canvas; }
    double windowWidth() const override;
    double windowHeight() const override;
    Prompts &prompts() override { return boxes_; }
    void doEvents() override;
    void waitForEvents() override;
    bool windowVisible() const override;
    void fetchProgram(const QString &name) override { window_.fetch(name, boxes_); }

private:
    class Boxes : public Prompts {
    public:
        explicit Boxes(WindowEngineHost &host) : host_(host) {}
        msg::Answer msgBox(const QString &text, int style, const QString &title) override;
        QString inputBox(const QString &prompt, const QString &title, const QString &defaultText,
                         std::optional<ScreenPos> pos) override;

    private:
        WindowEngineHost &host_;
    };

    // Takes the queued keystrokes for a box about to open: true when they hold Enter.
    bool boxTakesQueuedEnter();

    Window window_;
    RichTextBox *editView_ = nullptr;
    CanvasWidget *surface_ = nullptr;
    Boxes boxes_{*this};
    std::vector<int> queuedKeys_;
    QElapsedTimer sincePass_;
    // Ends a wait for events that none ends sooner.
    QTimer wake_;
};
