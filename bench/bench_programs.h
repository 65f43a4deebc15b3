#pragma once

#include <QString>
#include <QStringList>

// The programs the benchmark draws, as the edit view holds them, or translated for
// LinuxCNC's standalone interpreter rs274 (bench/rs274/compare): the same blocks,
// moves, arcs and loop turns in its dialect, RS274NGC.
enum class Dialect { Own, Rs274 };

// 3001 lines: a shaft profile of straight moves and G2/G3 arcs along Z, repeated;
// the text is as long as a drawing takes, so the run says so once.
QString movesAndArcs(Dialect dialect = Dialect::Own);

// 1000 lines: a WHILE loop of 20,000 turns over two assignments, then straight moves
// whose words are bracket expressions.
QString whileLoop(Dialect dialect = Dialect::Own);

// A G71 cycle that stops roughing at its cap of 10,000 passes.
QString manyPasses();

// Expressions of the kinds macro programs hold, for the evaluator alone.
QStringList expressions();
