#pragma once

#include "profile.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

class EngineHost;

// The window-level values that the parts of one drawing engine share: what the
// original window kept in public variables, control tags and captions. The window
// reads and writes the same fields.
struct EngineState {
    EngineState(Profile profile, EngineHost &host) : profile(profile), host(host) {}

    const Profile profile;
    EngineHost &host;

    // Lathe type: "t" vertical lathe (X to the right, Z up), "m" horizontal lathe.
    QString lathemode = QStringLiteral("t");
    // Name of the program being drawn (the main editor's Label1 caption).
    QString programName;
    // The simple editor's name of the last fetched program.
    QString myfname;

    // Mailboxes between the window's handlers and its drawing run.
    // The last drawing key ("esc", "U", "v", ... or a key code as text).
    QString keycmd;
    // 9999 once the main editor window is being closed: the run in progress ends.
    std::int16_t qflg = 0;

    // 1 while an indirect variable reference is worked out: no undefined-variable message.
    std::int16_t flgif = 0;
    // Square-root failure code of the evaluator: 0 none, 1 ASIN, 2 ACOS, 3 SQRT, 4 SQR.
    std::int16_t sqrerr = 0;
    // "end" once the user has chosen to leave the drawing at its end prompt.
    QString mybflg;
    // The editor's current program number, kept across a macro-program fetch.
    std::int16_t p = 0;
    // The drawing speed chosen last, kept from run to run.
    std::int16_t mybspeed = 0;

    // Passes made by the arc's busy-wait `mytim` so far. With `mytimSpins` false the
    // passes are only counted, not spent, so that tests draw arcs at full speed.
    double mytimPasses = 0;
    bool mytimSpins = true;

    // Point-query slots through which the roughing cycle asks the arc and corner
    // routines for a point instead of a drawing; empty when no question is pending.
    QString qy;
    QString qx;
    QString qmode;
    // Region zoom: 0 idle, 1 first corner awaited, 2 second corner awaited, 3 both stored.
    std::int16_t bflg = 0;
    // Corners of a region zoom, as text.
    std::array<QString, 4> zoomrect;
    // Second tangent point of the last corner radius (horizontal, vertical), as text.
    QString filletendH;
    QString filletendV;

    // Macro variables of the drawing runs, kept between runs until the next reset.
    // Local variables #0 to #33, one value text per nest level 0 to 4; the empty
    // text means no value.
    std::array<std::array<QString, 5>, 34> localvar;
    // Common variables #34 and up, one row each in first-mention order: column 0 the
    // number as decimal digits (empty for a free row), column 1 its value text.
    std::array<std::array<QString, 2>, 61> commonvar;
    // The name each nest level shows in the variable list.
    std::array<QString, 5> nestname;
    // The local variable last reported undefined; unset until the first report.
    std::optional<std::int16_t> lastundef;
};
