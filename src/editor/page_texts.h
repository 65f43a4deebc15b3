#pragma once

#include "page_buttons.h"
#include "program_buffer.h"

#include <QList>
#include <QString>

#include <cstdint>

// The read view's pages: the whole file as the read view shows it, the header
// followed by every program, each program introduced by a separator line that
// carries its number. The page buttons only decide where the read view is
// positioned.

// "((**************** ", the number text of k, " ****************))".
QString separatorLine(int k);

// Whether a line is a separator line as separatorLine writes it, for any number.
bool isSeparatorLine(const QString &line);

// Fills `pagetext` and `pageSeparators` for the pages 0, 1, ... while their button
// is visible (the first hidden button ends the building; later pages keep their
// text). A page runs from
// the start of its first program to the line before the next page's first program
// (the last page to one past the last line read). A page leaves out its last line
// only when that line is empty and the line before it begins with "(", so that a
// title comment before the next program stays at the end of its page and a real
// last line (M30) is never dropped.
void buildPageTexts(ProgramBuffer &buffer, const PageButtonSink &buttons, std::int16_t pend);

// The read view's whole text: the header and every page text in order.
QString readViewText(const ProgramBuffer &buffer);

// The lines of that text, counted from 0, that are separator lines put between
// programs (a file line that reads like one is not among them).
QList<int> readViewSeparators(const ProgramBuffer &buffer);
