#pragma once

#include "editor_fixture.h"

#include "editor/frm_memo.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>

#include <functional>
#include <vector>

// The text boxes of the editor windows that take pastes, each brought up as the user
// brings it up: the edit view, the read view, the variable panel and the simple
// editor's text, with a program file open.
class PasteFixture : public EditorFixture {
protected:
    struct Box {
        const char *name;
        std::function<QPlainTextEdit &()> shown;
    };

    std::vector<Box> boxes(Frm編集 &window)
    {
        return {
            {"the edit view", [&]() -> QPlainTextEdit & { return *window.RichTextBox2; }},
            {"the read view", [&]() -> QPlainTextEdit & { return *window.RichTextBox1; }},
            {"the variable panel",
             [&]() -> QPlainTextEdit & {
                 key(window.RichTextBox2, Qt::Key_E, Qt::ControlModifier);
                 return *window.Text1;
             }},
            {"the simple editor",
             [this]() -> QPlainTextEdit & {
                 frmMemo &memo = forms->get<frmMemo>();
                 memo.fill(QStringLiteral("O0009\r\nG0X1.\r\nM30"));
                 memo.setCaption(home.filePath(QStringLiteral("O0009.rv4")));
                 memo.Show();
                 settle();
                 return *memo.RichTextBox1;
             }},
        };
    }

    // `source` on the clipboard, then Ctrl+V in the box, clicked into first.
    void paste(QPlainTextEdit &box, QMimeData *source)
    {
        QTest::mouseClick(box.viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        settle();
        QApplication::clipboard()->setMimeData(source);
        key(&box, Qt::Key_V, Qt::ControlModifier);
    }

    static QMimeData *textSource(const QString &text)
    {
        auto *source = new QMimeData;
        source->setText(text);
        return source;
    }
};
