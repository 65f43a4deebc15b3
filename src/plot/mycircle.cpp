#include "arc_walk.h"
#include "plotter.h"

#include "nceval/engine_host.h"
#include "runtime/number_text.h"
#include "runtime/run_error.h"
#include "runtime/whole_number.h"

#include <cmath>
#include <cstdint>
#include <optional>

namespace {

// The arc's angle arithmetic uses this value of pi, so that its sweeps end where
// the users' drawings have always ended them.
constexpr double arcPi = 3.141592;

const QString chordTooLong = QStringLiteral("円弧補間 2点の距離が直径以上です");

// Cyan, the colour of G02 moves, runs clockwise on the window and every other
// colour counter-clockwise; the vertical lathe's view (`flgty` -1) mirrors both.
bool runsClockwise(double iro, double flgty)
{
    const bool cyan = iro == colours::cyan;
    return flgty == -1 ? !cyan : cyan;
}

}

void Plotter::mycircle(const double &z1, const double &x1, const double &z2, const double &x2, const double &rrr,
                       const double &iro, double &bspeed, const double &nn, const double &bi, const double &flgg40,
                       const double &flgty)
{
    if (nn > 0)
        bspeed = 0;
    Pen pen(st_.host.canvas());
    const auto markEnds = [&] {
        pen.circle(z1, x1, 10, colours::blue);
        pen.circle(z2, x2, 10, colours::red);
    };
    if (z1 == z2 && x1 == x2) {
        markEnds();
        return;
    }

    // The centre lies on the chord's perpendicular bisector, on the side that makes
    // the arc in the commanded sense the shorter one; on the chord itself when the
    // chord is longer than the diameter.
    const double dz = z2 - z1;
    const double dy = x2 - x1;
    const double h = std::sqrt(dy * dy + dz * dz) / 2;
    double d = 0;
    if (h <= rrr)
        d = std::sqrt(rrr * rrr - h * h);
    else
        st_.host.prompts().msgBox(chordTooLong);
    if (rrr == 0)
        throw RunError(RunError::DivisionByZero);
    const bool clockwise = runsClockwise(iro, flgty);
    const double side = clockwise ? d : -d;
    const ScreenPoint centre{(z1 + z2) / 2 - side * dy / (2 * h), (x1 + x2) / 2 + side * dz / (2 * h)};

    if (answerArcQuery(centre, rrr))
        return;

    if (bi < 0)
        throw RunError(RunError::InvalidCall);
    const double dotstep = divide(1.0, rrr * std::pow(bi, 0.05));
    const ArcSweep arc = arcSweep(centre, rrr, {z1, x1}, {z2, x2}, clockwise, arcPi, dotstep, flgg40);
    const std::optional<Colour> ink = Pen::ink(iro);
    walkArc(arc, st_.host, [&](std::int64_t) { return ink; }, [&] { mytim(bspeed / 100, 1); });
    markEnds();
}

// A question in `qy` asks where the level line at that height meets the arc's whole
// circle on its right; a question in `qx` where the upright line at that width meets
// it at its top. The answer goes into the other slot. A line that misses the
// circle raises invalid call before any slot changes.
bool Plotter::answerArcQuery(const ScreenPoint &centre, double rrr)
{
    if (!st_.qy.isEmpty()) {
        const double q = Val(st_.qy);
        const double a = centre.h + rrr * squareRoot(1 - std::pow((centre.v - q) / rrr, 2));
        emptyZoomCorners();
        st_.qy.clear();
        st_.qx = Str(a);
        return true;
    }
    if (!st_.qx.isEmpty()) {
        const double q = Val(st_.qx);
        const double a = centre.v - rrr * squareRoot(1 - std::pow((q - centre.h) / rrr, 2));
        emptyZoomCorners();
        st_.qx.clear();
        st_.qy = Str(a);
        return true;
    }
    return false;
}
