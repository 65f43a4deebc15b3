#pragma once

#include "run_fixture.h"

#include <gtest/gtest.h>

#include <vector>

// A program and the order in which its drawing takes up the blocks.
struct BlockOrderCase {
    QStringList lines;       // the whole text
    std::vector<int> blocks; // the blocks taken up, in order
    QString lastMessage;     // the box that ends the run; empty: it reaches the end of its text
};

// Draws the program once and checks the order of its blocks up to the end of its text,
// and how the run ends.
inline void expectBlockOrder(HeadlessRun &run, const BlockOrderCase &c)
{
    run.draw(program(c.lines));
    EXPECT_EQ(run.engine.blocksBeforeEnd(), c.blocks);
    if (c.lastMessage.isEmpty()) {
        EXPECT_TRUE(run.engine.reachedEnd());
        return;
    }
    EXPECT_FALSE(run.engine.reachedEnd());
    ASSERT_FALSE(run.host.messages().isEmpty());
    EXPECT_EQ(run.host.messages().constLast(), c.lastMessage);
}
