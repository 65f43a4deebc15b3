// memobench: 簡易編集 on the file screen, from the click to an idle simple editor
// (or to its message), on the real windows without a screen: files at the simple
// editor's limits (25,999 lines, 4,000,000 characters, lines of 10,000 characters),
// a file of 1,990,000 empty lines and a 29 MB file, each from its file row and
// from a hit row of a text search. Beside the time, the growth of the process's
// peak memory over the click. Each case runs once, in a process of its own (the
// bench starts itself with the case's number), so that the memory of one case is
// not taken for the next's.

#include "bench_app.h"

#include "editor/frm_memo.h"
#include "editor/program_buffer.h"
#include "filescreen/frm_file.h"
#include "shell/frm_menu.h"

#include "platform/windows/forms.h"
#include "platform/windows/rich_text_box.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

#include <cstdio>
#include <cstdlib>
#include <iterator>

namespace {

QByteArray emptyLines(int count)
{
    return "O0001\r\nG71 U2.\r\n" + QByteArray("\r\n").repeated(count - 2);
}

// `count` lines of `length` characters, the keyword in the second.
QByteArray linesOf(int count, int length)
{
    const QByteArray line = QByteArray("G01X20.Z-5.F0.2").repeated(length / 15 + 1).left(length) + "\r\n";
    return "O0001\r\nG71 U2.\r\n" + line.repeated(count - 2);
}

// The process's peak resident memory in MB; resetPeak() makes the current the peak.
double peakMegabytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024;
    return 0;
}

void resetPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

void run(const QTemporaryDir &home, const char *name, const QByteArray &bytes, bool hitRow)
{
    const QString path = home.filePath(QStringLiteral("big.rv4"));
    writeBenchFile(path, bytes);
    BenchApp app;
    app.forms.get<frmMenu>().Show();
    untilIdle();
    QTest::mouseClick(app.forms.get<frmMenu>().Command1[0], Qt::LeftButton);
    untilIdle();
    frmファイル操作 &screen = app.forms.get<frmファイル操作>();
    if (hitRow) {
        screen.Text2->setText(QStringLiteral("G71"));
        QTest::mouseClick(screen.Command3, Qt::LeftButton);
        untilIdle();
    }
    const QList<QListWidgetItem *> rows = screen.List1->findItems(QStringLiteral("big.rv4"), Qt::MatchExactly);
    screen.List1->setListIndex(rows.isEmpty() ? -1 : screen.List1->row(rows.front()));
    resetPeak();
    const double before = peakMegabytes();
    QElapsedTimer clock;
    clock.start();
    QTest::mouseClick(screen.Command6, Qt::LeftButton);
    untilIdle();
    const double ms = clock.nsecsElapsed() / 1e6;
    const frmMemo &memo = app.forms.get<frmMemo>();
    std::printf("%-46s %-8s %8.1f ms  +%6.1f MB peak  (%d lines shown, %lld messages)\n", name,
                hitRow ? "hit row" : "file row", ms, peakMegabytes() - before,
                memo.isVisible() ? memo.RichTextBox1->document()->blockCount() : 0,
                qlonglong(app.prompts.messages().size()));
}

// The screen-less platform says of every window raised that it cannot raise it.
void quietOffscreenNotes(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (!message.startsWith(QLatin1String("This plugin does not support")))
        qt_message_output(type, context, message);
}

}

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quietOffscreenNotes);
    QApplication application(argc, argv);
    QTemporaryDir home;
    qputenv("VEXONC_HOME", home.path().toUtf8());
    qputenv("VEXONC_DRIVES", home.path().toUtf8());
    const int most = ProgramBuffer::maxLinesRead;
    const struct {
        const char *name;
        QByteArray bytes;
    } cases[] = {
        {"25,999 empty lines", emptyLines(most)},
        {"25,999 lines, 4,000,000 characters", linesOf(most, ProgramBuffer::maxTextLength / most)},
        {"400 lines of 10,000 characters", linesOf(400, ProgramBuffer::maxLineLength)},
        {"1,990,000 empty lines (3.98 MB): refused", emptyLines(1990000)},
        {"29 MB of 150-character lines: refused", linesOf(29 * 1024 * 1024 / 152, 150)},
    };
    const int count = int(std::size(cases)) * 2;
    if (argc == 2) {
        const int chosen = std::atoi(argv[1]);
        if (chosen < 0 || chosen >= count)
            return 1;
        run(home, cases[chosen / 2].name, cases[chosen / 2].bytes, chosen % 2 == 1);
        return 0;
    }
    for (int chosen = 0; chosen < count; ++chosen) {
        std::fflush(stdout);
        QProcess::execute(QCoreApplication::applicationFilePath(), {QString::number(chosen)});
    }
    return 0;
}
