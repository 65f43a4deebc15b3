#include "frm_edit.h"
#include "program_text_file.h"
#include "read_view_copy.h"
#include "save_dialog.h"
#include "save_names.h"

#include "platform/windows/forms.h"
#include "platform/windows/rich_text_box.h"

namespace {

// The caption while the copy is saved: the path between two rows of stars.
QString savingCaption(const QString &path)
{
    return QString(32, u'*') + QStringLiteral("読出し画面ﾌｧｲﾙ ") + path + QStringLiteral("保存中") + QString(55, u'*');
}

}

// Without a file read there is no read view to save: the command, its key
// included, does nothing.
void Frm編集::読出し画面保存_Click()
{
    if (buffer_.fileloaded != 1)
        return;
    if (prompts().inputBox(QStringLiteral("原本が変更されています\n編集元ファイルの変更された原本を保存しますか"),
                           QStringLiteral("変更原本保存"), QStringLiteral("y")) != QStringLiteral("y"))
        return;
    saveReadViewCopy();
}

// Saves the read view as a copy of the file, named in the save dialog, and then
// works on the copy. False when nothing was written, or when the user keeps a
// modified edit text at the one question before the copy is read: then the
// current file stays, and the read view counts as saved.
bool Frm編集::saveReadViewCopy()
{
    const PathParts parts = splitPath(yomidasi_fname);
    const CopyName copy = readViewCopyName(parts.name);
    const auto path = chooseSavePath(forms().dialogs(), parts.folder, copy.name, copyFilters(copy.extension),
                                     fileAsRead_);
    if (!path)
        return false;
    const QRect geometry = this->geometry();
    const Qt::WindowStates state = windowState();
    setTwipsSize(Width(), 150);
    setWindowState(Qt::WindowNoState);
    setCaption(savingCaption(*path));
    prompts().msgBox(QStringLiteral("何かキーを押してください"));
    const bool written = writeReadViewCopy(*path);
    bool read = false;
    if (written) {
        if (fileAsRead_ && namesStampedFile(*fileAsRead_, *path))
            fileAsRead_ = fileStamp(*path);
        yomidasi_fname = *path;
        RichTextBox1->Tag = QStringLiteral("0");
        read = mysave();
        if (read)
            readCopy();
        else
            keepReadViewAsSaved();
    }
    captionFollowsFile();
    setGeometry(geometry);
    setWindowState(state);
    return read;
}

void Frm編集::readCopy()
{
    fname = yomidasi_fname;
    readFileAfresh();
    Command1_Click(0);
    Form_MouseDown(0, 0, 5290, 560);
}

// Before a reading or a close replaces a read view that the user has changed: Yes
// saves it as 読出し画面保存 does, No lets the change go, Cancel (where the command
// can be given up) keeps it. True when the command may go on; where it cannot be
// given up, the question comes again until the change is saved or let go.
bool Frm編集::offerReadViewSave(bool cancellable)
{
    while (readViewChanged()) {
        const msg::Answer answer =
            prompts().msgBox(QStringLiteral("読出し画面のテキストの保存をしますか?"),
                             cancellable ? msg::YesNoCancel : msg::YesNo, QStringLiteral("変更原本保存"));
        if (answer == msg::No) {
            dropReadViewChanges();
            return true;
        }
        if (answer == msg::Yes && saveReadViewCopy())
            return true;
        if (cancellable)
            return false;
    }
    return true;
}

bool Frm編集::readViewChanged() const
{
    return readViewTyped_ || RichTextBox1->Tag.get() == QStringLiteral("1");
}

// Writes the read view's text without the separators it put between programs.
bool Frm編集::writeReadViewCopy(const QString &path)
{
    const QStringList lines = RichTextBox1->Text().split(QStringLiteral("\r\n"));
    std::vector<bool> placed(std::size_t(lines.size()));
    for (qsizetype i = 0; i < lines.size(); ++i)
        placed[std::size_t(i)] = RichTextBox1->lineMarked(int(i));
    return saveProgramText(prompts(), path, readViewCopyLines(lines, placed));
}
