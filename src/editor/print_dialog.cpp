#include "print_dialog.h"
#include "program_text_file.h"

#include "platform/file_dialogs.h"
#include "platform/prompts.h"
#include "platform/text_printing.h"

#include <QPrinter>

void printWithDialog(FileDialogs &dialogs, Prompts &prompts, const QString &text, const QFont &font)
{
    QPrinter printer;
    if (!dialogs.setUpPrinter(printer))
        return;
    if (!printPlainText(printer, text, font))
        prompts.msgBox(saveFailure(printer.outputFileName().isEmpty() ? printer.printerName() : printer.outputFileName(),
                                   QStringLiteral("印刷できませんでした")));
}
