#include "run_fixture.h"
#include "run_texts.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

using Yield = HeadlessHost::Yield;

// Runs whose arcs reach far beyond the window: a radius of a billion units, a corner
// radius as large, and a small arc after three region zooms into a region of one
// twip, picked at the end prompt (the waits at the end of each text count too).
struct LargeArcCase {
    const char *name;
    QStringList lines;
    int zooms;
    bool arcShows; // the arc sets its cyan dots on the window
};

// Each run ends by itself, within budgets of window size reads and drawing
// operations far below the number of angles of its arcs (billions, or trillions
// after the zooms): the angles off the window are never taken one by one.
TEST(LargeArcs, EachRunEndsWithinABoundedNumberOfDrawingOperations)
{
    const LargeArcCase cases[] = {
        {"arc", {QStringLiteral("G2Z-2000000000.R1000000000.")}, 0, true},
        {"corner radius",
         {QStringLiteral("G0X0Z0"), QStringLiteral("G1X4000000000.,R1000000000."), QStringLiteral("G1Z-4000000000.")},
         0, false},
        {"arc after three region zooms",
         {QStringLiteral("O1"), QStringLiteral("G0X0Z0"), QStringLiteral("G1U10.W-10."),
          QStringLiteral("G2U10.W-10.R10."), QStringLiteral("M30")},
         3, true},
    };
    for (const LargeArcCase &c : cases) {
        SCOPED_TRACE(c.name);
        HeadlessRun run;
        run.host.setYieldBudget(HeadlessRun::yieldBudget, 1000000);
        run.host.setSizeReadBudget(1000000);
        for (int i = 0; i < c.zooms; ++i) {
            run.host.scripted().answerInput(QStringLiteral("V"));
            run.host.click(Yield::wait(3 * i + 2), 5000, 5000);
            run.host.click(Yield::wait(3 * i + 3), 5001, 5001);
        }
        QStringList trace;
        ASSERT_NO_THROW(trace = run.draw(program(c.lines)));
        EXPECT_FALSE(run.host.closedByBudget());
        EXPECT_EQ(trace.filter(texts::endPrompt).size(), c.zooms + 1);
        EXPECT_EQ(run.host.messages().count(texts::backToDrawing), c.zooms);
        EXPECT_EQ(trace.contains(QRegularExpression(QStringLiteral("^pset .* %1$").arg(colours::cyan))), c.arcShows);
    }
}

}
