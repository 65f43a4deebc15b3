#pragma once

#include "platform/files/file_stamp.h"
#include "prompts.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>

class PrintProgress;
class QPrinter;

// One filter of a file dialog: the label the user sees and the pattern it lists,
// for example {"rv4ファイル (*.rv4)", "*.rv4"}. Several patterns are separated by
// ";" ("*.nc;*.txt"). On Linux a pattern matches file names in either letter case,
// as on the users' platform: "*.rv4" also lists X.RV4.
struct FileFilter {
    QString label;
    QString pattern;

    bool operator==(const FileFilter &) const = default;
};

// What an open or a save dialog shows when it comes up.
struct FileDialogRequest {
    QString title;
    // The folder the dialog starts in (the users' InitDir); see dialogStartFolder.
    QString initDir;
    // The file name proposed in the name box; may be empty.
    QString fileName;
    QList<FileFilter> filters;
    // The filter selected at the start, counted from 1 as the users' dialogs count;
    // an index outside the list selects the first.
    int filterIndex = 1;
    // Open dialogs: only an existing file can be chosen. Every open dialog of the
    // program asks for it.
    bool mustExist = true;
    // Save dialogs: choosing an existing file asks before it is replaced. Every save
    // dialog of the program asks for it.
    bool confirmOverwrite = true;
    // Save dialogs: choosing a name that names no file yet asks before the file is
    // made; No goes back to the dialog.
    bool confirmCreate = false;
    // Save dialogs of an editor: the file the editor read, as it read it. Choosing
    // that file when it has changed on disk since asks another question before it
    // is replaced (saveQuestion).
    std::optional<FileStamp> readFile;
    // Save dialogs of an editor: the most lines it reads of a file (0: no limit).
    // Choosing the file it read when that has more lines asks before the lines it
    // never read are lost (saveQuestion).
    int lineLimit = 0;

    bool operator==(const FileDialogRequest &) const = default;
};

// A question that a save dialog asks before it takes the path chosen: its text and
// its box's style (Yes and No, the icon, the default button).
struct SaveQuestion {
    QString text;
    int style = msg::YesNo;

    bool operator==(const SaveQuestion &) const = default;
};

// The question before the save dialog of `request` takes `chosen`, the file's name
// (without its folder) in its text; nothing when it asks none. An existing file,
// when the request asks before a replacement: "<name> は既に存在します。" and
// "置き換えますか?" on a line of its own, or, when it is the file the editor read
// and that file has changed on disk since, "<name> は読み込んだ後に変更されています
// 置き換えますか?", or, when it is the file the editor read and that file has more
// lines than the editor reads, what the editor read of it and how many lines would
// be lost; all with No by default. A new file, when the request asks
// before one is made: "<name> は存在しません。" and "作成しますか?", Yes by default.
// None for a chain of links that leads round in a loop: the save refuses it.
std::optional<SaveQuestion> saveQuestion(const FileDialogRequest &request, const QString &chosen);

// The program's open and save dialogs and its printer dialog. Open and save show
// their dialog modally and return the full path of the chosen file, or nothing when
// the user cancels.
class FileDialogs {
public:
    virtual ~FileDialogs() = default;

    virtual std::optional<QString> open(const FileDialogRequest &request) = 0;
    virtual std::optional<QString> save(const FileDialogRequest &request) = 0;
    // Lets the user choose the printer and its settings, the pages among the
    // `pageCount` pages of the text; false when cancelled.
    virtual bool setUpPrinter(QPrinter &printer, int pageCount) = 0;
    // What shows a print's progress, for as long as the print lasts.
    virtual std::unique_ptr<PrintProgress> printProgress() = 0;
};

// The filters written as the users' windows write them: label and pattern
// alternately, each followed by "|", as in
// "rv4ファイル (*.rv4)|*.rv4|すべてのファイル 　(*.*)|*.*|". The final "|" may be
// left out; a label without its pattern at the end is dropped.
QList<FileFilter> filtersFromText(const QString &text);

// The folder a file dialog starts in: `wanted` when it names an existing folder by
// an absolute path, otherwise the program folder (a machine folder that was never
// made, an empty or a relative path). No dialog starts in the folder the program
// happened to be started from.
QString dialogStartFolder(const QString &wanted);
