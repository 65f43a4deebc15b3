#include "frm_edit.h"

#include "buffer_command.h"
#include "buffer_reading.h"

#include "platform/forms.h"
#include "platform/rich_text_box.h"

// The page buttons as the program buffer sees them: the window's own buttons.
class Frm編集::PageButtons : public PageButtonSink {
public:
    explicit PageButtons(Frm編集 &window) : window_(window) {}
    QString caption(int i) const override { return window_.Command1[i]->Caption(); }
    void setCaption(int i, const QString &text) override { window_.Command1[i]->setCaption(text); }
    void setVisible(int i, bool visible) override { window_.Command1[i]->setVisible(visible); }

private:
    Frm編集 &window_;
};

void Frm編集::fileload(std::int16_t MYP)
{
    const BufferCommand command = classifyCommand(MYP, buffer_.fileloaded == 1);
    if (command.offersSave && richtext2henkou == 3)
        mysave();
    if (fname.isEmpty())
        return;
    if (command.clearsArrays)
        buffer_.clearArrays();
    const std::int16_t savedp = p;
    p = command.pEntry;
    if (command.unloads)
        buffer_.fileloaded = 0;
    if (command.marks != BufferCommand::Marks::Keep)
        buffer_.progmark.fill(command.marks == BufferCommand::Marks::MarkAll ? -1 : 0);
    runOperation(command);
    if (command.operation == BufferCommand::Operation::MacroFetch)
        p = savedp;
    if (!command.endSteps)
        return;
    if (command.restoresP)
        p = savedp;
    buffer_.lastp = p;
}

void Frm編集::runOperation(const BufferCommand &command)
{
    using Op = BufferCommand::Operation;
    switch (command.operation) {
    case Op::JoinIndicator:
    case Op::ReadViewCheck:
        p = buffer_.lastp;
        break;
    case Op::JoinSave:
        p = 1;
        break;
    case Op::ReadFile:
        readFile();
        break;
    case Op::Empty:
        emptyWindowBuffer();
        break;
    case Op::Select:
        selectProgram(std::int16_t(command.argument));
        break;
    case Op::MacroFetch:
    case Op::ShowPage:
        // The called program comes through fetchProgram; pages are shown by the
        // read view.
        break;
    }
}

void Frm編集::readFile()
{
    PageButtons buttons(*this);
    読出し画面保存->setEnabled(false);
    const BufferReading reading = readProgramFile(buffer_, buttons, fname);
    RichTextBox1->setText(reading.readView);
    RichTextBox1->setSelStart(0);
    RichTextBox1->setSelLength(int(reading.readView.size()));
    RichTextBox1->setSelColor(colours::red);
    RichTextBox1->setSelLength(0);
    RichTextBox1->setSelColor(colours::black);
    for (const QString &message : reading.messages)
        readingMessage(message);
    pend = reading.pend;
    p = reading.p;
}

void Frm編集::readingMessage(const QString &text)
{
    if (activating_) {
        if (shownThisActivation_.contains(text))
            return;
        shownThisActivation_.append(text);
    }
    prompts().msgBox(text);
}

void Frm編集::emptyWindowBuffer()
{
    PageButtons buttons(*this);
    emptyBuffer(buffer_, buttons);
    Label2->setBackColor(colours::buttonFace);
    RichTextBox2->setText(QStringLiteral(" "));
    Label1->setCaption(QString());
}

// Puts program `program` (or the free-writing entry) into the edit view.
void Frm編集::selectProgram(std::int16_t program)
{
    if (program < 1 || program > pend)
        return;
    QString text;
    if (program == pend) {
        text = buffer_.freetext;
    } else {
        for (int n = buffer_.progstart[program]; n < buffer_.progstart[program + 1]; ++n)
            text += buffer_.filelines[n] + QStringLiteral("\r\n");
    }
    RichTextBox2->setText(text);
    qsizetype end = 0;
    while (end < text.size() && text[end] != u'\r' && text[end] != u'\n')
        ++end;
    Label1->setCaption(text.left(end));
    p = program;
}
