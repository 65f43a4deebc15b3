#pragma once

#include "test_host.h"

#include "backplot/drawing_engine.h"
#include "platform/prompts/key_codes.h"

#include <QString>
#include <QStringList>

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <vector>

// An editor window without a screen for whole drawing runs. It records what the run
// draws and asks, answers the run's boxes from scripted prompts, and plays the user
// from a script: keys, clicks and other actions delivered at given yields of the run,
// through the same handlers as the real window. A run that does not end within the
// yield budget gets its window closed, as a user would close it.
class HeadlessHost : public TestHost {
public:
    // A yield of the run: the one at the head of a block, the `occurrence`th time
    // that block (its index in the text in hand) is taken up; or the nth yield inside
    // the run's waits (region pick, end of text), counted over the whole run.
    struct Yield {
        enum Kind { Block, Wait } kind;
        int number;
        int occurrence;

        static Yield block(int line, int occurrence = 1) { return {Block, line, occurrence}; }
        static Yield wait(int nth) { return {Wait, nth, 1}; }
    };

    enum class Focus { None, EditView, Window };

    using TestHost::TestHost;

    // The engine whose run this window drives; its state gets the keys and clicks.
    void attach(DrawingEngine &engine) { engine_ = &engine; }
    void setScreenSize(double width, double height) { screen_ = {width, height}; }
    // Answers the boxes from other prompts than `scripted()`.
    void answerWith(Prompts &prompts) { answers_ = &prompts; }

    // The user's script.
    void pressKey(Yield at, int keyCode);
    void click(Yield at, double x, double y, int button = 1);
    void act(Yield at, std::function<void()> action);
    // Closes the window at the yield that reaches this count, or at the first yield
    // once the window holds this many drawing operations (0: no limit), so that a run
    // that never ends cannot fill the memory with its drawing either.
    void setYieldBudget(int yields, std::size_t drawingOps = 0)
    {
        budget_ = yields;
        opsBudget_ = drawingOps;
    }
    // The key that the user presses when the run waits for any key at the end of the
    // text ("描画完了何かキーを押してください") and the script does nothing at that
    // yield; Enter unless set, 0 for none (the wait then goes on until a scripted key
    // or the window's closing).
    void setKeyAtEndOfText(int keyCode) { endOfTextKey_ = keyCode; }
    // Every angle of an arc whose dot is tested against the window reads the window's
    // size, and so do the run's other steps now and then. Past this many reads (0: no
    // limit) the next one throws `TooManySizeReads` out of the run, so that a run that
    // tests far more angles than its window shows fails at once instead of running on.
    void setSizeReadBudget(std::size_t reads) { sizeReadBudget_ = reads; }
    struct TooManySizeReads {};
    // Closes the window as its close box does: the main editor asks the run to stop
    // (`qflg` 9999) and hides; the simple editor only hides.
    void closeWindow();
    // Shows the window again, as the editor does when the user comes back to it.
    void reopenWindow() { visible_ = true; }

    Prompts &prompts() override { return boxes_; }
    double windowWidth() const override;
    double windowHeight() const override;
    double screenWidth() const override;
    double screenHeight() const override;
    void doEvents() override;
    void sendKeys(const QString &keystrokes) override;
    void hideControls() override { controlsShown_ = false; }
    void showControls() override { controlsShown_ = true; }
    void focusEditView() override { focus_ = Focus::EditView; }
    void focusWindow() override { focus_ = Focus::Window; }
    bool windowVisible() const override { return visible_; }
    // Both editors' runs fetch from the folder of the loaded file here; the simple
    // editor's message names no folder.
    void fetchProgram(const QString &name) override;

    int yields() const { return yields_; }
    bool controlsShown() const { return controlsShown_; }
    Focus focus() const { return focus_; }
    // Every keystroke the run sent to its window, in order.
    const QStringList &sentKeys() const { return sentKeys_; }
    // Every message box text, also of the boxes that a queued keystroke closed.
    const QStringList &messages() const { return messages_; }
    bool closedByBudget() const { return closedByBudget_; }
    // The name of every program fetched, in order.
    const QStringList &fetched() const { return fetched_; }
    // Everything drawn and asked, in the order it happened, in the trace format.
    QStringList trace() const;

private:
    // The run's boxes. A keystroke that the run has sent itself and that has not yet
    // reached the window goes to the next box instead: Enter closes it with its
    // default button; other keys are taken by it and do nothing.
    class Boxes : public Prompts {
    public:
        explicit Boxes(HeadlessHost &host) : host_(host) {}
        msg::Answer msgBox(const QString &text, int style, const QString &title) override;
        QString inputBox(const QString &prompt, const QString &title, const QString &defaultText,
                         std::optional<ScreenPos> pos) override;

    private:
        HeadlessHost &host_;
    };

    struct Step {
        Yield at;
        std::function<void()> action;
        bool done = false;
    };

    bool takeQueuedEnter();
    void record(const QString &line);
    bool reached(const Yield &at, bool waiting, int line, int occurrence) const;
    void countSizeRead() const;

    DrawingEngine *engine_ = nullptr;
    Prompts *answers_ = &scripted();
    Boxes boxes_{*this};
    std::optional<std::pair<double, double>> screen_;
    std::vector<Step> script_;
    std::vector<int> queuedKeys_;
    std::map<int, int> blockVisits_;
    int waits_ = 0;
    int yields_ = 0;
    int budget_ = 0;
    std::size_t opsBudget_ = 0;
    std::size_t sizeReadBudget_ = 0;
    mutable std::size_t sizeReads_ = 0;
    int endOfTextKey_ = keys::enter;
    bool visible_ = true;
    bool controlsShown_ = true;
    bool closedByBudget_ = false;
    Focus focus_ = Focus::None;
    QStringList sentKeys_;
    QStringList messages_;
    QStringList fetched_;
    // Box trace lines, each with the number of canvas operations drawn before it.
    std::vector<std::pair<std::size_t, QString>> boxLines_;
};
