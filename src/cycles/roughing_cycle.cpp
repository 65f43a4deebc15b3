#include "roughing_cycle.h"

#include "cycle_drawing.h"
#include "cycle_text.h"

#include "nceval/engine_host.h"
#include "nceval/word_reader.h"
#include "runtime/number_text.h"
#include "runtime/resume_next.h"
#include "runtime/whole_number.h"

#include <cmath>

RoughingCycle::RoughingCycle(EngineState &state, WordReader &reader, Evaluator &evaluator, Plotter &plotter)
    : st_(state), reader_(reader), eval_(evaluator), plot_(plotter)
{
}

// The run's text comes back through the hand-over file for every cycle block. A
// block that holds a P anywhere, comments included, is the second block of its
// cycle; any other is the first.
void RoughingCycle::cycleBlock(CycleCall &call)
{
    const CycleText text = CycleText::takeHandOver();
    if (!text.holds(call.curline))
        return;
    const QString block = text.at(toLong(call.curline));
    if (!block.contains(u'P', Qt::CaseInsensitive)) {
        firstBlock(block, call.mynest);
        return;
    }
    CycleDrawing(CycleParts{st_, reader_, eval_, plot_}, call, text, kept).draw();
}

// G71 takes its depth of cut from U, G72 from W; both take the retract amount from R.
// The depth keeps its text unless it reads as a negative number, which turns
// positive: the cutting direction gives it its sign later.
void RoughingCycle::firstBlock(const QString &block, std::int16_t nestlv)
{
    double g = 0;
    resumeNext([&] { g = Val(reader_.mynum(block, QStringLiteral("G"), nestlv)); });
    if (g == 71)
        resumeNext([&] { kept.cutdepth = reader_.mynum(block, QStringLiteral("U"), nestlv); });
    resumeNext([&] { kept.retract = reader_.mynum(block, QStringLiteral("R"), nestlv); });
    kept.retractz = kept.retract;
    if (g == 72)
        resumeNext([&] { kept.cutdepth = reader_.mynum(block, QStringLiteral("W"), nestlv); });
    if (kept.cutdepth.isEmpty()) {
        st_.host.prompts().msgBox(block + QStringLiteral("切り込み量が指定されていませ 描画できませ"));
        return;
    }
    resumeNext([&] {
        const double depth = Val(kept.cutdepth);
        if (depth < 0)
            kept.cutdepth = Str(std::fabs(depth));
    });
}
