#include "frm_edit.h"
#include "program_text_file.h"

#include "platform/forms.h"
#include "platform/rich_text_box.h"
#include "platform/text_printing.h"

#include <QPrinter>

void Frm編集::印刷_Click()
{
    QPrinter printer;
    if (!forms().dialogs().setUpPrinter(printer))
        return;
    if (!printPlainText(printer, RichTextBox2->Text(), RichTextBox2->font()))
        prompts().msgBox(saveFailure(printer.outputFileName().isEmpty() ? printer.printerName() : printer.outputFileName(),
                                     QStringLiteral("印刷できませんでした")));
}
