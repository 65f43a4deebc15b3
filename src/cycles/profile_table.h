#pragma once

#include <QString>

#include <array>
#include <optional>

// The finishing profile of one cycle as the program wrote it: row 0 the start
// point, row 1 the start point shifted by the finishing allowances, rows 2 onward
// one point per profile block from N=P to N=Q. Every cell keeps its text, and the
// number of a text that evaluated without a message until the text is set anew:
// the passes read the same cells thousands of times.
class ProfileTable {
public:
    static constexpr int lastRow = 50;

    enum Column {
        X = 0,       // diameter
        Z = 1,
        CornerR = 2, // ",R" corner radius at the end of the row's segment
        Chamfer = 3, // ",C" chamfer at the end of the row's segment
        Arc = 4,     // the whole block, when the row's segment is an arc
    };

    static bool holds(int row) { return row >= 0 && row <= lastRow; }

    // The text of a cell; the empty text for a row outside the table.
    QString cell(int row, Column column) const;
    // Rows outside the table take nothing.
    void set(int row, Column column, const QString &text);
    // The number kept for a cell's text; nothing for a row outside the table.
    std::optional<double> number(int row, Column column) const;
    void keepNumber(int row, Column column, double number);

private:
    struct Cell {
        QString text;
        std::optional<double> number;
    };

    std::array<std::array<Cell, 5>, lastRow + 1> rows_;
};
