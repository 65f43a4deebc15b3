#include "token_list.h"

#include "runtime/run_error.h"

QString &TokenList::operator[](int slot)
{
    checkIndex(slot, slotCount);
    return slots_[std::size_t(slot)];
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
    return !beginsWithMulDiv(slot) && slot != u"+";
}
