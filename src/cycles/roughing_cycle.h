#pragma once

#include "cycle_amounts.h"
#include "cycle_call.h"

#include "nceval/engine_state.h"

#include <QString>

#include <cstdint>

class Evaluator;
class Plotter;
class WordReader;

// The two-block G71/G72 roughing cycles of one editor window. The first block of a
// cycle (G71 U2. R.5) leaves its depth of cut and retract amount here; the second
// (G71 P10 Q50 U.4 W.1) draws the roughing passes toward the finishing profile
// N=P..N=Q and then the finishing pass, ending at the cycle's start point.
class RoughingCycle {
public:
    RoughingCycle(EngineState &state, WordReader &reader, Evaluator &evaluator, Plotter &plotter);

    // One G71 or G72 block of a drawing run, after the run has written its text to
    // the hand-over file and emptied `qmode`. `curline` indexes the block in that
    // text; after a second block it names the block N=Q, so that the run goes on
    // after the profile. The block index is the main editor's 16-bit whole number
    // or the simple editor's double; the cycle works on it as a double.
    template <typename LineIndex>
    void mycycle(LineIndex &curline, const QString &curh, const QString &curv, const double &orgh,
                 const double &orgv, const double &myscale, double &drawcolor, const double &steplimit,
                 const double &movecnt, std::int16_t &curspeed, const std::int16_t &compoff,
                 const std::int16_t &mynest, const int &orient)
    {
        double line = curline;
        CycleCall call{line,  curh,      curv,    orgh,     orgv,    myscale, drawcolor,
                       steplimit, movecnt, curspeed, compoff, mynest, orient};
        cycleBlock(call);
        curline = static_cast<LineIndex>(line);
    }

    // What the last first block left for the second: the depth of cut, the retract
    // amount and its copy for the Z retract, as written. They last as long as the
    // window and are never cleared.
    FirstBlockAmounts kept;

private:
    void cycleBlock(CycleCall &call);
    void firstBlock(const QString &block, std::int16_t nestlv);

    EngineState &st_;
    WordReader &reader_;
    Evaluator &eval_;
    Plotter &plot_;
};
