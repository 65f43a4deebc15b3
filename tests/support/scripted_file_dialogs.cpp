/*
 * Answers file and printer dialogs from a queue and records what each was asked. Open and save
 * dialogs go through next, which notes the request before takeAnswer removes one entry;
 * setUpPrinter does the same itself, to note the page count as well. The progress objects handed
 * out write into this object's members, so they must not outlive it.
 */
#include "scripted_file_dialogs.h"

#include "platform/prompts/print_progress.h"

#include <QPrinter>

namespace {

// A print's progress that notes the page count and stops where the script says;
// shown while it lasts.
class ScriptedProgress : public PrintProgress {
public:
    ScriptedProgress(std::optional<int> stopAfter, std::vector<int> &pageCounts, bool &shown)
        : stopAfter_(stopAfter), pageCounts_(pageCounts), shown_(shown)
    {
        shown_ = true;
    }
    ~ScriptedProgress() override { shown_ = false; }

    void start(int pages) override { pageCounts_.push_back(pages); }
    // With a stop after 2, carryOn(1) is true and carryOn(2) false; with no stop set, the print
    // runs to its end.
    bool carryOn(int done) override { return !stopAfter_ || done < *stopAfter_; }

private:
    std::optional<int> stopAfter_;
    std::vector<int> &pageCounts_;
    bool &shown_;
};

void setTo(QPrinter &printer, const PrinterAnswer &answer)
{
    if (answer.queue.isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(answer.pdf);
    } else {
        printer.setOutputFormat(QPrinter::NativeFormat);
        printer.setPrinterName(answer.queue);
    }
    // A first page of 0 leaves the printer's page range as it was.
    if (answer.fromPage > 0) {
        printer.setPrintRange(QPrinter::PageRange);
        printer.setFromTo(answer.fromPage, answer.toPage);
    }
    printer.setCopyCount(answer.copies);
    printer.setCollateCopies(answer.collate);
}

}

std::optional<QString> ScriptedFileDialogs::open(const FileDialogRequest &request)
{
    return next(Kind::Open, request);
}

std::optional<QString> ScriptedFileDialogs::save(const FileDialogRequest &request)
{
    auto path = next(Kind::Save, request);
    // Without prompts the first path is taken unasked. Otherwise the loop ends when a path raises
    // no question or gets a Yes, or when the script cancels or runs out.
    while (prompts_ && path) {
        const auto question = saveQuestion(request, *path);
        if (!question || prompts_->msgBox(question->text, question->style, request.title) == msg::Yes)
            break;
        // The answer is taken directly rather than through next, because the same dialog is still
        // open and must count once in shown_.
        const auto again = takeAnswer();
        path = again ? std::optional(again->path) : std::nullopt;
    }
    return path;
}

bool ScriptedFileDialogs::setUpPrinter(QPrinter &printer, int pageCount)
{
    shown_.push_back({Kind::Printer, {}, pageCount});
    const auto answer = takeAnswer();
    if (!answer)
        return false;
    // An answer given as a plain path means printing into a PDF file there.
    const PrinterAnswer set = answer->printer.value_or(PrinterAnswer::toPdf(answer->path));
    setTo(printer, set);
    if (set.whileOpen)
        set.whileOpen();
    return true;
}

std::unique_ptr<PrintProgress> ScriptedFileDialogs::printProgress()
{
    return std::make_unique<ScriptedProgress>(stopAfter_, pageCounts_, progressShown_);
}

std::optional<QString> ScriptedFileDialogs::next(Kind kind, const FileDialogRequest &request)
{
    shown_.push_back({kind, request});
    const auto answer = takeAnswer();
    return answer ? std::optional(answer->path) : std::nullopt;
}

std::optional<ScriptedFileDialogs::Answer> ScriptedFileDialogs::takeAnswer()
{
    if (answers_.empty())
        return std::nullopt;
    // This has to be a copy, since the entry is destroyed by the pop that follows. A cancel is
    // removed from the queue too, so it ends just one dialog.
    const Answer answer = answers_.front();
    answers_.pop_front();
    if (answer.cancel)
        return std::nullopt;
    return answer;
}
