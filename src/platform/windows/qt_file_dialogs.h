#pragma once

#include "platform/prompts/file_dialogs.h"

#include <QStringList>

class QWidget;

// The open and save dialogs on Qt's own file dialog (never the desktop's native
// one, so that they look and behave alike everywhere, also without a desktop).
// The dialog has no read-only box. The title is the request's, or Qt's "Open" or
// "Save As" when it is empty; it starts in the request's folder (dialogStartFolder:
// the program folder when that one is missing) with the request's file name in
// the name box and its filter selected; it lists file names in either letter case.
// An open dialog that asks for an existing file refuses a name that names none and
// stays; a save dialog asks its questions (saveQuestion: before an existing file
// is replaced, in other words when it is the file the editor read and that has
// changed since, and before a new one is made) when the request says so: Yes and
// No, titled as the dialog, each question written to the prompt log as a message
// box. The chosen path is absolute and written with "/". A folder named by bytes
// (platform/files/file_names.h) is reached through the program's hold on it, and a path
// chosen in it comes back in the folder's own text, its bytes kept.
//
// Qt's dialog keeps its sidebar, history and view mode in Qt's own settings
// ("QtProject", group "FileDialog"); the program itself stores nothing.
class QtFileDialogs : public FileDialogs {
public:
    explicit QtFileDialogs(QWidget *parent = nullptr) : parent_(parent) {}

    std::optional<QString> open(const FileDialogRequest &request) override;
    std::optional<QString> save(const FileDialogRequest &request) override;
    // Qt's print dialog.
    bool setUpPrinter(QPrinter &printer, int pageCount) override;
    // Qt's progress dialog (QtPrintProgress).
    std::unique_ptr<PrintProgress> printProgress() override;

private:
    std::optional<QString> show(const FileDialogRequest &request, bool saving);

    QWidget *parent_;
};

// The filters as Qt's dialog takes them: each label followed by its patterns in
// brackets, blank-separated ("rv4ファイル (*.rv4)"); a label that already ends with
// its pattern in brackets, as the users' labels do, keeps it. Runs of blanks,
// ideographic ones too, become one half-width blank, as Qt's dialog shows them:
// "すべてのファイル 　(*.*)" is shown as "すべてのファイル (*)".
QStringList qtNameFilters(const QList<FileFilter> &filters);
