/*
 * Drives a drawing run from its doEvents() calls: each is counted as a yield, then the run's own
 * keystrokes, the scripted steps, the end-of-text key and the budgets take their turn in that
 * order. Keystrokes from sendKeys() wait in one queue that the next yield or the next box empties,
 * whichever comes first. Boxes are logged with the number of operations drawn so far, from which
 * trace() rebuilds the common order of drawing and asking.
 */
#include "headless_host.h"

#include "backplot/drawing_input.h"
#include "platform/prompts/key_codes.h"

#include <algorithm>
#include <utility>

void HeadlessHost::pressKey(Yield at, int keyCode)
{
    // The engine is looked up when the step is played, so a script may be written before attach().
    act(at, [this, keyCode] { drawingKeyDown(engine_->state(), keyCode); });
}

void HeadlessHost::click(Yield at, double x, double y, int button)
{
    act(at, [this, x, y, button] { drawingMouseDown(engine_->state(), button, x, y); });
}

void HeadlessHost::act(Yield at, std::function<void()> action)
{
    script_.push_back({at, std::move(action)});
}

void HeadlessHost::closeWindow()
{
    if (engine_ && engine_->state().profile == Profile::Main)
        engine_->state().qflg = 9999;
    visible_ = false;
}

double HeadlessHost::windowWidth() const
{
    countSizeRead();
    return TestHost::windowWidth();
}

double HeadlessHost::windowHeight() const
{
    countSizeRead();
    return TestHost::windowHeight();
}

void HeadlessHost::countSizeRead() const
{
    // With a budget of 5 the sixth read throws. A budget of 0 skips the counting too.
    if (sizeReadBudget_ > 0 && ++sizeReads_ > sizeReadBudget_)
        throw TooManySizeReads{};
}

double HeadlessHost::screenWidth() const
{
    // Without a screen size set, this goes through windowWidth() and so uses up the size-read
    // budget as well.
    return screen_ ? screen_->first : windowWidth();
}

double HeadlessHost::screenHeight() const
{
    return screen_ ? screen_->second : windowHeight();
}

bool HeadlessHost::reached(const Yield &at, bool waiting, int line, int occurrence) const
{
    // The wait has already been counted when this is asked, so wait(1) is the first one. Line and
    // occurrence play no part here.
    if (at.kind == Yield::Wait)
        return waiting && at.number == waits_;
    return !waiting && at.number == line && at.occurrence == occurrence;
}

void HeadlessHost::doEvents()
{
    ++yields_;
    const RunLocals *run = engine_ ? engine_->run() : nullptr;
    const bool waiting = run && run->waiting;
    // Yields outside a run are counted as visits to block -1, apart from those of real blocks.
    const int line = run ? run->curline : -1;
    int occurrence = 0;
    if (waiting)
        ++waits_;
    else
        occurrence = ++blockVisits_[line];

    if (!engine_)
        return;
    // The keystrokes the run sent itself were queued before anything the user does now.
    const std::vector<int> keys = std::exchange(queuedKeys_, {});
    // The queue was emptied first, so a keystroke sent while these are handled waits for the next
    // yield or box.
    for (const int code : keys)
        drawingKeyDown(engine_->state(), code);
    // An action may script further steps, so the list can grow meanwhile.
    bool acted = false;
    for (std::size_t i = 0; i < script_.size(); ++i) {
        if (script_[i].done || !reached(script_[i].at, waiting, line, occurrence))
            continue;
        // Marked before it is played, so that an action which itself comes back to doEvents() is
        // not played twice.
        script_[i].done = true;
        acted = true;
        // The action is copied because it may add steps; the list could then move in memory and
        // take the running function with it.
        const std::function<void()> action = script_[i].action;
        action();
    }
    // The run waits for any key at the end of the text.
    if (waiting && !acted && endOfTextKey_ != 0 && engine_->state().keycmd == QLatin1String("zzz"))
        drawingKeyDown(engine_->state(), endOfTextKey_);
    // A budget of 10 closes the window at the tenth yield. Drawing operations are looked at only
    // here, so a run may pass their limit before it yields.
    const bool overYields = budget_ > 0 && yields_ >= budget_;
    const bool overOps = opsBudget_ > 0 && recording().ops().size() >= opsBudget_;
    if ((overYields || overOps) && visible_) {
        closedByBudget_ = true;
        closeWindow();
    }
}

void HeadlessHost::sendKeys(const QString &keystrokes)
{
    sentKeys_.append(keystrokes);
    // A keystroke with code 0 is recorded as sent but never queued.
    if (const int code = keystrokeCode(keystrokes))
        queuedKeys_.push_back(code);
}

void HeadlessHost::fetchProgram(const QString &name)
{
    fetched_.append(name);
    fetchCalledProgram(prompts(), loadedFolder(), name, !engine_ || engine_->state().profile == Profile::Main);
}

bool HeadlessHost::takeQueuedEnter()
{
    // The whole queue goes to this box, and an Enter counts wherever it stands among the other
    // keys.
    const std::vector<int> keys = std::exchange(queuedKeys_, {});
    return std::find(keys.begin(), keys.end(), keys::enter) != keys.end();
}

void HeadlessHost::record(const QString &line)
{
    boxLines_.emplace_back(recording().ops().size(), line);
}

msg::Answer HeadlessHost::Boxes::msgBox(const QString &text, int style, const QString &title)
{
    // A box closed by a queued Enter uses up no scripted answer.
    const msg::Answer answer =
        host_.takeQueuedEnter() ? msg::defaultAnswer(style) : host_.answers_->msgBox(text, style, title);
    host_.messages_.append(text);
    host_.record(msgBoxTraceLine(text));
    return answer;
}

QString HeadlessHost::Boxes::inputBox(const QString &prompt, const QString &title, const QString &defaultText,
                                      std::optional<ScreenPos> pos)
{
    const QString answer =
        host_.takeQueuedEnter() ? defaultText : host_.answers_->inputBox(prompt, title, defaultText, pos);
    host_.record(inputBoxTraceLine(prompt, defaultText, answer));
    return answer;
}

QStringList HeadlessHost::trace() const
{
    QStringList lines;
    const auto &ops = recording().ops();
    std::size_t drawn = 0;
    // With five operations and a box logged at 3, the trace gives operations 0 to 2, the box, then
    // 3 and 4. Boxes with the same count follow each other directly.
    for (const auto &[before, line] : boxLines_) {
        for (; drawn < before; ++drawn)
            lines.append(ops[drawn].toString());
        lines.append(line);
    }
    for (; drawn < ops.size(); ++drawn)
        lines.append(ops[drawn].toString());
    return lines;
}
