#pragma once

#include <QString>

#include <array>

// The evaluator's working list of text tokens: slots 0 to 100, all empty when an
// evaluation starts. The tokenizer fills slots from 1 on; the reductions rewrite and
// empty slots in place, and only a reduced bracket moves later slots down.
class TokenList {
public:
    static constexpr int slotCount = 101;

    // The slot's text; any slot number outside 0 to 100 raises subscript out of range,
    // so an expression needing more than 100 tokens ends its evaluation there.
    QString &operator[](int slot);

    // Empties the slots handed out since the list was new or last emptied, so that
    // one list serves evaluation after evaluation.
    void clear();

    // The last slot the reductions visit.
    int tokcount = 1;

private:
    std::array<QString, slotCount> slots_;
    // One past the highest slot handed out.
    int used_ = 0;
};

// Exactly one of the operator characters "+", "-", "*", "/".
bool isOperatorToken(const QString &slot);
// A factor or divisor ("*3", "/ 2", a lone "*"): it works on the operand before it.
bool beginsWithMulDiv(const QString &slot);
// A slot that a sum adds with Val: neither a factor or divisor nor a lone "+".
bool isSummand(const QString &slot);
