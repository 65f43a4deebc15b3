// windowbench: drawing runs on the real main editor window (maximised, without a
// screen) beside the same runs on a window without controls: the run's time, the
// paints per second, and the longest gaps between two paints and between two
// yields to the event loop while it draws.
//
// Each window run is on a window of its own, shown with the program in its edit
// view and settled (laid out and painted, its timers run) before the drawing command
// is timed: a user chooses the command on a window that is already on the screen.
// Each run on the window is followed by one without controls, both after the same
// idle time, and each side gives its median: both sides then meet the same process.
// The first drawing of a session also loads the drawing's font and grows the heap,
// whichever window it is on; that run is timed on its own and printed first.

#include "bench_host.h"
#include "bench_programs.h"
#include "bench_app.h"
#include "median_timing.h"

#include "editor/frm_edit.h"
#include "filescreen/frm_file.h"
#include "shell/frm_menu.h"

#include "platform/windows/forms.h"
#include "platform/windows/rich_text_box.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// The times of the events of one kind that a widget receives, in milliseconds.
class EventTimes : public QObject {
public:
    EventTimes(QObject &watched, QEvent::Type type, const QElapsedTimer &clock) : type_(type), clock_(clock)
    {
        watched.installEventFilter(this);
    }
    std::vector<qint64> times;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == type_)
            times.push_back(clock_.elapsed());
        return QObject::eventFilter(watched, event);
    }

private:
    QEvent::Type type_;
    const QElapsedTimer &clock_;
};

qint64 longestGap(const std::vector<qint64> &times)
{
    qint64 gap = 0;
    for (std::size_t i = 1; i < times.size(); ++i)
        gap = std::max(gap, times[i] - times[i - 1]);
    return gap;
}

// Lets the program handle its events for as long as a user takes at least to choose
// a command.
void idle()
{
    QEventLoop loop;
    QTimer::singleShot(250, &loop, &QEventLoop::quit);
    loop.exec();
}

double headlessMilliseconds(const QString &text)
{
    BenchHost host(15360, 11520);
    DrawingEngine engine(Profile::Main, host);
    host.attach(engine);
    host.setEditText(text);
    engine.state().lathemode = QStringLiteral("m");
    engine.state().mytimSpins = false;
    idle();
    QElapsedTimer clock;
    clock.start();
    engine.byouga();
    return double(clock.nsecsElapsed()) / 1e6;
}

// Shows a new main editor window with `text` in its edit view and lets it settle.
Frm編集 &settledEditor(BenchApp &app, const QString &path, const QString &text)
{
    app.prompts.answerInput(QStringLiteral("m"));
    app.prompts.answerWhenOut(QStringLiteral("Y"), QStringLiteral("N"));
    app.forms.get<frmMenu>().Show();
    app.handOver(path);
    Frm編集 &editor = app.forms.get<Frm編集>();
    editor.RichTextBox2->setText(text);
    editor.engine().state().mytimSpins = false;
    idle();
    return editor;
}

struct WindowRun {
    double ms = 0;
    std::size_t paints = 0;
    qint64 paintGap = 0;
    qint64 yieldGap = 0;
};

// The drawing command on a settled window that was handed the file `path`, timed
// until it returns.
WindowRun runOnTheWindow(const QString &path, const QString &text)
{
    BenchApp app;
    Frm編集 &editor = settledEditor(app, path, text);

    QElapsedTimer clock;
    clock.start();
    EventTimes paints(*editor.surface(), QEvent::Paint, clock);
    // A zero timer fires once at every pass of the event loop: at every yield.
    std::vector<qint64> yields;
    QTimer yieldProbe;
    yieldProbe.setInterval(0);
    QObject::connect(&yieldProbe, &QTimer::timeout, [&] {
        yields.push_back(clock.elapsed());
        if (editor.engine().state().keycmd == QLatin1String("zzz"))
            editor.engine().state().keycmd = QStringLiteral("esc");
    });
    yieldProbe.start();
    editor.描画_Click();
    WindowRun run;
    run.ms = double(clock.nsecsElapsed()) / 1e6;
    yieldProbe.stop();
    run.paints = paints.times.size();
    run.paintGap = longestGap(paints.times);
    run.yieldGap = longestGap(yields);
    return run;
}

void timeOnTheWindow(const char *name, const QString &path, const QString &text)
{
    std::vector<double> window;
    std::vector<double> headless;
    WindowRun all;
    for (int i = 0; i < timedRuns; ++i) {
        const WindowRun run = runOnTheWindow(path, text);
        window.push_back(run.ms);
        headless.push_back(headlessMilliseconds(text));
        all.ms += run.ms;
        all.paints += run.paints;
        all.paintGap = std::max(all.paintGap, run.paintGap);
        all.yieldGap = std::max(all.yieldGap, run.yieldGap);
    }
    const double onWindow = median(window);
    const double without = median(headless);
    std::printf("%-18s window %8.1f ms  headless %8.1f ms  (%4.2fx, medians of %d)  %6.1f paints/s  "
                "longest gap between paints %4lld ms, between yields %4lld ms\n",
                name, onWindow, without, onWindow / without, timedRuns, all.paints / all.ms * 1000, all.paintGap,
                all.yieldGap);
}

}

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QTemporaryDir home;
    qputenv("VEXONC_HOME", home.path().toUtf8());
    const QString path = home.filePath(QStringLiteral("bench.rv4"));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(QByteArray("O0001\r\nM30\r\n"));
    file.close();
    std::printf("%-18s window %8.1f ms  (the first drawing of the session)\n", "moves and arcs",
                runOnTheWindow(path, movesAndArcs()).ms);
    timeOnTheWindow("moves and arcs", path, movesAndArcs());
    timeOnTheWindow("WHILE loop", path, whileLoop());
    return 0;
}
