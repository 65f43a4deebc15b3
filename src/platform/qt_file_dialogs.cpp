#include "qt_file_dialogs.h"

#include "runtime/held_folder.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrintDialog>

namespace {

// Qt's dialog that, when asked to, takes a name that names no file only after the
// user agreed to make the file, as it asks before replacing one.
class CreatingDialog : public QFileDialog {
public:
    CreatingDialog(QWidget *parent, const QString &title, bool confirmCreate)
        : QFileDialog(parent, title), confirmCreate_(confirmCreate)
    {
    }

protected:
    void accept() override
    {
        if (!confirmCreate_ || createAgreed())
            QFileDialog::accept();
    }

private:
    // A folder opens and an existing file is Qt's own to ask about.
    bool createAgreed()
    {
        const QStringList chosen = selectedFiles();
        if (chosen.isEmpty())
            return true;
        const QFileInfo file(chosen.first());
        if (file.exists())
            return true;
        const QString question = QStringLiteral("%1 は存在しません。\n作成しますか?").arg(file.fileName());
        return QMessageBox::question(this, windowTitle(), question, QMessageBox::Yes | QMessageBox::No,
                                     QMessageBox::Yes) == QMessageBox::Yes;
    }

    bool confirmCreate_;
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

std::optional<QString> QtFileDialogs::show(const FileDialogRequest &request, bool saving)
{
    // An empty title leaves Qt's own ("Open", "Save As").
    CreatingDialog dialog(parent_, request.title, saving && request.confirmCreate);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(!saving && request.mustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !(saving && request.confirmOverwrite));
    // Qt reaches files by their text: a folder named by bytes is held open by them.
    const QString folder = request.initDir.isEmpty() ? QDir::currentPath() : request.initDir;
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
