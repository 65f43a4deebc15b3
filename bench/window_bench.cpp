// windowbench: drawing runs on the real main editor window (maximised, without a
// screen) beside the same runs on a window without controls: the run's time, the
// paints per second, and the longest gaps between two paints and between two
// yields to the event loop while it draws.

#include "bench_host.h"
#include "bench_programs.h"
#include "bench_app.h"

#include "editor/frm_edit.h"
#include "filescreen/frm_file.h"
#include "shell/frm_menu.h"

#include "platform/forms.h"
#include "platform/rich_text_box.h"

#include <QApplication>
#include <QElapsedTimer>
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

double headlessMilliseconds(const QString &text)
{
    BenchHost host(15360, 11520);
    DrawingEngine engine(Profile::Main, host);
    host.attach(engine);
    host.setEditText(text);
    engine.state().lathemode = QStringLiteral("m");
    engine.state().mytimSpins = false;
    QElapsedTimer clock;
    clock.start();
    engine.byouga();
    return double(clock.nsecsElapsed()) / 1e6;
}

void timeOnTheWindow(const char *name, const QString &text)
{
    QTemporaryDir home;
    qputenv("VEXONC_HOME", home.path().toUtf8());
    const QString path = home.filePath(QStringLiteral("bench.rv4"));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(QByteArray("O0001\r\nM30\r\n"));
    file.close();

    BenchApp app;
    app.prompts.answerInput(QStringLiteral("m"));
    app.prompts.answerWhenOut(QStringLiteral("Y"), QStringLiteral("N"));
    app.forms.get<frmMenu>().Show();
    app.handOver(path);
    Frm編集 &editor = app.forms.get<Frm編集>();
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    editor.RichTextBox2->setText(text);
    editor.engine().state().mytimSpins = false;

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
    const double ms = double(clock.nsecsElapsed()) / 1e6;
    yieldProbe.stop();

    const double headless = headlessMilliseconds(text);
    std::printf("%-18s window %8.1f ms  headless %8.1f ms  (limit %8.1f)  %6.1f paints/s  "
                "longest gap between paints %4lld ms, between yields %4lld ms\n",
                name, ms, headless, headless * 1.5 + 100, paints.times.size() / ms * 1000, longestGap(paints.times),
                longestGap(yields));
}

}

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    timeOnTheWindow("moves and arcs", movesAndArcs());
    timeOnTheWindow("WHILE loop", whileLoop());
    return 0;
}
