/*
 * Hands out slots by reference and notes the highest one touched, by reading or writing, so that
 * clearing visits no slot beyond it.
 */
#include "token_list.h"

#include "runtime/run_error.h"

#include <algorithm>

QString &TokenList::operator[](int slot)
{
    checkIndex(slot, slotCount);
    used_ = std::max(used_, slot + 1);
    return slots_[std::size_t(slot)];
}

void TokenList::clear()
{
    for (int slot = 0; slot < used_; ++slot)
        slots_[std::size_t(slot)].clear();
    used_ = 0;
    tokcount = 1;
}

bool isOperatorToken(const QString &slot)
{
    return slot == u"+" || slot == u"-" || slot == u"*" || slot == u"/";
}

bool beginsWithMulDiv(const QString &slot)
{
    return slot.startsWith(u'*') || slot.startsWith(u'/');
}

bool isSummand(const QString &slot)
{
    // An empty slot counts as a summand too; Val reads it as 0, so the sum is unchanged.
    return !beginsWithMulDiv(slot) && slot != u"+";
}
