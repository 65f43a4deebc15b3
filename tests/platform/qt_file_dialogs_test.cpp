/*
 * Runs the Qt file dialogs for real and checks what they show, ask and give back. A fixture test
 * sets a handler with whenShown and then calls open or save; that call returns only when the
 * dialog is closed, so the handler has to be in place first and has to accept or reject. The
 * result is the chosen path, or nullopt after a cancel. SetUp fills a new temporary folder for
 * each fixture test, and the tests that set environment variables or the current folder put them
 * back themselves. The last test needs no dialog and checks only the filter texts.
 */
#include "byte_names.h"
#include "modal_driver.h"
#include "platform/windows/qt_file_dialogs.h"
#include "qstring_printer.h"
#include "platform/files/file_names.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// The filters of the file screen's open dialog for the machine code rv4.
const QString openFilterText = QStringLiteral("rv4ファイル (*.rv4)|*.rv4|すべてのファイル 　(*.*)|*.*|"
                                              "ＮＣ　ファイル (*.NC)|*.NC|テキスト ファイル (*.txt)|*.txt|");

// A folder of program files in both letter cases, one without an extension, and a
// subfolder.
class FileDialog : public ModalDriver {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        // Ignoring letter case, two names fit *.rv4, two *.txt and one *.nc, and O5678 fits only
        // the filter for all files. With the subfolder added, the tests wait for 3, 3, 2 and 7
        // entries, so a name added here changes those counts.
        for (const char *name : {"O1234.rv4", "X.RV4", "O5678", "memo.txt", "NOTE.TXT", "P1.nc"}) {
            QFile f(path(QString::fromLatin1(name)));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("O1\r\n");
        }
        ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("sub")));
    }

    QString path(const QString &name) const { return QDir(folder.path()).filePath(name); }

    // The request that the open and the save tests both start from. What is not set here, such as
    // filterIndex, mustExist or confirmCreate, keeps its default until a test changes it.
    FileDialogRequest openRequest(const QString &fileName) const
    {
        FileDialogRequest r;
        r.title = QStringLiteral("編集ファイル選択");
        r.initDir = folder.path();
        r.fileName = fileName;
        // Labels and patterns take turns between the bars, and the bar at the end adds no empty
        // filter: four come out.
        r.filters = filtersFromText(openFilterText);
        return r;
    }

    // The names the dialog lists once its folder has been read, sorted.
    static QStringList listed(QFileDialog *dialog, qsizetype count)
    {
        // The views and the name box are found by the object names Qt gives them in its own
        // dialog; a native dialog of the platform would not have them.
        auto *view = dialog->findChild<QListView *>(QStringLiteral("listView"));
        const auto names = [view] {
            QStringList n;
            // Rows are counted below the view's root index, because the model holds the file
            // system's tree and only that index stands for the dialog's folder.
            for (int r = 0; r < view->model()->rowCount(view->rootIndex()); ++r)
                n.append(view->model()->index(r, 0, view->rootIndex()).data().toString());
            // The sort goes by character code, so capitals come first: NOTE.TXT stands before
            // memo.txt in the expected lists.
            n.sort();
            return n;
        };
        (void)QTest::qWaitFor([&] { return names().size() == count; }, generousWaitMs);
        QTest::qWait(50); // nothing more comes
        // The names are read again after the pause, so a row that came late shows up in the
        // caller's comparison. If the count was never reached, the caller gets what is there and
        // its comparison fails.
        return names();
    }

    // What the dialog's Open or Save button does (QFileDialog's own accept is
    // protected).
    static void accept(QFileDialog *dialog) { static_cast<QDialog *>(dialog)->accept(); }

    static QLineEdit *nameBox(QFileDialog *dialog)
    {
        return dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    }

    QTemporaryDir folder;
    QtFileDialogs dialogs;
};

TEST_F(FileDialog, OpensInTheRequestsFolderWithItsTitleNameAndFilter)
{
    whenShown<QFileDialog>([&](QFileDialog *dialog) {
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("編集ファイル選択"));
        EXPECT_EQ(dialog->directory().absolutePath(), QDir(folder.path()).absolutePath());
        EXPECT_EQ(nameBox(dialog)->text(), QStringLiteral("O1234.rv4"));
        // The pattern *.* turns into *, since Qt's wildcard would otherwise ask for a dot in the
        // name and leave out O5678. The wide blanks in the labels become single simple ones.
        EXPECT_EQ(dialog->nameFilters(),
                  QStringList({QStringLiteral("rv4ファイル (*.rv4)"), QStringLiteral("すべてのファイル (*)"),
                               QStringLiteral("ＮＣ ファイル (*.NC)"), QStringLiteral("テキスト ファイル (*.txt)")}));
        EXPECT_EQ(dialog->selectedNameFilter(), QStringLiteral("rv4ファイル (*.rv4)"));
        EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptOpen);
        EXPECT_EQ(dialog->fileMode(), QFileDialog::ExistingFile);
        EXPECT_TRUE(dialog->testOption(QFileDialog::DontUseNativeDialog));
        EXPECT_TRUE(dialog->isModal());
        EXPECT_TRUE(dialog->findChildren<QCheckBox *>().isEmpty()) << "a read-only box";
        // "*.rv4" lists X.RV4 too.
        EXPECT_EQ(listed(dialog, 3), QStringList({"O1234.rv4", "X.RV4", "sub"}));
        accept(dialog);
    });
    EXPECT_EQ(dialogs.open(openRequest(QStringLiteral("O1234.rv4"))), path(QStringLiteral("O1234.rv4")));
}

// Each column after the name shows its whole text, heading and rows, and the
// dialog fits its screen.
TEST_F(FileDialog, OpensWideEnoughForItsColumnsOnItsScreen)
{
    QFile big(path(QStringLiteral("O9999.rv4")));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    // 876544 bytes are 856 KiB, which gives the size column a longer text than the four bytes of
    // the other files do.
    big.write(QByteArray(876544, 'G'));
    // Closed before the dialog opens, so that the file has its full size when the folder is read.
    big.close();
    whenShown<QFileDialog>([&](QFileDialog *dialog) {
        auto *view = dialog->findChild<QTreeView *>(QStringLiteral("treeView"));
        ASSERT_TRUE(view);
        (void)listed(dialog, 4);
        // QTreeView makes sizeHintForColumn protected while QAbstractItemView has it public, so
        // the call goes through a reference to the base class.
        const QAbstractItemView &items = *view;
        for (int column = 1; column < view->header()->count(); ++column) {
            EXPECT_GE(view->header()->sectionSize(column), items.sizeHintForColumn(column)) << column;
            EXPECT_GE(view->header()->sectionSize(column), view->header()->sectionSizeHint(column)) << column;
        }
        // The frame geometry counts the title bar and borders too, so a dialog whose contents just
        // fit the screen would still fail here.
        EXPECT_TRUE(dialog->screen()->availableGeometry().contains(dialog->frameGeometry()))
            << dialog->frameGeometry().x() << "," << dialog->frameGeometry().y() << " "
            << dialog->frameGeometry().width() << "x" << dialog->frameGeometry().height() << " on "
            << dialog->screen()->availableGeometry().width() << "x" << dialog->screen()->availableGeometry().height();
        accept(dialog);
    });
    EXPECT_EQ(dialogs.open(openRequest(QStringLiteral("O9999.rv4"))), path(QStringLiteral("O9999.rv4")));
}

TEST_F(FileDialog, AllFilesListsNamesWithoutExtensionAndTheOtherFiltersBothCases)
{
    FileDialogRequest request = openRequest({});
    // filterIndex counts from 1, so 2 is the filter for all files. The calls of nameFilters().at
    // below count from 0: at(2) is the third filter and at(3) the fourth.
    request.filterIndex = 2;
    whenShown<QFileDialog>([&](QFileDialog *dialog) {
        EXPECT_EQ(dialog->selectedNameFilter(), QStringLiteral("すべてのファイル (*)"));
        EXPECT_EQ(nameBox(dialog)->text(), QString());
        EXPECT_EQ(listed(dialog, 7),
                  QStringList({"NOTE.TXT", "O1234.rv4", "O5678", "P1.nc", "X.RV4", "memo.txt", "sub"}));
        dialog->selectNameFilter(dialog->nameFilters().at(2));
        // The pattern *.NC finds P1.nc because letter case is ignored, and the subfolder stays
        // because a name filter leaves out only files.
        EXPECT_EQ(listed(dialog, 2), QStringList({"P1.nc", "sub"}));
        dialog->selectNameFilter(dialog->nameFilters().at(3));
        EXPECT_EQ(listed(dialog, 3), QStringList({"NOTE.TXT", "memo.txt", "sub"}));
        // The text filter is still selected and does not list O5678, yet the typed name is taken
        // as it is, with no extension added.
        nameBox(dialog)->setText(QStringLiteral("O5678"));
        accept(dialog);
    });
    EXPECT_EQ(dialogs.open(request), path(QStringLiteral("O5678")));
}

TEST_F(FileDialog, AFilterIndexOutsideTheListSelectsTheFirst)
{
    // With four filters counted from 1, 0 lies just before the list and 5 just past it.
    for (const int index : {0, 5}) {
        FileDialogRequest request = openRequest({});
        request.filterIndex = index;
        whenShown<QFileDialog>([&](QFileDialog *dialog) {
            EXPECT_EQ(dialog->selectedNameFilter(), QStringLiteral("rv4ファイル (*.rv4)")) << index;
            dialog->reject();
        });
        EXPECT_EQ(dialogs.open(request), std::nullopt);
    }
}

TEST_F(FileDialog, AnOpenDialogRefusesAFileThatDoesNotExistAndEscapeCancels)
{
    whenShown<QFileDialog>([&](QFileDialog *dialog) {
        EXPECT_EQ(nameBox(dialog)->text(), QStringLiteral("missing.rv4"));
        // Set inside the outer handler because the warning comes up within the accept call below,
        // which goes on only after the warning is closed.
        whenShown<QMessageBox>([&](QMessageBox *warning) {
            EXPECT_TRUE(warning->text().contains(QStringLiteral("missing.rv4")));
            warning->accept();
        });
        accept(dialog);
        // accept has returned and the dialog is still up, so the missing file was refused and not
        // handed back.
        EXPECT_TRUE(dialog->isVisible());
        // A desktop gives the dialog back its focus when the warning closes; the
        // offscreen platform leaves no window active.
        dialog->activateWindow();
        QTest::keyClick(focusIn(dialog), Qt::Key_Escape);
    });
    EXPECT_EQ(dialogs.open(openRequest(QStringLiteral("missing.rv4"))), std::nullopt);
}

TEST_F(FileDialog, AnOpenDialogThatNeedNotFindTheFileTakesANewName)
{
    FileDialogRequest request = openRequest(QStringLiteral("new.rv4"));
    // This turns the file mode from ExistingFile to AnyFile, and accept then takes the missing
    // name without a warning.
    request.mustExist = false;
    whenShown<QFileDialog>([&](QFileDialog *dialog) {
        EXPECT_EQ(dialog->fileMode(), QFileDialog::AnyFile);
        accept(dialog);
    });
    EXPECT_EQ(dialogs.open(request), path(QStringLiteral("new.rv4")));
}

TEST_F(FileDialog, ASaveDialogTakesANewNameAndAsksBeforeReplacing)
{
    // The blanks check that the name comes back whole, as one file.
    FileDialogRequest request = openRequest(QStringLiteral("O9 A B.rv4"));
    request.title = QStringLiteral("パス取得");
    whenShown<QFileDialog>([&](QFileDialog *dialog) {
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("パス取得"));
        EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
        EXPECT_EQ(dialog->directory().absolutePath(), QDir(folder.path()).absolutePath());
        EXPECT_EQ(nameBox(dialog)->text(), QStringLiteral("O9 A B.rv4"));
        // The file does not exist and confirmCreate is left at its default, so no question is
        // expected and no handler for one is set.
        accept(dialog);
    });
    EXPECT_EQ(dialogs.save(request), path(QStringLiteral("O9 A B.rv4")));

    // SetUp made this file, so the same request now has something to replace and the dialog has to
    // ask.
    request.fileName = QStringLiteral("O1234.rv4");
    whenShown<QFileDialog>([&](QFileDialog *dialog) {
        whenShown<QMessageBox>([&](QMessageBox *question) {
            EXPECT_TRUE(question->text().contains(QStringLiteral("O1234.rv4")));
            question->button(QMessageBox::Yes)->click();
        });
        accept(dialog);
    });
    EXPECT_EQ(dialogs.save(request), path(QStringLiteral("O1234.rv4")));

    // The same existing file without the question: a single accept has to end the dialog.
    request.confirmOverwrite = false;
    whenShown<QFileDialog>([&](QFileDialog *dialog) { accept(dialog); });
    EXPECT_EQ(dialogs.save(request), path(QStringLiteral("O1234.rv4")));
}

// A save that asks before a new file is made: No goes back to the dialog, Yes takes
// the name; an existing file is only asked about as one to replace.
TEST_F(FileDialog, ASaveDialogAsksBeforeANewFileIsMade)
{
    FileDialogRequest request = openRequest(QStringLiteral("O77.rv4"));
    request.title = QStringLiteral("パス取得");
    request.confirmCreate = true;
    whenShown<QFileDialog>([&](QFileDialog *dialog) {
        whenShown<QMessageBox>([&](QMessageBox *question) {
            // The question gives the bare file name without its folder, and its window takes the
            // title of the request.
            EXPECT_EQ(question->text(), QStringLiteral("O77.rv4 は存在しません。\n作成しますか?"));
            EXPECT_EQ(question->windowTitle(), QStringLiteral("パス取得"));
            question->button(QMessageBox::No)->click();
        });
        accept(dialog);
        EXPECT_TRUE(dialog->isVisible());
        // The earlier No is not remembered. The second accept asks again and needs a handler of
        // its own.
        whenShown<QMessageBox>([&](QMessageBox *question) { question->button(QMessageBox::Yes)->click(); });
        accept(dialog);
    });
    EXPECT_EQ(dialogs.save(request), path(QStringLiteral("O77.rv4")));

    request.fileName = QStringLiteral("O1234.rv4");
    whenShown<QFileDialog>([&](QFileDialog *dialog) {
        whenShown<QMessageBox>([&](QMessageBox *question) {
            EXPECT_TRUE(question->text().contains(QStringLiteral("O1234.rv4")));
            // confirmCreate is still on here, so this makes sure that the question shown for an
            // existing file is not the one about making it.
            EXPECT_FALSE(question->text().contains(QStringLiteral("作成")));
            question->button(QMessageBox::Yes)->click();
        });
        accept(dialog);
    });
    EXPECT_EQ(dialogs.save(request), path(QStringLiteral("O1234.rv4")));
}

// A folder named in code page 932 bytes ("フォルダ"), as the file screen keeps it:
// the dialog lists its files, and the file chosen there comes back by the folder's
// bytes, not as a file of the current folder.
TEST_F(FileDialog, ASaveDialogInAFolderNamedByBytesListsItAndGivesBackItsPath)
{
    // No valid UTF-8 text begins with the byte 0x83, so the folder and its file are made through
    // helpers that take the raw bytes instead of a QString.
    const QByteArray folderName = "\x83\x74\x83\x48\x83\x8b\x83\x5f";
    ASSERT_TRUE(makeByteFolder(folder.path(), folderName));
    ASSERT_TRUE(writeByteNamed(folder.path(), folderName + "/OLD.rv4", "G0\r\n", QDateTime::currentDateTime()));
    // The text form of the folder name goes into the request, and the path that comes back is
    // expected to begin with this same text.
    const QString shown = folder.path() + u'/' + fileNameText(folderName);
    FileDialogRequest request = openRequest(QStringLiteral("O18050309.rv4"));
    request.initDir = shown;
    whenShown<QFileDialog>([&](QFileDialog *dialog) {
        // One name, and none of the six files from the folder above, shows that the dialog really
        // reads the folder named by bytes.
        EXPECT_EQ(listed(dialog, 1), QStringList{QStringLiteral("OLD.rv4")});
        nameBox(dialog)->setText(QStringLiteral("OLD.rv4"));
        whenShown<QMessageBox>([&](QMessageBox *question) {
            // The folder above has no OLD.rv4, so a question about replacing it means the file was
            // looked up inside the folder named by bytes.
            EXPECT_TRUE(question->text().startsWith(QStringLiteral("OLD.rv4 は既に存在します。"))) << question->text().toStdString();
            question->button(QMessageBox::Yes)->click();
        });
        accept(dialog);
    });
    EXPECT_EQ(dialogs.save(request), shown + QStringLiteral("/OLD.rv4"));
    std::error_code removed;
    // The folder is removed by its bytes, and a failed removal is reported in the error code
    // instead of being thrown. The code is not checked, so it does not decide the test.
    std::filesystem::remove_all(bytePath(folder.path(), folderName).toStdString(), removed);
}

// A folder that is missing (a machine folder nothing made), an empty one and a
// relative one (though the working folder holds it) all start the dialog in the program folder, never in the folder the
// program was started from.
TEST_F(FileDialog, AMissingFolderStartsInTheProgramFolder)
{
    QTemporaryDir working;
    ASSERT_TRUE(working.isValid());
    // Both the working folder and the program folder hold a "sub". Resolving the relative name
    // against either one would find a real folder, but the dialog has to start in the program
    // folder itself.
    ASSERT_TRUE(QDir(working.path()).mkdir(QStringLiteral("sub")));
    const QString startedIn = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(working.path()));
    // Makes the fixture's folder the program folder for the six dialogs below, three folders each
    // for saving and for opening.
    qputenv("VEXONC_HOME", folder.path().toLocal8Bit());
    for (const QString &missing : {path(QStringLiteral("rv4")), QString(), QStringLiteral("sub")}) {
        for (const bool saving : {true, false}) {
            FileDialogRequest request = openRequest(QStringLiteral("O1.rv4"));
            request.initDir = missing;
            whenShown<QFileDialog>([&](QFileDialog *dialog) {
                EXPECT_EQ(dialog->directory().absolutePath(), QDir(folder.path()).absolutePath())
                    << missing.toStdString() << saving;
                dialog->reject();
            });
            EXPECT_EQ(saving ? dialogs.save(request) : dialogs.open(request), std::nullopt);
        }
    }
    // The variable and the current folder would carry over into later tests. The current folder is
    // also left before working is deleted at the end of the test.
    qunsetenv("VEXONC_HOME");
    ASSERT_TRUE(QDir::setCurrent(startedIn));
}

// The dialog's own questions reach the prompt log as message boxes, each before it
// is shown; the question before a replacement offers No first.
TEST_F(FileDialog, TheSaveQuestionsAreWrittenToThePromptLog)
{
    const QString log = path(QStringLiteral("prompts.log"));
    qputenv("VEXONC_PROMPT_LOG", log.toLocal8Bit());
    FileDialogRequest request = openRequest(QStringLiteral("O77.rv4"));
    request.title = QStringLiteral("パス取得");
    request.confirmCreate = true;
    whenShown<QFileDialog>([&](QFileDialog *dialog) {
        whenShown<QMessageBox>([&](QMessageBox *question) {
            // SetUp makes no such file, so finding it while the question is still up shows that
            // the log does not wait for the answer.
            EXPECT_TRUE(QFile::exists(log));
            question->button(QMessageBox::Yes)->click();
        });
        accept(dialog);
    });
    EXPECT_EQ(dialogs.save(request), path(QStringLiteral("O77.rv4")));

    request.fileName = QStringLiteral("O1234.rv4");
    whenShown<QFileDialog>([&](QFileDialog *dialog) {
        whenShown<QMessageBox>([&](QMessageBox *question) {
            EXPECT_EQ(question->windowTitle(), QStringLiteral("パス取得"));
            // defaultButton gives a QPushButton and button a QAbstractButton; the cast makes both
            // sides of the comparison the same pointer type.
            EXPECT_EQ(static_cast<QAbstractButton *>(question->defaultButton()), question->button(QMessageBox::No));
            question->button(QMessageBox::No)->click();
        });
        accept(dialog);
        EXPECT_TRUE(dialog->isVisible());
        // No has only closed the question, so the dialog has to be ended here; the save then gives
        // nullopt.
        dialog->reject();
    });
    EXPECT_EQ(dialogs.save(request), std::nullopt);
    qunsetenv("VEXONC_PROMPT_LOG");

    QFile written(log);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // The line break inside a question is logged as a backslash and an n, so each question takes
    // one line of the log and two questions give two lines.
    EXPECT_EQ(QString::fromUtf8(written.readAll()),
              QStringLiteral("msgbox O77.rv4 は存在しません。\\n作成しますか?\n"
                             "msgbox O1234.rv4 は既に存在します。\\n置き換えますか?\n"));
}

// The file the editor read, rewritten since: the dialog asks the question that says
// so in place of the usual one, No first; No leaves the dialog open, Yes takes it.
TEST_F(FileDialog, TheFileReadAndChangedSinceIsNamedSoBeforeItIsReplaced)
{
    const QString log = path(QStringLiteral("prompts.log"));
    qputenv("VEXONC_PROMPT_LOG", log.toLocal8Bit());
    FileDialogRequest request = openRequest(QStringLiteral("O1234.rv4"));
    request.title = QStringLiteral("パス取得");
    // The stamp has to be taken before the file is written again below; taken later, it would
    // describe the changed file and there would be no difference to find.
    request.readFile = fileStamp(path(QStringLiteral("O1234.rv4")));
    ASSERT_TRUE(request.readFile);
    QFile rewritten(path(QStringLiteral("O1234.rv4")));
    // Appending takes the file from 4 to 9 bytes, so it differs in size and not only in its time,
    // which may be too coarse to show two writes in quick succession.
    ASSERT_TRUE(rewritten.open(QIODevice::WriteOnly | QIODevice::Append));
    rewritten.write("M30\r\n");
    rewritten.close();
    const QString changed = QStringLiteral("O1234.rv4 は読み込んだ後に変更されています 置き換えますか?");
    whenShown<QFileDialog>([&](QFileDialog *dialog) {
        whenShown<QMessageBox>([&](QMessageBox *question) {
            EXPECT_EQ(question->text(), changed);
            EXPECT_EQ(question->windowTitle(), QStringLiteral("パス取得"));
            EXPECT_EQ(question->icon(), QMessageBox::Warning);
            EXPECT_EQ(static_cast<QAbstractButton *>(question->defaultButton()), question->button(QMessageBox::No));
            question->button(QMessageBox::No)->click();
        });
        accept(dialog);
        EXPECT_TRUE(dialog->isVisible());
        // Asked a second time, because No did not settle the matter for the next accept.
        whenShown<QMessageBox>([&](QMessageBox *question) { question->button(QMessageBox::Yes)->click(); });
        accept(dialog);
    });
    EXPECT_EQ(dialogs.save(request), path(QStringLiteral("O1234.rv4")));
    qunsetenv("VEXONC_PROMPT_LOG");

    QFile written(log);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // arg fills both places of %1, one line for each time the question was asked. The text has no
    // line break or backslash, so it is logged unchanged.
    EXPECT_EQ(QString::fromUtf8(written.readAll()), QStringLiteral("msgbox %1\nmsgbox %1\n").arg(changed));
}

TEST(QtNameFilters, KeepTheUsersLabelsWithSimpleBlanksAndListEveryFileForStarDotStar)
{
    // Qt reads the patterns from the brackets at the end of a label. A label that already ends in
    // its pattern is kept, *.* becomes *, and one without brackets gets them with blanks for the
    // semicolons. In the last case *.NC and *.nc differ in letter case, so the pattern is added
    // after the label's own brackets.
    const QList<FileFilter> filters = {
        {QStringLiteral("rv4ファイル (*.rv4)"), QStringLiteral("*.rv4")},
        {QStringLiteral("すべてのファイル 　(*.*)"), QStringLiteral("*.*")},
        {QStringLiteral("プログラム"), QStringLiteral("*.nc;*.txt")},
        {QStringLiteral("NC (*.NC)"), QStringLiteral("*.nc")},
    };
    EXPECT_EQ(qtNameFilters(filters),
              QStringList({QStringLiteral("rv4ファイル (*.rv4)"), QStringLiteral("すべてのファイル (*)"),
                           QStringLiteral("プログラム (*.nc *.txt)"), QStringLiteral("NC (*.NC) (*.nc)")}));
}

}
