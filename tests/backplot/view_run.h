#pragma once

#include "run_fixture.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstddef>
#include <functional>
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

// Two checks of what a prompt's answer left behind, one after the other.
template <class After>
std::function<void(const After &)> both(std::function<void(const After &)> first,
                                        std::function<void(const After &)> second)
{
    return [first, second](const After &a) {
        first(a);
        second(a);
    };
}

// Where a prompt's answer sent the block, and the view and step limit it left, as
// the answer's row of a table says.
template <class Row, class After>
void expectFlowAndView(const Row &row, const After &a)
{
    EXPECT_EQ(a.flow.kind, row.kind);
    if (row.kind == Flow::Leave) {
        EXPECT_EQ(a.flow.entry, row.entry);
    }
    EXPECT_EQ(a.s.orgh, row.orgh);
    EXPECT_EQ(a.s.orgv, row.orgv);
    EXPECT_EQ(a.s.myscale, row.myscale);
    EXPECT_EQ(a.r.steplimit, row.steplimit);
}
