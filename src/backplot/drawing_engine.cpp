/*
 * Drives a drawing run as a small state machine: each restart, wait, prompt or pass through the
 * block loop returns the Entry to take up next, until Left ends the run. Within a block, the loop
 * calls the step dispatcher by index, and the Flow it returns picks the next step or leaves the
 * block.
 */
#include "drawing_engine.h"

#include "nceval/run_ended.h"

#include <QScopeGuard>

#include <array>

// Members are initialised in the header's declaration order, and each takes ones declared before
// it, so st_ has to stay first there.
DrawingEngine::DrawingEngine(Profile profile, EngineHost &host)
    : st_(profile, host), eval_(st_), vars_(st_, eval_), words_(st_, vars_), plot_(st_), cycle_(st_, words_, eval_, plot_)
{
}

void DrawingEngine::byouga()
{
    run_ = std::make_unique<RunLocals>();
    // The run's values go with it, also when a failure escapes it.
    const auto ended = qScopeGuard([this] { run_.reset(); });
    startRun();
    Entry entry = Entry::Full;
    while (entry != Entry::Left) {
        try {
            entry = enter(entry);
        } catch (const RunEnded &) {
            // The exception has already unwound the block loop, so the run goes on through
            // exitRun() instead of resuming the block.
            entry = Entry::Exit;
        }
    }
}

Entry DrawingEngine::enter(Entry entry)
{
    switch (entry) {
    case Entry::Full: return fullRestart();
    case Entry::View: return viewRestart();
    case Entry::Status: return statusRestart();
    case Entry::Loop: return loopRestart();
    // Starts at `startline`, which macroReturn() sets to the block after the call: a call in block
    // 12 resumes at 13.
    case Entry::Return: return blockLoop(false);
    case Entry::ByLevel: return restartByLevel();
    case Entry::ZoomWait: return zoomWait();
    // The current block's steps are skipped once; only its tail runs before the loop advances.
    case Entry::BlockTail: return blockLoop(true);
    case Entry::QuitQuestion: return quitQuestion();
    case Entry::Exit: return exitRun();
    case Entry::AbortExit: return abortExit();
    case Entry::Left: break;
    }
    return Entry::Left;
}

Flow DrawingEngine::runStage(Stage stage)
{
    using Step = Flow (DrawingEngine::*)();
    // Indexed by Stage, and block() counts upwards through it, so the order here is also the
    // execution order and must match the enumerators. A GOTO at index 11 that goes to RecallCheck,
    // index 19, skips 12 to 18.
    static constexpr std::array<Step, stageCount> steps = {
        &DrawingEngine::helpLineStage,  &DrawingEngine::stopMarker,      &DrawingEngine::yieldStage,
        &DrawingEngine::abortTest,      &DrawingEngine::keyPoll,         &DrawingEngine::macroCallTests,
        &DrawingEngine::characterChecks, &DrawingEngine::panelLine,      &DrawingEngine::screening,
        &DrawingEngine::assignments,    &DrawingEngine::ifStatements,    &DrawingEngine::gotoStatements,
        &DrawingEngine::whileDoEnd,     &DrawingEngine::motionWords,     &DrawingEngine::arcsAndMove,
        &DrawingEngine::endOfMotion,    &DrawingEngine::cycleBlocks,     &DrawingEngine::g70ReturnCheck,
        &DrawingEngine::moveRows,       &DrawingEngine::recallCheck,     &DrawingEngine::positionReadout,
        &DrawingEngine::stopKey,        &DrawingEngine::runToEnd,        &DrawingEngine::leaveCheck,
        &DrawingEngine::endOfText,      &DrawingEngine::stepTest,
    };
    return (this->*steps[std::size_t(stage)])();
}
