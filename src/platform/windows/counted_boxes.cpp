/*
 * Passes each box and dialog on to the wrapped object and keeps a shared count of those open. The
 * count rises before a wrapped call and falls when it ends, also when an exception leaves it, and
 * nested boxes add up. The counter is held by reference, so it must outlive these objects.
 */
#include "counted_boxes.h"
#include "platform/prompts/print_progress.h"

namespace {

// Counts one box or dialog as open while it lasts.
class Opened {
public:
    explicit Opened(int &open) : open_(open) { ++open_; }
    ~Opened() { --open_; }
    // A copy would lower the count a second time for one rise.
    Opened(const Opened &) = delete;
    Opened &operator=(const Opened &) = delete;

private:
    int &open_;
};

class CountedProgress : public PrintProgress {
public:
    CountedProgress(std::unique_ptr<PrintProgress> progress, int &open) : opened_(open), progress_(std::move(progress))
    {
    }

    void start(int pages) override { progress_->start(pages); }
    bool carryOn(int done) override { return progress_->carryOn(done); }

private:
    // Declared before the progress, so destroyed after it: the count falls only once the wrapped
    // progress is gone.
    const Opened opened_;
    std::unique_ptr<PrintProgress> progress_;
};

}

msg::Answer CountedPrompts::msgBox(const QString &text, int style, const QString &title)
{
    const Opened box(open_);
    return prompts_.msgBox(text, style, title);
}

QString CountedPrompts::inputBox(const QString &prompt, const QString &title, const QString &defaultText,
                                 std::optional<ScreenPos> pos)
{
    const Opened box(open_);
    return prompts_.inputBox(prompt, title, defaultText, pos);
}

std::optional<QString> CountedDialogs::open(const FileDialogRequest &request)
{
    const Opened dialog(open_);
    return dialogs_.open(request);
}

std::optional<QString> CountedDialogs::save(const FileDialogRequest &request)
{
    const Opened dialog(open_);
    return dialogs_.save(request);
}

bool CountedDialogs::setUpPrinter(QPrinter &printer, int pageCount)
{
    const Opened dialog(open_);
    return dialogs_.setUpPrinter(printer, pageCount);
}

std::unique_ptr<PrintProgress> CountedDialogs::printProgress()
{
    return std::make_unique<CountedProgress>(dialogs_.printProgress(), open_);
}
