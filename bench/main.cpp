// enginebench: how fast one editor window's drawing engine runs at top speed, on a
// window without a screen that paints an image: a whole drawing run over a long
// program of moves and arcs, one over a macro program with a long WHILE loop, and
// the expression evaluator alone.

#include "bench_host.h"
#include "bench_programs.h"

#include "backplot/drawing_engine.h"
#include "nceval/evaluator.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int timedRuns = 5;
constexpr int evaluations = 100000;

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Draws the program once to warm up and then `timedRuns` times; prints the median
// time of a run and the blocks it took up per second.
void timeDrawing(const char *name, const QString &text)
{
    BenchHost host(15360, 11520);
    DrawingEngine engine(Profile::Main, host);
    host.attach(engine);
    host.setEditText(text);
    engine.state().lathemode = QStringLiteral("m");
    engine.state().mytimSpins = false;
    engine.byouga();
    host.takeBlocks();

    std::vector<double> times;
    long blocks = 0;
    for (int i = 0; i < timedRuns; ++i) {
        const Clock::time_point start = Clock::now();
        engine.byouga();
        times.push_back(millisecondsSince(start));
        blocks = host.takeBlocks();
    }
    std::sort(times.begin(), times.end());
    const double ms = times[times.size() / 2];
    std::printf("%-28s %9.2f ms per run  %8ld blocks per run  %12.0f blocks per second\n", name, ms, blocks,
                blocks / ms * 1000);
}

void timeEvaluator()
{
    TestHost host;
    EngineState state(Profile::Main, host);
    Evaluator evaluator(state);
    const QStringList texts = expressions();
    const Clock::time_point start = Clock::now();
    for (int i = 0; i < evaluations; ++i)
        evaluator.mykeisan(texts[i % texts.size()]);
    const double ms = millisecondsSince(start);
    std::printf("%-28s %9.2f ms for %d expressions  %12.0f expressions per second\n", "evaluator mykeisan", ms,
                evaluations, evaluations / ms * 1000);
}

}

int main(int argc, char **argv)
{
    // Printing on the image needs fonts, and with them a windowing platform: none on screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTemporaryDir folder;
    qputenv("VEXONC_HOME", folder.path().toLocal8Bit());

    // One figure alone when named (moves, while, eval), so that a profiler sees only it.
    const QString only = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (only.isEmpty() || only == u"moves")
        timeDrawing("3001 lines, moves and arcs", movesAndArcs());
    if (only.isEmpty() || only == u"while")
        timeDrawing("1000 lines, WHILE loop", whileLoop());
    if (only.isEmpty() || only == u"eval")
        timeEvaluator();
    return 0;
}
