#pragma once

#include "arc_sweep.h"
#include "arc_window.h"
#include "on_window.h"
#include "pen.h"

#include "runtime/counting_cursor.h"

#include <cmath>
#include <cstdint>

// Walks the sweep over the window of `host`: a dot is set at every angle whose dot
// lands on the window, in the colour `colourAt(index)` of that angle (its count from
// the start of the sweep; a `Pen::ink`, none drawing nothing), with its grey twin, and then `afterDot()` runs. The
// angles between the stretches that can reach the window are skipped, not taken
// one by one: an arc far larger than the window costs no more than its part on it.
template <typename ColourAt, typename AfterDot>
void walkArc(const ArcSweep &arc, EngineHost &host, ColourAt colourAt, AfterDot afterDot)
{
    Pen pen(host.canvas());
    CountingCursor angle(arc.start, arc.end, arc.step);
    for (const AngleSpan &span : spansOnWindow(arc, host.windowWidth(), host.windowHeight()))
        for (angle.skipTo(span.from); !angle.done() && !angle.beyond(span.to); angle.next()) {
            const double a = angle.value();
            const double h = arc.centre.h + arc.radius * std::cos(a);
            const double v = arc.centre.v - arc.radius * std::sin(a);
            if (!onWindow(host, h, v))
                continue;
            pen.dotIn(h, v, colourAt(angle.index()));
            if (arc.offsetPath)
                pen.dotIn(arc.centre.h + arc.offsetRadius * std::cos(a),
                          arc.centre.v - arc.offsetRadius * std::sin(a), colours::grey);
            afterDot();
        }
}
