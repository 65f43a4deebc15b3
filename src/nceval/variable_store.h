#pragma once

#include "engine_state.h"
#include "runtime/variant.h"
#include "variable_list.h"

#include <QString>

#include <cstdint>

class Evaluator;

// The custom-macro variables of one editor window's drawing runs: locals #0 to #33
// per nest level, commons #34 and up shared by every level. Values are kept as the
// text the program wrote and evaluated at every read, never when stored.
class VariableStore {
public:
    VariableStore(EngineState &state, Evaluator &evaluator);

    // One entry for every request, told apart by the arguments:
    //   (0, "00", any level)   reset: every table emptied; returns the empty text;
    //   (-1, any text, level)  redraws the variable list from that level; Empty;
    //   (n, value, level)      set: stores the value text, redraws the list; Empty;
    //   (n, "", level)         get: the stored text evaluated, "[...]" when negative.
    // A local number below -1 or a level outside 0 to 4 raises subscript out of range;
    // a 52nd distinct common number since the reset ends the drawing run (RunEnded).
    Variant myhnum(std::int16_t hnum, const QString &hatai, std::int16_t hnest);

private:
    void reset();
    Variant common(std::int16_t hnum, const QString &hatai, std::int16_t hnest);
    Variant local(std::int16_t hnum, const QString &hatai, std::int16_t hnest);
    std::array<QString, 2> &commonRow(std::int16_t hnum);
    Variant evaluated(const QString &stored);
    void reportUndefined(std::int16_t hnum);

    EngineState &st_;
    Evaluator &eval_;
    VariableList list_;
};
