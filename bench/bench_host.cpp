/*
 * Keystrokes queue until the next yield, which counts a block or, if the run is waiting, also
 * presses Enter.
 */
#include "bench_host.h"

#include "backplot/drawing_input.h"
#include "platform/prompts/key_codes.h"

void BenchHost::sendKeys(const QString &keystrokes)
{
    if (const int code = keystrokeCode(keystrokes))
        queuedKeys_.push_back(code);
}

void BenchHost::doEvents()
{
    const RunLocals *run = engine_->run();
    const bool waiting = run && run->waiting;
    if (!waiting)
        ++blocks_;
    // The queue is emptied first, so keys sent during handling wait for the next yield.
    for (const int code : std::exchange(queuedKeys_, {}))
        drawingKeyDown(engine_->state(), code);
    if (waiting)
        drawingKeyDown(engine_->state(), keys::enter);
}
