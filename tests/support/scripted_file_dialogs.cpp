#include "scripted_file_dialogs.h"

#include "platform/print_progress.h"

#include <QPrinter>

namespace {

// A print's progress that notes the page count and stops where the script says.
class ScriptedProgress : public PrintProgress {
public:
    ScriptedProgress(std::optional<int> stopAfter, std::vector<int> &pageCounts)
        : stopAfter_(stopAfter), pageCounts_(pageCounts)
    {
    }

    void start(int pages) override { pageCounts_.push_back(pages); }
    bool carryOn(int done) override { return !stopAfter_ || done < *stopAfter_; }

private:
    std::optional<int> stopAfter_;
    std::vector<int> &pageCounts_;
};

}

std::optional<QString> ScriptedFileDialogs::open(const FileDialogRequest &request)
{
    return next(Kind::Open, request);
}

std::optional<QString> ScriptedFileDialogs::save(const FileDialogRequest &request)
{
    auto path = next(Kind::Save, request);
    while (prompts_ && path) {
        const auto question = saveQuestion(request, *path);
        if (!question || prompts_->msgBox(question->text, question->style, request.title) == msg::Yes)
            break;
        path = takeAnswer();
    }
    return path;
}

bool ScriptedFileDialogs::setUpPrinter(QPrinter &printer)
{
    const auto path = next(Kind::Printer, {});
    if (!path)
        return false;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(*path);
    return true;
}

std::unique_ptr<PrintProgress> ScriptedFileDialogs::printProgress()
{
    return std::make_unique<ScriptedProgress>(stopAfter_, pageCounts_);
}

std::optional<QString> ScriptedFileDialogs::next(Kind kind, const FileDialogRequest &request)
{
    shown_.push_back({kind, request});
    return takeAnswer();
}

std::optional<QString> ScriptedFileDialogs::takeAnswer()
{
    if (answers_.empty())
        return std::nullopt;
    const Answer answer = answers_.front();
    answers_.pop_front();
    if (answer.cancel)
        return std::nullopt;
    return answer.path;
}
