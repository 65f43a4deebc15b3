#include "qt_file_dialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QPrintDialog>

namespace {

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
    QFileDialog dialog(parent_, request.title);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(!saving && request.mustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !(saving && request.confirmOverwrite));
    dialog.setDirectory(request.initDir.isEmpty() ? QDir::currentPath() : request.initDir);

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
    return chosen.isEmpty() ? QString() : chosen.first();
}
