#pragma once

#include "engine_state.h"

#include <QString>

#include <array>
#include <cstdint>
#include <tuple>

class Evaluator;

// The on-screen list of the macro variables in a column at the window's right edge:
// the common variables with their stored texts (and the value of the longer ones),
// then the local variables of a nest level and of the deeper levels that hold call
// arguments. It is painted anew at every redraw; nothing of it is kept.
class VariableList {
public:
    VariableList(EngineState &state, Evaluator &evaluator);

    // Paints the list, showing the nest levels from `level` on. A level outside 0 to
    // 4 raises subscript out of range once its heading has been painted.
    void draw(std::int16_t level);

private:
    void commonSection(double x0, double &y);
    void levelSection(double x0, double &y, int level);
    bool holdsArguments(int level) const;
    QString shownValue(QString &cell);
    QString levelName() const;
    void row(double x0, double &y, const QString &text);

    EngineState &st_;
    Evaluator &eval_;
    // The start of each local variable's row, "#" + its number + "=", formed once.
    std::array<QString, std::tuple_size_v<decltype(EngineState::localvar)>> localLabels_;
};
