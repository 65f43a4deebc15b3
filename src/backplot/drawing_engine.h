#pragma once

#include "macro_text.h"
#include "readout_text.h"
#include "run_flow.h"
#include "run_locals.h"
#include "run_statics.h"

#include "cycles/roughing_cycle.h"
#include "nceval/engine_host.h"
#include "nceval/engine_state.h"
#include "nceval/evaluator.h"
#include "nceval/profile.h"
#include "nceval/variable_store.h"
#include "nceval/word_reader.h"
#include "plot/plotter.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <utility>

// The drawing engine of one editor window: the shared state, the word reader,
// variable store and evaluator, the drawing primitives, and the drawing run
// `byouga` with the values that the window keeps from one run to the next.
class DrawingEngine {
public:
    DrawingEngine(Profile profile, EngineHost &host);
    virtual ~DrawingEngine() = default;
    DrawingEngine(const DrawingEngine &) = delete;
    DrawingEngine &operator=(const DrawingEngine &) = delete;

    // One drawing run over the window's edit text, drawn on the window; it returns
    // when the user leaves the drawing, when the window is being closed, or when the
    // text cannot be handed over. It yields to the window's events once per block.
    void byouga();

    // The window's macro-variable tables (see VariableStore::myhnum).
    Variant myhnum(std::int16_t hnum, const QString &hatai, std::int16_t hnest)
    {
        return vars_.myhnum(hnum, hatai, hnest);
    }

    EngineState &state() { return st_; }
    RunStatics &statics() { return statics_; }
    // The run in progress; null between runs.
    RunLocals *run() { return run_.get(); }
    const RunLocals *run() const { return run_.get(); }

protected:
    // Carries out one step of the current block and says where the block goes on.
    virtual Flow runStage(Stage stage);
    // The end of a called program's text: back to the calling program (called_program.cpp).
    Flow macroReturn();

private:
    // The frame: set-up, restarts and the block loop (drawing_engine.cpp, set_up.cpp,
    // block_loop.cpp, leaving.cpp).
    Entry enter(Entry entry);
    void startRun();
    Entry fullRestart();
    bool readEditText();
    Entry handOverFailed();
    Entry viewRestart();
    Entry statusRestart();
    Entry loopRestart();
    Entry restartByLevel();
    Entry zoomWait();
    Entry blockLoop(bool atTail);
    Flow block();
    std::optional<Entry> blockTail();
    Entry endOfLoop() const;
    Entry quitQuestion();
    Entry exitRun();
    Entry abortExit();
    void leaveWindow();
    // True once the window is being closed: the run ends at the yield that sees it.
    bool windowClosed() const;
    // One yield inside a wait of the run (region pick, end of text).
    void waitYield();
    // The text of the block at `curline`.
    QString &currentBlock();

    // View, status lines, help line, start point and grid (view.cpp).
    void defaultView();
    void statusLines();
    QString speedWord() const;
    QString axisAndSkipText() const;
    QString magnification() const;
    void helpLine();
    void startPoint();
    void drawGrid();
    void rescale();
    // Erases the whole window in the drawing's background colour.
    void clearWindow();
    void printAt(double x, double y, const QString &text);

    // The head of every block (block_loop.cpp).
    Flow helpLineStage();
    Flow stopMarker();
    Flow yieldStage();
    Flow abortTest();

    // Run-time key commands (keys.cpp).
    Flow keyPoll();
    void fakeKeys();
    Flow regionZoomKey();
    Flow resetViewKey();
    Flow panelKey();
    Flow zoomOutKey();
    Flow zoomInKey();
    Flow moveDownOrUpKey(bool down);
    Flow moveSidewaysKey(double dh);

    // The view changes that the keys and both prompts share (view_steps.cpp).
    // One zoom step about the window's centre: `step` +10 zooms in, -10 out.
    void zoomStep(double step);
    // True when one zoom step out keeps the scale above 0.
    bool canZoomOut() const;
    // The magnification n: `myscale` n x 140, the origin moved so that the window's
    // centre keeps its place horizontally and half of that vertically.
    void magnify(double n, bool productFirst);
    // Moves the drawing by twips on the window: right and down are positive.
    void moveView(double dh, double dv);
    // The program panel switched off: its area erased and the grid drawn again.
    void hidePanel();
    // Erases the band of the help line at the bottom of the window.
    void eraseHelpBand();
    // Asks for the two corners of a region zoom; the region-zoom wait follows.
    void askForRegion();
    // The lathe type that matches the orientation in force.
    void keepLatheType();
    // True while a called macro program is drawn.
    bool inCalledProgram() const;
    // `steplimit` := `movecnt`, so that the redrawn run stops where this one stood.
    void catchUp();
    // The prompts' answers D, U, R and L (either case): the window erased, the view
    // moved by `pan` twips, the restart by level; nothing for another answer. With
    // `upKeepsLimitInCall` an up move inside a called program keeps the step limit.
    std::optional<Flow> panAnswer(const QString &answer, double pan, bool upKeepsLimitInCall);
    // The prompts' answers T and M: the window erased, the orientation changed, the
    // default view due, the lathe type kept; then the restart by level.
    Flow otherLatheType(int orient);

    // Macro calls (macro_calls.cpp, called_program.cpp).
    Flow macroCallTests();
    QString calledProgramName(const QString &block);
    void argumentWords(const QString &calltext, std::int16_t level);
    Flow recallCheck();
    void enterCalledProgram(const QString &name, bool recall);
    QStringList callerText(std::int16_t level);
    QStringList fetchCalledText(const QString &name);
    void takeCalledText(const QStringList &lines);

    // Block screening and modal codes (screening.cpp).
    Flow characterChecks();
    Flow screening();
    // The tool-nose offset codes G40, G41 and G42; a block with another G4x code is
    // passed over (EndOfMotion).
    std::optional<Flow> noseRadiusOffset(const QString &block);
    // Chooses the motion colour and sends the block on.
    Flow motionColour(const QString &block);

    // Program panel and position readout (panel.cpp).
    Flow panelLine();
    Flow moveRows();
    Flow positionReadout();
    void positionTextRows();
    void programPositionRow();
    // The program's X and Z at the end of the block.
    std::pair<double, double> programPosition();
    // The panel's rows: the next row, its window y, the band they take.
    void nextPanelRow();
    double panelRowY(int row) const;
    double panelWidth() const;
    // Prints a row on the next row of the panel, or a text in rows of `size`
    // characters each, every row after `lead`.
    void printPanelRow(double x, const QString &text);
    void printPanelPieces(double x, const QString &text, int size, const QString &lead = {});

    // Macro assignments (assignments.cpp).
    Flow assignments();
    // Where a statement that is an assignment goes on; none for another statement.
    std::optional<Flow> assignmentStatement(const QString &statement);
    QString assignedValue(const QString &statement, int equals);
    QString letterAssignments(const QString &statement, int equals, QString value);
    QString numberedAssignment(const QString &statement, int equals, QString value);
    QString indirectIndex(const QString &statement, int equals);
    QString referencedValue(const QString &number);
    void assignmentRow(const QString &statement, const QString &shown);
    void storeVariable(std::int16_t number, const QString &value);

    // IF and GOTO (conditions.cpp).
    Flow ifStatements();
    Flow gotoForm(const QString &block, int leftStart, const Comparison &comparison, int jump);
    Flow thenForm(const QString &block, int leftStart, const Comparison &comparison);
    Flow gotoStatements();
    int leftSideStart(const QString &block);
    Comparison comparisonOf(const QString &block, int leftStart, std::span<const QStringView> words);
    int jumpTarget(const QString &block, int keyword, const QString &notFound);
    Flow jumpTo(int target);
    QString evalside(int start, int end);
    std::optional<int> findseq(const QString &jumpnum);
    // Tells the user why, and ends the drawing run.
    [[noreturn]] void endRun(const QString &message);

    // WHILE, DO and END (loops.cpp).
    Flow whileDoEnd();
    void backToWhile(const QString &block);
    Flow whileStatement();
    int endBlock(const QString &digits);

    // Motion words and coordinates (motion.cpp).
    Flow motionWords();
    Flow endOfMotion();
    void reportParentheses(const QString &block);
    void absoluteWords(const QString &block);
    void incrementalWords(const QString &block);
    // The position text moved on by an increment, kept short (see `positionTextLimit`).
    QString moved(const QString &position, const QString &increment);
    void keepUnmovedAxes();
    void straightMove();
    // A straight move between two points of the drawing axes, in a colour.
    void drawStraight(double h1, double v1, double h2, double v2, double colour);
    // The end point of the block becomes the start point of the next one.
    void handOverPosition();
    // The number of a text: the evaluator's result read as a number, 0 when it has none
    // or cannot be evaluated.
    double numberOf(const QString &text);

    // Arcs, corner rounding and chamfers (arcs.cpp, corners.cpp).
    Flow arcsAndMove();
    Flow drawArc(const QString &block);
    QString arcRadius(const QString &block);
    void cornerWords(const QString &block);
    QString cornerWord(const QString &block, const QString &word);
    void completeRounding();
    void completeChamfer();
    bool storeCorner();
    // A point of the drawing on the window, and back.
    double windowX(double h) const;
    double windowY(double v) const;
    double drawingH(double x) const;
    double drawingV(double y) const;
    // The corner words ",R" and ",C" of the block in hand, read with its motion words.
    QString cornerRadius_;
    QString chamfer_;

    // Cycle blocks (cycle_blocks.cpp).
    Flow cycleBlocks();
    Flow finishingReplay();
    std::optional<int> replayStart();
    Flow roughingCycle();
    Flow g70ReturnCheck();

    // End-of-block checks and the end of the text (end_of_text.cpp).
    Flow stopKey();
    Flow runToEnd();
    Flow leaveCheck();
    Flow endOfText();
    // Waits for any key with "描画完了何かキーを押してください" on the window; false
    // when the window was closed meanwhile.
    bool waitForKey();

    // The end prompt and its answers (end_prompt.cpp).
    // The answer's flow, or nothing when it matched no command.
    std::optional<Flow> endPrompt();
    std::optional<Flow> endPromptAnswer(const QString &answer);
    std::optional<Flow> endPromptView(const QString &answer);

    // Step test and step prompt (step_prompt.cpp).
    Flow stepTest();
    Flow stepPromptAnswer(const QString &answer);
    std::optional<Flow> stepPromptCommand(const QString &answer);
    std::optional<Flow> stepPromptView(const QString &answer);
    std::optional<Flow> stepPromptSetting(const QString &answer);
    std::optional<Flow> stepPromptNumber(const QString &answer);
    Flow statusThenTail();

    EngineState st_;
    Evaluator eval_;
    VariableStore vars_;
    WordReader words_;
    Plotter plot_;
    RoughingCycle cycle_;
    RunStatics statics_;
    std::unique_ptr<RunLocals> run_;
    // The position numbers of the panel rows and of the readout.
    ReadoutText panelX_{u"x "};
    ReadoutText panelZ_{u"z "};
    ReadoutText readoutX_{u"x "};
    ReadoutText readoutZ_{u"  z "};
};
