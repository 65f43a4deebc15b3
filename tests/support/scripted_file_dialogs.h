#pragma once

#include "platform/file_dialogs.h"
#include "platform/prompts.h"

#include <QString>

#include <deque>
#include <memory>
#include <optional>
#include <vector>

// File dialogs answered from a script, recording every request. Each dialog, open,
// save or printer, takes the next scripted answer, a path or a cancel; once the
// script has run out, every dialog is cancelled. The printer dialog's path is a PDF
// file that the printer then writes. A save dialog asks its questions about the
// path it takes (saveQuestion) only once told whom to ask: there a No leaves the
// dialog open for the next scripted answer, as the real dialog stays.
class ScriptedFileDialogs : public FileDialogs {
public:
    enum class Kind { Open, Save, Printer };
    struct Shown {
        Kind kind;
        FileDialogRequest request;
    };

    std::optional<QString> open(const FileDialogRequest &request) override;
    std::optional<QString> save(const FileDialogRequest &request) override;
    bool setUpPrinter(QPrinter &printer) override;
    std::unique_ptr<PrintProgress> printProgress() override;

    // The next dialog returns this path.
    void answer(const QString &path) { answers_.push_back({false, path}); }
    // The next dialog is cancelled.
    void cancel() { answers_.push_back({true, {}}); }
    // The save dialogs ask their questions in these boxes.
    void askThrough(Prompts &prompts) { prompts_ = &prompts; }

    // Every dialog shown, in order.
    const std::vector<Shown> &shown() const { return shown_; }

    // The next prints are stopped, as by the user, once they have printed `pages`
    // pages.
    void stopPrintsAfter(int pages) { stopAfter_ = pages; }
    // The page counts the prints said they would print, in order.
    const std::vector<int> &printedPageCounts() const { return pageCounts_; }

private:
    std::optional<QString> next(Kind kind, const FileDialogRequest &request);
    std::optional<QString> takeAnswer();

    struct Answer {
        bool cancel;
        QString path;
    };
    std::deque<Answer> answers_;
    Prompts *prompts_ = nullptr;
    std::vector<Shown> shown_;
    std::optional<int> stopAfter_;
    std::vector<int> pageCounts_;
};
