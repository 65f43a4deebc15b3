// transferbench: the transfer window on a pseudo-terminal, which takes bytes as
// fast as they come: sending a 39,999-line program through the window's own send
// (lines per second, and how many times faster than a 9600-baud line at 960
// characters a second), and receiving 400,000 characters with the monitor shown
// (characters per second, beside the 20,000 a second to keep up with).

#include "pty_peer.h"
#include "scripted_file_dialogs.h"
#include "scripted_prompts.h"

#include "serial/frm_rs232c.h"
#include "shell/frm_menu.h"
#include "shell/windows.h"

#include "platform/windows/forms.h"

#include "platform/files/text_file.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <cstdio>
#include <future>

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void benchSend(frmrs232c &window, PtyPeer &line, ScriptedPrompts &prompts, ScriptedFileDialogs &dialogs,
               const QString &folder)
{
    // The program number and 39,998 moves make 39,999 lines.
    QStringList lines{QStringLiteral("O1234")};
    for (int i = 1; i < 39999; ++i)
        lines << QStringLiteral("N%1G01X%2.Z-%3.F0.2").arg(i).arg(i % 100).arg(i % 50);
    const QString path = folder + QStringLiteral("/long.rv4");
    writeTextLines(path, lines);
    // One character is added to each line for its end, so "O1234" counts as 6.
    qsizetype characters = 0;
    for (const QString &text : lines)
        characters += text.size() + 1;
    prompts.answerInput(QStringLiteral("1"));
    dialogs.answer(path);
    // The reader must run on its own thread before the click: this thread is busy inside the send,
    // and a pseudo-terminal holds only a limited number of unread bytes, so without a reader the
    // send could stall.
    std::future<QByteArray> seen =
        std::async(std::launch::async, [&] { return line.receive(characters + 4, 120000); });
    const Clock::time_point start = Clock::now();
    window.cmd送信->Click();
    // Taken before the reader is waited for, so the time covers the click alone.
    const double seconds = secondsSince(start);
    const qsizetype received = seen.get().size();
    const double linesPerSecond = lines.size() / seconds;
    // The time the same characters need at 960 a second: 960,000 would take 1,000 s, and sending
    // them in 2 s would print as 500.0x.
    const double lineSeconds = characters / 960.0;
    std::printf("send: %lld lines, %lld bytes on the line in %.3f s: %.0f lines/s, %.1fx a 9600-baud line\n",
                static_cast<long long>(lines.size()), static_cast<long long>(received), seconds, linesPerSecond,
                lineSeconds / seconds);
}

void benchReceive(frmrs232c &window, PtyPeer &line, ScriptedPrompts &prompts, ScriptedFileDialogs &dialogs,
                  const QString &folder)
{
    // Each block is 28 bytes with its line feed, and the loop stops at the first size of 400,000
    // or more: 2 + 14,286 x 28 = 400,010, and the closing "%" makes 400,011.
    QByteArray stream = "%\n";
    while (stream.size() < 400000)
        stream += "N1234G01X123.456Z-78.9F0.25\n";
    stream += "%";
    prompts.answerInput(QStringLiteral("1"));
    dialogs.answer(folder + QStringLiteral("/in.rv4"));
    // The window has to be receiving when the click returns, because the wait below ends as soon
    // as it finds receiving() false.
    window.cmd受信->Click();
    const Clock::time_point start = Clock::now();
    // The bytes are sent from another thread so that this one can wait in qWaitFor, which keeps
    // handling events and so lets the window work and repaint meanwhile.
    std::future<void> sending = std::async(std::launch::async, [&] { line.send(stream); });
    const bool ended = QTest::qWaitFor([&] { return !window.receiving(); }, 120000);
    const double seconds = secondsSince(start);
    // Joined before either way out, since the sending thread uses the local stream by reference.
    // After a timeout this still waits until the send returns.
    sending.get();
    if (!ended) {
        std::printf("receive: not ended after %.0f s\n", seconds);
        return;
    }
    std::printf("receive: %lld characters in %.3f s: %.0f characters/s with the monitor shown (%.1fx 20,000/s)\n",
                static_cast<long long>(stream.size()), seconds, stream.size() / seconds,
                stream.size() / seconds / 20000.0);
}

}

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir home;
    // The pseudo-terminal must exist before its device name can be put in the environment below.
    PtyPeer line;
    qputenv("VEXONC_HOME", home.path().toUtf8());
    qputenv("VEXONC_COM1", line.deviceName().toLocal8Bit());
    // Declared before the forms, so that the prompts and dialogs are destroyed after them.
    ScriptedPrompts prompts;
    ScriptedFileDialogs dialogs;
    Forms forms(prompts, dialogs);
    registerWindows(forms);
    forms.get<frmMenu>().Show();
    frmrs232c &window = forms.get<frmrs232c>();
    window.Show();
    // Handles the events already pending from showing the windows, so that they do not fall into
    // the timed send.
    QCoreApplication::processEvents();
    benchSend(window, line, prompts, dialogs, home.path());
    benchReceive(window, line, prompts, dialogs, home.path());
    return 0;
}
