#include "profile_table.h"

QString ProfileTable::cell(int row, Column column) const
{
    return holds(row) ? rows_[std::size_t(row)][column] : QString();
}

void ProfileTable::set(int row, Column column, const QString &text)
{
    if (holds(row))
        rows_[std::size_t(row)][column] = text;
}
