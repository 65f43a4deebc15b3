#pragma once

#include "program_buffer.h"

#include "platform/canvas/canvas.h"

#include <QString>
#include <QStringList>

#include <cstdint>

// The program list that the main editor prints on its own surface: one entry per
// program of the buffer, then the free-writing entry, in two columns of 56 rows.
namespace programList {

constexpr double left = 5200;   // the cleared area
constexpr double top = 448;
constexpr double right = 11280;
constexpr double bottom = 12713; // at least; the area reaches the surface's bottom
constexpr double rowHeight = 179;
constexpr int rows = 56;
constexpr double firstColumn = 5300;
constexpr double secondColumn = 8000;

inline const QString freeEntryCaption = QStringLiteral("自由書き込み領域");

// Each entry shows nothing right of its column: the first column ends a little
// before the second begins, the second at the list area's right edge.
constexpr double columnGap = 60;

// Clears the list area down to the bottom of the surface (or 12713 when that is
// lower), so that no entry of the second column, however far down, stays.
void clear(Canvas &canvas);

struct Drawing {
    std::int16_t pend = 0;
    std::int16_t p = 0;       // the entry drawn as selected
    bool joinMode = false;
    bool marktoggle = false;  // the selected entry's mark toggles when join mode is on
};

// Clears the area and prints every entry: "○"/"◎" for an unselected unmarked or
// marked entry, "●" for the selected one, blue when unmarked and red when marked,
// then the number text, " : " and the program's first 20 characters. With join
// mode on and `marktoggle`, the selected entry's mark toggles first.
void draw(Canvas &canvas, ProgramBuffer &buffer, const Drawing &drawing);

// The edit view's text for program p of a list of `pend` entries: its lines, each
// with CR LF, leaving out a last line that begins with "(" (the next program's
// title comment) together with the empty lines just before it, as far back as three
// lines. The last program has no next program: its closing comment stays.
QString programText(const ProgramBuffer &buffer, int p, std::int16_t pend);

// The lines of the join save: the marked entries in list order, the free-writing
// entry's text split at its line breaks. Each program comes with its own title
// comment and without the next program's: where the program before it is not
// written, its title (the last line of that program, as programText leaves it out)
// is written first; where the program after it is not written, the lines that
// programText leaves out are left out. Programs written one after another come
// exactly as the buffer holds them.
QStringList joinSaveLines(const ProgramBuffer &buffer, std::int16_t pend);

} // namespace programList
