// linebench: how long files with very long lines take from the hand-over to an idle
// editor (or to its message), and a page click after it, on the real windows
// without a screen: 1, 5 and 30 MB without a line end, a 5 and a 30 MB log whose
// lines end in LF but that holds one CR (so that its LFs end no line), and, beside
// them, 30 MB of lines of 15, 150 and the longest length the editor takes, and
// 3.8 MB of the longest lines, which the editor takes whole. Each file is timed
// once: a slow case takes long.
// Arguments, when given, name the cases to run by their first words ("1", "5 MB LF").

#include "bench_app.h"

#include "editor/frm_edit.h"
#include "editor/program_buffer.h"
#include "shell/frm_menu.h"

#include "platform/windows/forms.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <cstring>

namespace {

constexpr qsizetype megabyte = 1 << 20;

QByteArray withoutLineEnds(qsizetype size)
{
    return "O0001" + QByteArray("G01X20.Z-5.F0.2").repeated(size / 15);
}

QByteArray logWithOneCr(qsizetype size)
{
    return "O0001\r" + QByteArray("12:00:01 spindle 1200 rpm\n").repeated(size / 26);
}

// Lines of `length` characters, each with CR LF.
QByteArray linesOf(qsizetype length, qsizetype size)
{
    const QByteArray line = QByteArray("G01X20.Z-5.F0.2").repeated(length / 15).leftJustified(length, '0') + "\r\n";
    return QByteArray("O0001\r\n") + line.repeated(size / line.size());
}

void run(const QTemporaryDir &home, const char *name, const QByteArray &bytes)
{
    const QString path = home.filePath(QStringLiteral("long.rv4"));
    writeBenchFile(path, bytes);
    BenchApp app;
    app.forms.get<frmMenu>().Show();
    untilIdle();
    const double handOver = milliseconds([&] {
        app.handOver(path);
        untilIdle();
    });
    Frm編集 &editor = app.forms.get<Frm編集>();
    const double click = milliseconds([&] {
        QTest::mouseClick(editor.Command1[0], Qt::LeftButton);
        untilIdle();
    });
    std::printf("%-34s hand-over %9.1f ms  page click %9.1f ms  (%lld programs, %lld messages)\n", name, handOver,
                click, qlonglong(editor.pend - 1), qlonglong(app.prompts.messages().size()));
}

}

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QTemporaryDir home;
    qputenv("VEXONC_HOME", home.path().toUtf8());
    const struct {
        const char *name;
        QByteArray bytes;
    } cases[] = {
        {"1 MB without a line end", withoutLineEnds(megabyte)},
        {"5 MB without a line end", withoutLineEnds(5 * megabyte)},
        {"30 MB without a line end", withoutLineEnds(30 * megabyte)},
        {"5 MB LF log with one CR", logWithOneCr(5 * megabyte)},
        {"30 MB LF log with one CR", logWithOneCr(30 * megabyte)},
        {"30 MB of short lines", linesOf(15, 30 * megabyte)},
        {"30 MB of 150-character lines", linesOf(150, 30 * megabyte)},
        {"30 MB of 10,000-character lines", linesOf(ProgramBuffer::maxLineLength, 30 * megabyte)},
        {"3.8 MB of 10,000-character lines", linesOf(ProgramBuffer::maxLineLength, 38 * megabyte / 10)},
    };
    for (const auto &c : cases) {
        bool chosen = argc == 1;
        for (int i = 1; i < argc; ++i)
            chosen = chosen || std::strncmp(c.name, argv[i], std::strlen(argv[i])) == 0;
        if (chosen)
            run(home, c.name, c.bytes);
    }
    return 0;
}
