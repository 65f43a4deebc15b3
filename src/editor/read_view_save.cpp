#include "frm_edit.h"
#include "program_text_file.h"
#include "read_view_copy.h"
#include "save_dialog.h"
#include "save_names.h"

#include "platform/forms.h"
#include "platform/rich_text_box.h"

namespace {

// The caption while the copy is saved: the path between two rows of stars.
QString savingCaption(const QString &path)
{
    return QString(32, u'*') + QStringLiteral("読出し画面ﾌｧｲﾙ ") + path + QStringLiteral("保存中") + QString(55, u'*');
}

}

void Frm編集::読出し画面保存_Click()
{
    const PathParts parts = splitPath(yomidasi_fname);
    const CopyName copy = readViewCopyName(parts.name);
    if (prompts().inputBox(QStringLiteral("原本が変更されています\n編集元ファイルの変更された原本を保存しますか"),
                           QStringLiteral("変更原本保存"), QStringLiteral("y")) != QStringLiteral("y"))
        return;
    const auto path = chooseSavePath(forms().dialogs(), parts.folder, copy.name, copyFilters(copy.extension));
    if (!path)
        return;
    const QRect geometry = this->geometry();
    const Qt::WindowStates state = windowState();
    setTwipsSize(Width(), 150);
    setWindowState(Qt::WindowNoState);
    setCaption(savingCaption(*path));
    prompts().msgBox(QStringLiteral("何かキーを押してください"));
    if (writeReadViewCopy(*path)) {
        yomidasi_fname = *path;
        fname = *path;
        RichTextBox1->Tag = QStringLiteral("0");
        readFileAfresh();
        Command1_Click(0);
        Form_MouseDown(0, 0, 5290, 560);
    }
    captionFollowsFile();
    setGeometry(geometry);
    setWindowState(state);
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
