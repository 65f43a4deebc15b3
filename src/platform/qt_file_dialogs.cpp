#include "qt_file_dialogs.h"
#include "qt_print_progress.h"
#include "qt_prompts.h"
#include "file_dialog_columns.h"

#include "runtime/held_folder.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QMessageBox>
#include <QPrintDialog>

namespace {

// Qt's dialog that asks its save questions itself, so that they reach the prompt
// log as every other box does: before an existing file is replaced (Qt's own
// question, in Qt's words), and, when asked to, before a new file is made. It
// comes up wide enough for its columns, and widens them again once its folder is
// listed.
class SavingDialog : public QFileDialog {
public:
    SavingDialog(QWidget *parent, const QString &title, bool confirmOverwrite, bool confirmCreate)
        : QFileDialog(parent, title), confirmOverwrite_(confirmOverwrite), confirmCreate_(confirmCreate)
    {
        setOption(QFileDialog::DontConfirmOverwrite);
    }

protected:
    void accept() override
    {
        if (agreed())
            QFileDialog::accept();
    }

    void showEvent(QShowEvent *event) override
    {
        QFileDialog::showEvent(event);
        fitDialogToColumns(*this);
        if (auto *model = findChild<QFileSystemModel *>(); model && !fitting_)
            fitting_ = connect(model, &QFileSystemModel::directoryLoaded, this, [this] { fitDialogToColumns(*this); });
    }

private:
    // A folder opens, and a name Qt refuses stays, as Qt's own accept does them.
    bool agreed()
    {
        const QStringList chosen = selectedFiles();
        if (chosen.isEmpty())
            return true;
        const QFileInfo file(chosen.first());
        if (file.isDir())
            return true;
        if (file.exists())
            return !confirmOverwrite_ ||
                   asked(QStringLiteral("%1 は既に存在します。\n置き換えますか?"), file, QMessageBox::Warning,
                         QMessageBox::No);
        return !confirmCreate_ ||
               asked(QStringLiteral("%1 は存在しません。\n作成しますか?"), file, QMessageBox::Question,
                     QMessageBox::Yes);
    }

    // Yes or No on the question about the file, titled as the dialog.
    bool asked(const QString &question, const QFileInfo &file, QMessageBox::Icon icon,
               QMessageBox::StandardButton byDefault)
    {
        const QString text = question.arg(file.fileName());
        logPrompt(QStringLiteral("msgbox"), text);
        QMessageBox box(icon, windowTitle(), text, QMessageBox::Yes | QMessageBox::No, this);
        box.setDefaultButton(byDefault);
        return box.exec() == QMessageBox::Yes;
    }

    bool confirmOverwrite_;
    bool confirmCreate_;
    QMetaObject::Connection fitting_;
};

// A pattern as Qt's dialog matches it: blank-separated, and "*.*", which lists every
// file on the users' platform, as "*", since Qt's "*.*" wants a "." in the name.
QString qtPatterns(const QString &pattern)
{
    QStringList patterns = pattern.split(u';', Qt::SkipEmptyParts);
    for (QString &p : patterns) {
        p = p.trimmed();
        if (p == u"*.*")
            p = QStringLiteral("*");
    }
    return patterns.join(u' ');
}

// A path chosen in the folder the dialog reached as `reached`, given back in the
// folder's own text, which keeps the bytes of its names.
QString inFolderText(const QString &chosen, const QString &reached, const QString &folder)
{
    if (reached == folder || (chosen != reached && !chosen.startsWith(reached + u'/')))
        return chosen;
    return QDir::cleanPath(folder + u'/' + chosen.mid(reached.size()));
}

}

QStringList qtNameFilters(const QList<FileFilter> &filters)
{
    QStringList nameFilters;
    for (const FileFilter &f : filters) {
        const QString patterns = qtPatterns(f.pattern);
        const QString shown = u'(' + f.pattern + u')';
        const QString filter = f.label.endsWith(shown) ? f.label.chopped(shown.size()) + u'(' + patterns + u')'
                                                       : f.label + QStringLiteral(" (") + patterns + u')';
        // Qt's dialog shows each filter with its blanks simplified, and selects one
        // by that text.
        nameFilters.append(filter.simplified());
    }
    return nameFilters;
}

std::optional<QString> QtFileDialogs::open(const FileDialogRequest &request)
{
    return show(request, false);
}

std::optional<QString> QtFileDialogs::save(const FileDialogRequest &request)
{
    return show(request, true);
}

bool QtFileDialogs::setUpPrinter(QPrinter &printer)
{
    QPrintDialog dialog(&printer, parent_);
    return dialog.exec() == QDialog::Accepted;
}

std::unique_ptr<PrintProgress> QtFileDialogs::printProgress()
{
    return std::make_unique<QtPrintProgress>(parent_);
}

std::optional<QString> QtFileDialogs::show(const FileDialogRequest &request, bool saving)
{
    // An empty title leaves Qt's own ("Open", "Save As").
    SavingDialog dialog(parent_, request.title, saving && request.confirmOverwrite, saving && request.confirmCreate);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(!saving && request.mustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    // Qt reaches files by their text: a folder named by bytes is held open by them.
    const QString folder = dialogStartFolder(request.initDir);
    const HeldFolder held(folder);
    dialog.setDirectory(held.path());

    // Names are listed in either letter case, as on the users' platform.
    dialog.setFilter(dialog.filter() & ~QDir::CaseSensitive);
    const QStringList nameFilters = qtNameFilters(request.filters);
    if (!nameFilters.isEmpty()) {
        dialog.setNameFilters(nameFilters);
        const bool inRange = request.filterIndex >= 1 && request.filterIndex <= nameFilters.size();
        dialog.selectNameFilter(dialog.nameFilters().value(inRange ? request.filterIndex - 1 : 0));
    }
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);

    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const QStringList chosen = dialog.selectedFiles();
    return chosen.isEmpty() ? QString() : inFolderText(chosen.first(), held.path(), folder);
}
