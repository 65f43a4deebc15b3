// savebench: how long the editor's save writes a full buffer of 25,999 lines in
// code page 932 through its temporary file, and how long printing 1,000 and
// 25,001 lines of edit text to a PDF file takes, as the editors print to one.
#include "editor/program_text_file.h"
#include "platform/prompts/print_progress.h"
#include "platform/printing/text_printing.h"
#include "scripted_prompts.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QPrinter>
#include <QTemporaryDir>

#include <cstdio>
#include <utility>

namespace {

QStringList programLines(int count)
{
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines << QStringLiteral("N%1 G1 X%2. Z-%3. F0.2 (外径仕上げ)").arg(i).arg(40 + i % 20).arg(i % 500);
    return lines;
}

// A print's progress that nobody watches.
class Unwatched : public PrintProgress {
public:
    void start(int) override {}
    bool carryOn(int) override { return true; }
};

void report(const char *what, qint64 ms)
{
    std::printf("%-40s %6lld ms\n", what, static_cast<long long>(ms));
}

}

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    ScriptedPrompts prompts;

    const QStringList lines = programLines(25999);
    QElapsedTimer timer;
    timer.start();
    const bool saved = saveProgramText(prompts, dir.filePath(QStringLiteral("O0001.rv4")), lines);
    report(saved ? "save of 25,999 lines" : "save of 25,999 lines FAILED", timer.elapsed());

    bool printed = true;
    for (const auto &[count, what] : {std::pair{1000, "print of 1,000 lines to PDF"},
                                      std::pair{25001, "print of 25,001 lines to PDF"}}) {
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(QStringLiteral("print.pdf")));
        const QString text = programLines(count).join(QStringLiteral("\r\n"));
        timer.restart();
        Unwatched progress;
        TextPdf pdf(printer, text, QFontDatabase::systemFont(QFontDatabase::FixedFont));
        const bool done = pdf.make(printedPages(pdf.pageCount(), pageChoiceOf(printer)), progress) == PrintEnd::Printed &&
                          !fileUnwritten(printer.outputFileName(), pdf.bytes());
        report(done ? what : "print to PDF FAILED", timer.elapsed());
        printed = printed && done;
    }
    return saved && printed ? 0 : 1;
}
