#pragma once

#include "run_fixture.h"

#include <cctype>
#include <cstddef>
#include <string>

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

// The name of a test that gives a prompt one answer of its table: its row number and
// the answer, with every character that a test name cannot hold as "_".
inline std::string answerTestName(std::size_t row, const char *answer)
{
    std::string name;
    for (const char c : std::string(answer))
        name += std::isalnum(static_cast<unsigned char>(c)) ? std::string(1, c) : "_";
    return std::to_string(row) + "_" + name;
}
