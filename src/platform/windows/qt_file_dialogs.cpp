#include "qt_file_dialogs.h"
#include "platform/printing/qt_print_progress.h"
#include "qt_prompts.h"
#include "file_dialog_columns.h"

#include "platform/files/held_folder.h"

#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QMessageBox>
#include <QPrintDialog>

namespace {

// Qt's dialog that asks its save questions itself (saveQuestion), so that they
// reach the prompt log as every other box does. It comes up wide enough for its
// columns, and widens them again once its folder is listed.
class SavingDialog : public QFileDialog {
public:
    SavingDialog(QWidget *parent, const FileDialogRequest &request, bool saving)
        : QFileDialog(parent, request.title), request_(request), saving_(saving)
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
        if (!saving_ || chosen.isEmpty() || QFileInfo(chosen.first()).isDir())
            return true;
        const auto question = saveQuestion(request_, chosen.first());
        return !question || asked(*question);
    }

    // Yes or No on the question about the file, titled as the dialog.
    bool asked(const SaveQuestion &question)
    {
        logPrompt(QStringLiteral("msgbox"), question.text);
        QMessageBox box(messageIcon(question.style), windowTitle(), question.text, QMessageBox::Yes | QMessageBox::No,
                        this);
        box.setDefaultButton(messageButton(msg::defaultAnswer(question.style)));
        return box.exec() == QMessageBox::Yes;
    }

    const FileDialogRequest &request_;
    bool saving_;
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

// Keeps the widgets it watches hidden, however often they are shown.
class KeptHidden : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::ShowToParent)
            static_cast<QWidget *>(watched)->hide();
        return false;
    }
};

// Qt's print dialog offers, for a print system's queue, a box of pages to list
// ("3,5-7") that only Qt's own printing hands on, and in English; it shows it again
// whenever a queue is chosen. The program chooses its pages from the page range.
void hidePageList(QPrintDialog &dialog)
{
    auto *keeper = new KeptHidden(&dialog);
    for (const char *name : {"pagesRadioButton", "pagesLineEdit"})
        if (auto *widget = dialog.findChild<QWidget *>(QLatin1String(name))) {
            widget->hide();
            widget->installEventFilter(keeper);
        }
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

bool QtFileDialogs::setUpPrinter(QPrinter &printer, int pageCount)
{
    QPrintDialog dialog(&printer, parent_);
    dialog.setMinMax(1, pageCount);
    hidePageList(dialog);
    return dialog.exec() == QDialog::Accepted;
}

std::unique_ptr<PrintProgress> QtFileDialogs::printProgress()
{
    return std::make_unique<QtPrintProgress>(parent_);
}

std::optional<QString> QtFileDialogs::show(const FileDialogRequest &request, bool saving)
{
    // An empty title leaves Qt's own ("Open", "Save As").
    SavingDialog dialog(parent_, request, saving);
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
