#pragma once

#include "plot/plotter.h"
#include "test_host.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

// A plotter of the main editor on a headless window of 15360 x 11520 twips, whose
// arc delay only counts its passes.
class PlotTest : public ::testing::Test {
protected:
    explicit PlotTest(Profile profile = Profile::Main) : st(profile, host), plot(st) { st.mytimSpins = false; }

    using Op = RecordingCanvas::Op;

    const std::vector<Op> &ops() { return host.recording().ops(); }
    std::vector<Op> opsOf(Op::Kind kind) { return host.recording().opsOf(kind); }
    QStringList trace()
    {
        QStringList lines;
        for (const Op &op : ops())
            lines.append(op.toString());
        return lines;
    }
    const QStringList &messages() { return host.scripted().messages(); }

    // Whatever a test drew, no position or radius on the canvas may be NaN or
    // infinite.
    void TearDown() override
    {
        for (const Op &op : ops())
            for (const double v : {op.x1, op.y1, op.x2, op.y2, op.radius})
                ASSERT_TRUE(std::isfinite(v)) << op.toString().toStdString();
    }

    TestHost host;
    EngineState st;
    Plotter plot;
};

// Distance of a dot from a centre, for checks that dots lie on a circle.
inline double distanceFrom(const RecordingCanvas::Op &op, double h, double v)
{
    return std::hypot(op.x1 - h, op.y1 - v);
}
