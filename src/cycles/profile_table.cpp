/*
 * Bounds-checks every cell access and ties each kept number to the text it came from.
 */
#include "profile_table.h"

QString ProfileTable::cell(int row, Column column) const
{
    return holds(row) ? rows_[std::size_t(row)][column].text : QString();
}

void ProfileTable::set(int row, Column column, const QString &text)
{
    // Replacing the whole cell drops the old number, so keepNumber must come after set.
    if (holds(row))
        rows_[std::size_t(row)][column] = Cell{text, std::nullopt};
}

std::optional<double> ProfileTable::number(int row, Column column) const
{
    return holds(row) ? rows_[std::size_t(row)][column].number : std::nullopt;
}

void ProfileTable::keepNumber(int row, Column column, double number)
{
    if (holds(row))
        rows_[std::size_t(row)][column].number = number;
}
