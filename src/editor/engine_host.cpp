/*
 * Gives the drawing engine its access to the window: the edit text, the screen size in twips, the
 * prompts, simulated keystrokes and the showing or hiding of controls. Keystrokes are only queued,
 * and they arrive once the event loop runs, for instance through doEvents.
 */
#include "frm_edit.h"

#include "platform/forms.h"
#include "platform/key_mapping.h"
#include "platform/key_codes.h"
#include "platform/program_fetch.h"
#include "platform/rich_text_box.h"
#include "platform/twips.h"

#include <QApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTimer>

QString Frm編集::editText() const { return RichTextBox2->Text(); }

double Frm編集::screenWidth() const { return twips::fromPixels(screen()->size().width()); }
double Frm編集::screenHeight() const { return twips::fromPixels(screen()->size().height()); }

Prompts &Frm編集::prompts() { return forms().prompts(); }

void Frm編集::sendKeys(const QString &keystrokes)
{
    // Each keystroke goes to whatever has the keyboard when it is delivered: the
    // window, or a box that the run has opened since.
    for (qsizetype start = 0; start < keystrokes.size();) {
        // Each keystroke runs up to and including its closing brace: in "{A}{B}" the first pass
        // takes positions 0 to 2 and the next starts at 3. Text after the last brace is dropped.
        const qsizetype end = keystrokes.indexOf(u'}', start);
        if (end < 0)
            break;
        const int key = qtKeyOf(keystrokeCode(keystrokes.mid(start, end - start + 1)));
        start = end + 1;
        if (key == 0)
            continue;
        // The target is chosen when the timer fires, not here, so a box opened in the meantime
        // gets the key; a modal box goes before the focused widget.
        QTimer::singleShot(0, client(), [this, key] {
            QWidget *target = QApplication::activeModalWidget();
            if (!target)
                target = QApplication::focusWidget();
            if (!target)
                target = this;
            // The event queue owns posted events and deletes them, so they must come from new and
            // not be deleted here.
            QApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier));
            QApplication::postEvent(target, new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier));
        });
    }
}

void Frm編集::hideControls()
{
    for (QWidget *control : client()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        control->hide();
    for (QAction *item : findChild<QMenuBar *>()->actions())
        item->setVisible(false);
}

void Frm編集::showControls()
{
    // Visibility is worked out from the captions, not restored from before hideControls: a page
    // button without a caption stays hidden.
    for (CommandButton *button : Command1)
        button->setVisible(!button->Caption().isEmpty());
    for (QWidget *control : {static_cast<QWidget *>(Label3), static_cast<QWidget *>(Label2),
                             static_cast<QWidget *>(Label1)})
        control->setVisible(!static_cast<Label *>(control)->Caption().isEmpty());
    for (QWidget *control : {static_cast<QWidget *>(RichTextBox1), static_cast<QWidget *>(RichTextBox2),
                             static_cast<QWidget *>(Text1), static_cast<QWidget *>(Text2)})
        control->show();
    for (QAction *item : findChild<QMenuBar *>()->actions())
        item->setVisible(!item->text().isEmpty());
}

void Frm編集::focusEditView() { RichTextBox2->setFocus(); }
void Frm編集::focusWindow() { client()->setFocus(); }

// Handlers, and keys queued by sendKeys, can run before this returns, so callers must expect
// changed window state.
void Frm編集::doEvents() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

void Frm編集::fetchProgram(const QString &name)
{
    const QString folder = fname.isEmpty() ? QString() : QFileInfo(fname).absolutePath();
    fetchCalledProgram(prompts(), folder, name, true);
}
