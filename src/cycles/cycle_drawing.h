#pragma once

#include "cycle_amounts.h"
#include "cycle_call.h"
#include "cycle_text.h"
#include "profile_table.h"

#include "nceval/engine_state.h"
#include "plot/screen_point.h"
#include "runtime/resume_next.h"
#include "runtime/whole_number.h"

#include <QString>

#include <optional>
#include <vector>

class Evaluator;
class Plotter;
class WordReader;

// The parts of the window's drawing engine that a cycle uses.
struct CycleParts {
    EngineState &st;
    WordReader &reader;
    Evaluator &eval;
    Plotter &plot;
};

// The drawing of one second cycle block: it collects the finishing profile, checks
// it and finds the cutting direction, draws the roughing passes segment by segment
// with a stop point after each segment, and ends with the finishing pass and the
// rapid return to the start point.
class CycleDrawing {
public:
    CycleDrawing(CycleParts parts, CycleCall &call, const CycleText &text, const FirstBlockAmounts &kept);

    void draw();

private:
    // No cycle draws more roughing passes than this, whatever its values.
    static constexpr int maxPasses = 10000;

    // The second block's words, the profile's first block and the start point
    // (block_parameters.cpp).
    void readParameters(const QString &block);
    std::optional<int> profileStart();
    void setStartPoint();

    // The finishing-profile table (profile_walk.cpp).
    void collectProfile(int firstLine);
    bool takeRow(const QString &block);
    void addIncrement(ProfileTable::Column column, const QString &delta);
    double plungeColour(const QString &block);

    // Reversals, cutting direction and the signs of the amounts (profile_checks.cpp).
    void checkProfile();
    void checkMonotony(ProfileTable::Column column, const QString &message);
    void decideDirection();
    void negate(QString &amount);

    // What the roughing passes of both cycle kinds share (roughing.cpp).
    void warnSameFirstRows(ProfileTable::Column column, const QString &axis);
    void startLine();
    bool roughSegments(bool (CycleDrawing::*levelReached)(), void (CycleDrawing::*pass)());
    bool depthLeadsToProfile();
    void retract();
    bool ahead(double a, double b) const;

    // The stop point after each segment of the roughing (stop_point.cpp).
    bool stopPoint();
    bool windowClosing() const;

    // G71: levels across X, cuts along Z (g71_passes.cpp).
    bool g71Roughing();
    bool g71LevelReached();
    void g71Pass();
    void g71Plunge();
    bool g71StraightCutEnd();
    void g71CutAndReturn();

    // G71 cut ends at corner radii, and the passes drawn there (corner_step.cpp).
    void cornerStep();
    bool cornerAtEnd();
    void cornerAtStart();
    bool hasRadius(int row) const;
    bool segmentAlongZ();
    bool levelsReachCorner(double xt);
    bool beyondCornerLimit(bool orAt) const;
    bool cornerPass();

    // G72: levels along Z, cuts across X (g72_passes.cpp).
    bool g72Roughing();
    bool g72LevelReached();
    void g72Pass();
    void g72StraightCutEnd();

    // Cut ends asked of the arc and corner-radius routines (point_queries.cpp).
    void g71ArcCutEnd();
    void g72ArcCutEnd();
    void askArc();
    void lowerCornerLimit();
    double cornerCutEnd(int from, int corner, int to, double level);
    void g72CornerCutEnd();
    void askFillet(int from, int corner, int to);
    double levelHeight(double x) const;
    ScreenPoint queryPoint(int row);

    // The finishing pass (finishing_pass.cpp).
    void finishingPass();
    void finishArc();
    void finishChamfer();
    void finishCorner();

    // Values, words of arc blocks and drawing (cycle_drawing.cpp).
    double value(const QString &text);
    double X(int row) { return cellValue(row, ProfileTable::X); }
    double Z(int row) { return cellValue(row, ProfileTable::Z); }
    double cellValue(int row, ProfileTable::Column column);
    double amount(const QString &text);
    double U() { return amount(amounts.Ufin); }
    double W() { return amount(amounts.Wfin); }
    double D() { return amount(amounts.cutdepth); }
    double R() { return amount(amounts.retract); }
    double Rz() { return amount(amounts.retractz); }
    QString word(const QString &block, const QString &code);
    QString arcWord(const QString &arc, QChar letter);
    void drawLine(double colour);
    ScreenPoint viewPoint(double x, double z) const;

    // Assigns a computed value; a run-time failure, or a value that is no finite
    // number, leaves the target as it was.
    template <typename Compute>
    void set(double &target, Compute compute)
    {
        resumeNext([&] { target = checkedFinite(compute()); });
    }

    EngineState &st;
    WordReader &reader;
    Evaluator &eval;
    Plotter &plot;
    CycleCall &call;
    const CycleText &text;

    CycleAmounts amounts;
    // The numbers of the amounts' texts read so far.
    struct KeptAmount {
        QString text;
        double number;
    };
    std::vector<KeptAmount> keptAmounts;
    ProfileTable profile;
    int line = 0;       // the block being read
    int kind = 1;       // 1 G71, 2 G72
    QString ptext;      // the P and Q words: sequence numbers of the profile's ends
    QString qtext;
    std::optional<double> col; // colour of the first plunge
    int n = 2;          // profile row being filled, later the row ending the segment at work
    int nlast = 2;      // the last profile row
    int cutdir = 0;     // cutting direction; 0 while undecided
    double prevx = 0;   // start of the next line (X a diameter)
    double prevz = 0;
    double curx = 0;    // end of the next line
    double curz = 0;
    int first = 0;      // 1 from the first plunge on
    int passes = 0;     // roughing passes drawn so far
    // G71: a level ahead of this X goes past the corner at the segment's end to the
    // corner radius at its start; unset until a segment with radii at both ends.
    std::optional<double> cornerlim;
};
