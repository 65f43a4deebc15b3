/*
 * Carries out the numbered commands on the program buffer. fileload classifies the number, lets
 * the user keep a modified edit text, prepares the buffer and p, and hands over to runOperation;
 * the end steps then record p as lastp. Reading a file fills the buffer first, and the window's
 * views, messages and page texts follow from the result.
 */
#include "frm_edit.h"

#include "buffer_command.h"
#include "buffer_reading.h"
#include "page_texts.h"
#include "program_list.h"

#include "platform/windows/forms.h"
#include "platform/windows/rich_text_box.h"

// The page buttons as the program buffer sees them: the window's own buttons.
class Frm編集::PageButtons : public PageButtonSink {
public:
    explicit PageButtons(Frm編集 &window) : window_(window) {}
    QString caption(int i) const override { return window_.Command1[i]->Caption(); }
    void setCaption(int i, const QString &text) override { window_.Command1[i]->setCaption(text); }
    void setVisible(int i, bool visible) override { window_.Command1[i]->setVisible(visible); }
    // isHidden tells the button's own state; isVisible would also be false while the window itself
    // is not on screen.
    bool shown(int i) const override { return !window_.Command1[i]->isHidden(); }

private:
    Frm編集 &window_;
};

void Frm編集::fileload(std::int16_t MYP)
{
    // Classified before anything below can reset fileloaded, because the meaning of the number
    // depends on it.
    const BufferCommand command = classifyCommand(MYP, buffer_.fileloaded == 1);
    // A modified edit text that the user has neither saved nor given up stays, and
    // the list stays on its program.
    if (replacesEditText(command) && richtext2henkou == 3 && !mysave()) {
        p = buffer_.lastp;
        return;
    }
    if (fname.isEmpty())
        return;
    if (command.clearsArrays)
        buffer_.clearArrays();
    // Kept because p is overwritten next: with p at 3, a macro fetch works with pEntry and leaves
    // p at 3 again.
    const std::int16_t savedp = p;
    p = command.pEntry;
    if (command.unloads)
        buffer_.fileloaded = 0;
    if (command.marks != BufferCommand::Marks::Keep)
        buffer_.progmark.fill(command.marks == BufferCommand::Marks::MarkAll ? -1 : 0);
    runOperation(command);
    if (command.operation == BufferCommand::Operation::MacroFetch)
        p = savedp;
    // Leaving here keeps the old lastp, the entry that a later command returns to when the user
    // declines to give up the edit text.
    if (!command.endSteps)
        return;
    if (command.restoresP)
        p = savedp;
    buffer_.lastp = p;
}

// A selection while the list is only being opened redraws the list and leaves
// the edit view as it is.
bool Frm編集::replacesEditText(const BufferCommand &command) const
{
    return command.offersSave && !(command.operation == BufferCommand::Operation::Select && flglock == 1);
}

void Frm編集::runOperation(const BufferCommand &command)
{
    using Op = BufferCommand::Operation;
    switch (command.operation) {
    case Op::JoinIndicator:
        joinIndicator();
        break;
    case Op::ReadViewCheck:
        readViewCheck();
        p = buffer_.lastp;
        break;
    case Op::JoinSave:
        p = 1;
        keepFreeText();
        joinSaveText_ = programList::joinSaveLines(buffer_, pend);
        break;
    case Op::ReadFile:
        readFile();
        break;
    case Op::Empty:
        emptyWindowBuffer();
        break;
    case Op::Select:
        p = std::int16_t(command.argument);
        selectProgram(std::int16_t(command.argument), command.marktoggle);
        break;
    case Op::ShowPage:
        showPage(command.argument);
        break;
    case Op::MacroFetch:
        // The called program comes through fetchProgram.
        break;
    }
}

void Frm編集::readFile()
{
    PageButtons buttons(*this);
    読出し画面保存->setEnabled(false);
    // Stamped before the reading, so the stamp cannot describe a later state of the file than the
    // text that was read.
    fileAsRead_ = fileStamp(fname);
    const BufferReading reading = readProgramFile(buffer_, buttons, fname);
    clearList();
    asProgram([&] {
        RichTextBox1->setText(reading.readView);
        RichTextBox1->setSelStart(0);
        RichTextBox1->setSelLength(int(reading.readView.size()));
        RichTextBox1->setSelColor(colours::red);
        // The selection is collapsed before black is set; otherwise the header just coloured red
        // would turn black.
        RichTextBox1->setSelLength(0);
        RichTextBox1->setSelColor(colours::black);
    });
    // A search walk over the read view holds positions in the old text; the changed count shows
    // that they no longer apply.
    ++readViewFills_;
    readViewTyped_ = false;
    for (const QString &message : reading.messages)
        readingMessage(message);
    pend = reading.pend;
    p = reading.p;
    // Only a refused file is forgotten. After Unreadable or NoProgramLine fname stays, so later
    // commands still pass the check for an empty name.
    if (reading.outcome == BufferReading::Outcome::Refused)
        forgetFile();
    if (reading.programFound())
        buildPageTexts(buffer_, buttons, pend);
}

void Frm編集::readingMessage(const QString &text)
{
    if (activating_) {
        if (shownThisActivation_.contains(text))
            return;
        // Noted before the box opens, so a reading that runs while it is open does not show the
        // same text again.
        shownThisActivation_.append(text);
    }
    prompts().msgBox(text);
}

void Frm編集::emptyWindowBuffer()
{
    PageButtons buttons(*this);
    emptyBuffer(buffer_, buttons);
    Label2->setBackColor(colours::buttonFace);
    clearList();
    asProgram([&] { RichTextBox2->setText(QStringLiteral(" ")); });
    freeEntryShown_ = false;
    Label1->setCaption(QString());
}
