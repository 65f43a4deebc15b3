#pragma once

#include "platform/prompts/file_dialogs.h"
#include "platform/prompts/prompts.h"

// The program's boxes and file dialogs, counting those open. While one is open its
// event loop runs the program's other events, and the procedure that opened it is
// waiting for the user in it.
class CountedPrompts : public Prompts {
public:
    CountedPrompts(Prompts &prompts, int &open) : prompts_(prompts), open_(open) {}

    msg::Answer msgBox(const QString &text, int style = msg::OkOnly, const QString &title = {}) override;
    QString inputBox(const QString &prompt, const QString &title = {}, const QString &defaultText = {},
                     std::optional<ScreenPos> pos = std::nullopt) override;

private:
    Prompts &prompts_;
    int &open_;
};

class CountedDialogs : public FileDialogs {
public:
    CountedDialogs(FileDialogs &dialogs, int &open) : dialogs_(dialogs), open_(open) {}

    std::optional<QString> open(const FileDialogRequest &request) override;
    std::optional<QString> save(const FileDialogRequest &request) override;
    bool setUpPrinter(QPrinter &printer, int pageCount) override;
    // Counted as open for as long as the print lasts: its dialog runs the program's
    // other events too.
    std::unique_ptr<PrintProgress> printProgress() override;

private:
    FileDialogs &dialogs_;
    int &open_;
};
