// printbench: the editors' print command on 25,000 lines, from 印刷 to the editor
// taking keys again, to a queue of a print system of the bench's own beside the same
// print to a PDF file, in one run.
#include "editor/print_dialog.h"
#include "median_timing.h"
#include "private_print_system.h"
#include "scripted_file_dialogs.h"
#include "scripted_prompts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// The rows are joined by CR LF with none after the last. X runs through 40 to 59 and Z through 0
// to 499, so row 1 begins "N1 G1 X41. Z-1." and row 25,000 "N25000 G1 X40. Z-0.".
QString programText(int lines)
{
    QStringList rows;
    for (int i = 1; i <= lines; ++i)
        rows << QStringLiteral("N%1 G1 X%2. Z-%3. F0.2 (外径仕上げ)").arg(i).arg(40 + i % 20).arg(i % 500);
    return rows.join(QStringLiteral("\r\n"));
}

}

int main(int argc, char **argv)
{
    // Qt picks its platform plugin while QApplication is constructed, so this must come first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    PrivatePrintSystem printSystem;
    QApplication app(argc, argv);
    // The queue is added only when the print system reported no failure, since the test stops at
    // its first true part.
    if (!printSystem.failure().isEmpty() || !printSystem.addQueue(QStringLiteral("bench"))) {
        std::printf("printbench: no print system of its own: %s\n", qPrintable(printSystem.failure()));
        return 1;
    }
    QTemporaryDir dir;
    ScriptedPrompts prompts;
    ScriptedFileDialogs dialogs;
    const QString text = programText(25000);
    const QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // Each run hands the dialogs an answer just before the print that uses it. The answer is
    // captured by value because the returned closure outlives this parameter; the rest is captured
    // by reference and lives until main ends.
    const auto printTo = [&](const PrinterAnswer &answer) {
        return [&, answer] {
            dialogs.answer(answer);
            printWithDialog(dialogs, prompts, text, font);
        };
    };
    const double queue = timed([] {}, printTo(PrinterAnswer::toQueue(QStringLiteral("bench"))));
    const double pdf = timed([] {}, printTo(PrinterAnswer::toPdf(dir.filePath(QStringLiteral("print.pdf")))));
    print("print of 25,000 lines to a queue", queue);
    print("print of 25,000 lines to a PDF file", pdf);
    std::printf("%-44s %9.2f\n", "queue / PDF file", queue / pdf);
    // The queue must hold exactly one job for each timed run, so a print that vanished without a
    // message fails the bench too; the message list printed below is then empty.
    const bool clean = prompts.messages().isEmpty() && printSystem.jobs(QStringLiteral("bench")).size() == timedRuns;
    if (!clean)
        std::printf("printbench: a print FAILED: %s\n", qPrintable(prompts.messages().join(u'|')));
    return clean ? 0 : 1;
}
