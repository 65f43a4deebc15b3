#pragma once

#include "run_fixture.h"

// Six blocks on the horizontal lathe, drawn from a view of scale 29 whose origin
// (7000, 5216) lies left of and above the window's centre (7680, 5760).
struct ViewRun : HeadlessRun {
    explicit ViewRun(Profile profile = Profile::Main) : HeadlessRun(profile, QStringLiteral("m"))
    {
        RunStatics &s = engine.statics();
        s.flgview = 1;
        s.orgh = 7000;
        s.orgv = 5216;
        s.myscale = 29;
    }

    QStringList draw()
    {
        return HeadlessRun::draw(program({QStringLiteral("O1"), QStringLiteral("G0 X10. Z0."), QStringLiteral("G1 Z-10."),
                                          QStringLiteral("X20."), QStringLiteral("Z-20."), QStringLiteral("X30.")}));
    }
};
