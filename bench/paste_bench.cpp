// pastebench: how long a paste takes, from Ctrl+V to an idle window, in each text
// box of the editor windows (the edit view, the read view, the variable panel and
// the simple editor), on the real windows without a screen: one line of 2 MB and
// 30,000 short lines, which the boxes refuse, and beside them the most that they
// take: one line of 10,000 characters and 25,000 short lines. After each paste that
// is taken, the processor time that the window uses in the next two idle seconds
// (the text cursor blinks meanwhile). Each paste is timed once.

#include "bench_app.h"

#include "editor/frm_edit.h"
#include "editor/frm_memo.h"
#include "editor/program_buffer.h"
#include "shell/frm_menu.h"

#include "platform/windows/rich_text_box.h"

#include <QApplication>
#include <QClipboard>
#include <QEventLoop>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <ctime>

namespace {

// The processor time used while the window idles for two seconds, in percent of
// one core.
double idleLoad()
{
    const std::clock_t before = std::clock();
    QElapsedTimer clock;
    clock.start();
    QEventLoop idle;
    QTimer::singleShot(2000, &idle, &QEventLoop::quit);
    idle.exec();
    return 100.0 * double(std::clock() - before) / CLOCKS_PER_SEC / (clock.elapsed() / 1000.0);
}

void pasteInto(QPlainTextEdit &box, const char *boxName)
{
    const struct {
        const char *name;
        QString text;
    } pastes[] = {
        {"one line of 2 MB", QString(2'000'000, u'X')},
        {"30,000 short lines", QStringLiteral("G1X2.\r\n").repeated(30'000)},
        {"one line of 10,000 characters", QString(ProgramBuffer::maxLineLength - 10, u'X') + u'\n'},
        {"25,000 short lines", QStringLiteral("G1X2.\r\n").repeated(25'000)},
    };
    box.setFocus();
    std::printf("%-20s %-31s %12s  %5.1f %% of a core idle\n", boxName, "nothing pasted", "", idleLoad());
    for (const auto &paste : pastes) {
        box.setFocus();
        box.moveCursor(QTextCursor::Start);
        QApplication::clipboard()->setText(paste.text);
        untilIdle();
        const int before = box.document()->characterCount();
        const double pasting = milliseconds([&] {
            QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
            untilIdle();
        });
        const bool taken = box.document()->characterCount() != before;
        if (taken) {
            std::printf("%-20s %-31s %9.1f ms  taken, then %5.1f %% of a core idle\n", boxName, paste.name, pasting,
                        idleLoad());
            QTest::keyClick(&box, Qt::Key_Z, Qt::ControlModifier);
            untilIdle();
        } else {
            std::printf("%-20s %-31s %9.1f ms  refused\n", boxName, paste.name, pasting);
        }
    }
}

}

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QTemporaryDir home;
    qputenv("VEXONC_HOME", home.path().toUtf8());
    const QString path = home.filePath(QStringLiteral("P.rv4"));
    writeBenchFile(path, "O0001\r\nG0X100.Z2.\r\nG1Z-20.F0.2\r\nX120.\r\nM30\r\n");
    BenchApp app;
    app.forms.get<frmMenu>().Show();
    untilIdle();
    app.handOver(path);
    untilIdle();
    Frm編集 &editor = app.forms.get<Frm編集>();
    editor.Timer1_Timer();
    untilIdle();
    pasteInto(*editor.RichTextBox2, "edit view");
    pasteInto(*editor.RichTextBox1, "read view");
    QTest::keyClick(editor.RichTextBox2, Qt::Key_E, Qt::ControlModifier);
    untilIdle();
    pasteInto(*editor.Text1, "variable panel");
    frmMemo &memo = app.forms.get<frmMemo>();
    memo.fill(QStringLiteral("O0009\r\nG0X1.\r\nM30"));
    memo.Show();
    untilIdle();
    pasteInto(*memo.RichTextBox1, "simple editor");
    return 0;
}
