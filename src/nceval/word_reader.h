#pragma once

#include "engine_state.h"

#include <QString>

#include <cstdint>

class VariableStore;

// Reads the value of an address word out of an NC block as value text: the
// characters of the value with every macro variable replaced by its value from the
// store ("X[#1+2.]" with #1 = 10 gives "[ 10+2.]"). The value is not evaluated here.
class WordReader {
public:
    WordReader(EngineState &state, VariableStore &store);

    // The value of the word with address `mycode` ("X", ",R", ...) outside comments
    // in the block `mystr`; the empty text when there is none, "err" when a square
    // bracket is left open. On the vertical lathe a negative value with a second
    // minus sign before the next axis letter is warned about.
    QString mynum(const QString &mystr, const QString &mycode, std::int16_t nestlv);

    // The value text that starts at character `iiis` (counted from 1) and runs to the
    // first character that cannot belong to a value, never beyond `iiie`.
    QString myatai(const QString &mystr, int iiis, int iiie, std::int16_t nestlv);

private:
    int addressPosition(const QString &mystr, const QString &mycode) const;
    bool lacksMacroBrackets(const QString &mystr, const QString &mycode, int s) const;
    bool readGroup(const QString &mystr, int &i, int last, std::int16_t nestlv, QString &out);
    QString variableValue(const QString &digits, std::int16_t nestlv);
    QString fetch(std::int16_t number, std::int16_t nestlv);

    EngineState &st_;
    VariableStore &store_;
};
