#pragma once

#include <cstddef>

// Where a drawing run goes on after a block, or after one of its restarts. Each
// restart goes on from its own step of the set-up and keeps every value that it
// does not set itself.
enum class Entry {
    Full,         // the edit text handed over and read again, the window erased, then View
    View,         // the default view when it is due, then Status
    Status,       // status lines, start point, counters, grid, then Loop
    Loop,         // the block loop from the first block of the text in hand
    Return,       // the block loop from `startline`, nothing else
    ByLevel,      // Full inside a called macro program (back to the main program), else View
    ZoomWait,     // waits for the two corners of a region zoom, rescales, then ByLevel
    BlockTail,    // the tail of the current block, then the next block
    QuitQuestion, // "描画モードを終了しますか"
    Exit,         // controls shown again, window cleared; the run returns
    AbortExit,    // the window is being closed; the run returns at once
    Left,         // the run has returned to the drawing command
};

// The steps that one block passes, in this order. A block that a step has dealt with
// goes to a later step, to the block tail, or leaves the block loop. Blocks reach the
// steps after the screening by its routing: motion blocks go from MotionWords through
// EndOfMotion to G70ReturnCheck, cycle blocks go to CycleBlocks, macro statements run
// from Assignments on, and every block that reaches the common end of its processing
// passes G70ReturnCheck, the move rows, the modal re-call check and the readout.
enum class Stage {
    HelpLine,        // the help line of continuous drawing, or its band erased
    StopMarker,      // a block "(STOP)" stops for the step prompt
    Yield,           // keys, clicks and repaints are handled here, once per block
    AbortTest,       // the window is being closed
    KeyPoll,         // run-time key commands
    MacroCallTests,  // G67, G65 and G66
    CharacterChecks, // stray "O" and braces
    PanelLine,       // the block's row on the program panel and the block counter
    Screening,       // optional block skip, nose-radius offset, motion colour, routing
    Assignments,     // macro assignments
    IfStatements,    // IF [..] GOTO / THEN
    GotoStatements,  // GOTO
    WhileDoEnd,      // END and WHILE
    MotionWords,     // parentheses, X, Z, U, W, reference return
    ArcsAndMove,     // arcs, pending corners and chamfers, the straight move
    EndOfMotion,     // an axis without a word keeps its value
    CycleBlocks,     // G70, G71, G72
    G70ReturnCheck,  // the end of a finishing replay
    MoveRows,        // the move's rows on the program panel
    RecallCheck,     // the modal macro re-call, and the position hand-over
    PositionReadout, // X, Z and the block at the top right
    StopKey,         // Enter or Esc stops continuous drawing
    RunToEnd,        // running on to the last line without step stops
    LeaveCheck,      // the user chose to leave at the end prompt
    EndOfText,       // the end of a called program or of the main program
    StepTest,        // the step prompt
};

constexpr std::size_t stageCount = std::size_t(Stage::StepTest) + 1;

// What a step decides for its block.
struct Flow {
    enum Kind {
        NextStage, // the block goes on with the next step
        ToStage,   // the block goes on with `stage`
        Tail,      // the block is done: the block tail
        Leave,     // the block loop is left for `entry`
    };

    Kind kind = NextStage;
    Stage stage = Stage::HelpLine;
    Entry entry = Entry::Left;

    static Flow next() { return {}; }
    static Flow to(Stage stage) { return {ToStage, stage, Entry::Left}; }
    static Flow endOfBlockChecks() { return to(Stage::StopKey); }
    static Flow leaveCheck() { return to(Stage::LeaveCheck); }
    static Flow blockTail() { return {Tail, Stage::HelpLine, Entry::Left}; }
    static Flow reenter(Entry entry) { return {Leave, Stage::HelpLine, entry}; }
    static Flow quitQuestion() { return reenter(Entry::QuitQuestion); }
    static Flow exit() { return reenter(Entry::Exit); }
    static Flow abortExit() { return reenter(Entry::AbortExit); }
};
