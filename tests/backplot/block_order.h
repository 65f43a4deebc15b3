#pragma once

#include "run_fixture.h"

#include <gtest/gtest.h>

#include <vector>

// A program and the order in which its drawing takes up the blocks.
struct BlockOrderCase {
    QStringList lines;       // the whole text
    std::vector<int> blocks; // the blocks taken up, in order
    QString lastMessage;     // the run's last box
};

// Draws the program once and checks the order of its blocks and its last box.
inline void expectBlockOrder(HeadlessRun &run, const BlockOrderCase &c)
{
    run.draw(program(c.lines));
    EXPECT_EQ(run.engine.blocks(), c.blocks);
    ASSERT_FALSE(run.host.messages().isEmpty());
    EXPECT_EQ(run.host.messages().constLast(), c.lastMessage);
}
