#pragma once

#include "platform/prompts/file_dialogs.h"
#include "platform/prompts/prompts.h"

#include <QString>

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

// What the printer dialog is set to: a queue of the print system, or else a PDF
// file, with the pages (counted from 1; 0 for both: every page) and copies chosen.
// `whileOpen` runs before the dialog closes.
struct PrinterAnswer {
    QString queue;
    QString pdf;
    int fromPage = 0;
    int toPage = 0;
    int copies = 1;
    bool collate = true;
    std::function<void()> whileOpen;

    static PrinterAnswer toQueue(const QString &queue)
    {
        PrinterAnswer answer;
        answer.queue = queue;
        return answer;
    }
    static PrinterAnswer toPdf(const QString &path)
    {
        PrinterAnswer answer;
        answer.pdf = path;
        return answer;
    }
    PrinterAnswer pages(int from, int to) const
    {
        PrinterAnswer answer = *this;
        answer.fromPage = from;
        answer.toPage = to;
        return answer;
    }
    PrinterAnswer times(int count) const
    {
        PrinterAnswer answer = *this;
        answer.copies = count;
        return answer;
    }
    PrinterAnswer meanwhile(std::function<void()> act) const
    {
        PrinterAnswer answer = *this;
        answer.whileOpen = std::move(act);
        return answer;
    }
};

// File dialogs answered from a script, recording every request. Each dialog, open,
// save or printer, takes the next scripted answer, a path or a cancel; once the
// script has run out, every dialog is cancelled. The printer dialog's path is a PDF
// file that the printer then writes; it may take a whole printer answer instead.
// A save dialog asks its questions about the
// path it takes (saveQuestion) only once told whom to ask: there a No leaves the
// dialog open for the next scripted answer, as the real dialog stays.
class ScriptedFileDialogs : public FileDialogs {
public:
    enum class Kind { Open, Save, Printer };
    struct Shown {
        Kind kind;
        FileDialogRequest request;
        // The printer dialog's: the text's pages it was told of.
        int pageCount = 0;
    };

    std::optional<QString> open(const FileDialogRequest &request) override;
    std::optional<QString> save(const FileDialogRequest &request) override;
    bool setUpPrinter(QPrinter &printer, int pageCount) override;
    std::unique_ptr<PrintProgress> printProgress() override;

    // The next dialog returns this path.
    void answer(const QString &path) { answers_.push_back({false, path, std::nullopt}); }
    // The next printer dialog is set as `printer` says.
    void answer(const PrinterAnswer &printer) { answers_.push_back({false, {}, printer}); }
    // The next dialog is cancelled.
    void cancel() { answers_.push_back({true, {}, std::nullopt}); }
    // The save dialogs ask their questions in these boxes.
    void askThrough(Prompts &prompts) { prompts_ = &prompts; }

    // Every dialog shown, in order.
    const std::vector<Shown> &shown() const { return shown_; }

    // The next prints are stopped, as by the user, once they have printed `pages`
    // pages.
    void stopPrintsAfter(int pages) { stopAfter_ = pages; }
    // The page counts the prints said they would print, in order.
    const std::vector<int> &printedPageCounts() const { return pageCounts_; }
    // Whether a print's progress is shown now.
    bool progressShown() const { return progressShown_; }

private:
    std::optional<QString> next(Kind kind, const FileDialogRequest &request);
    struct Answer {
        bool cancel;
        QString path;
        std::optional<PrinterAnswer> printer;
    };
    std::optional<Answer> takeAnswer();
    std::deque<Answer> answers_;
    Prompts *prompts_ = nullptr;
    std::vector<Shown> shown_;
    std::optional<int> stopAfter_;
    std::vector<int> pageCounts_;
    bool progressShown_ = false;
};
