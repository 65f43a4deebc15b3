// enginebench: how fast one editor window's drawing engine runs at top speed, on a
// window without a screen that paints an image: a whole drawing run over a long
// program of moves and arcs, one over a macro program with a long WHILE loop, one
// over a G71 cycle of 10,000 passes, and the expression evaluator alone. With "--count" after a program's name it draws that
// program once more for callgrind to count (bench/instructions runs it so); with
// "--rs274" it prints the moves or while program in rs274's dialect instead.

#include "bench_host.h"
#include "bench_programs.h"

#include "backplot/drawing_engine.h"
#include "nceval/evaluator.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <valgrind/callgrind.h>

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

// One window drawing a program at top speed, warmed up by a first run.
struct BenchWindow {
    explicit BenchWindow(const QString &text)
    {
        host.attach(engine);
        host.setEditText(text);
        engine.state().lathemode = QStringLiteral("m");
        engine.state().mytimSpins = false;
        engine.byouga();
        host.takeBlocks();
    }

    BenchHost host{15360, 11520};
    DrawingEngine engine{Profile::Main, host};
};

// Prints the median time of `timedRuns` runs and the blocks a run took up per second.
void timeDrawing(const char *name, const QString &text)
{
    BenchWindow window(text);
    DrawingEngine &engine = window.engine;
    BenchHost &host = window.host;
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

// One run with callgrind's instrumentation on (nothing without valgrind); prints the
// blocks it took up, by which bench/instructions divides the count.
void countDrawing(const QString &text)
{
    BenchWindow window(text);
    CALLGRIND_START_INSTRUMENTATION;
    window.engine.byouga();
    CALLGRIND_STOP_INSTRUMENTATION;
    std::printf("blocks %ld\n", window.host.takeBlocks());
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

    // One figure alone when named (moves, while, g71, eval), so that a profiler sees only it.
    const QString only = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    QString (*const program)(Dialect) = only == u"while" ? whileLoop : movesAndArcs;
    if (argc > 2 && qstrcmp(argv[2], "--rs274") == 0) {
        std::fputs(qPrintable(program(Dialect::Rs274)), stdout);
        return 0;
    }
    if (argc > 2 && qstrcmp(argv[2], "--count") == 0) {
        countDrawing(program(Dialect::Own));
        return 0;
    }
    if (only.isEmpty() || only == u"moves")
        timeDrawing("3001 lines, moves and arcs", movesAndArcs());
    if (only.isEmpty() || only == u"while")
        timeDrawing("1000 lines, WHILE loop", whileLoop());
    if (only.isEmpty() || only == u"g71")
        timeDrawing("G71 of 10,000 passes", manyPasses());
    if (only.isEmpty() || only == u"eval")
        timeEvaluator();
    return 0;
}
