#pragma once

#include <QString>

#include <cstdint>
#include <vector>

// The order of the file screen's column sorts. Keys are compared by the codes of
// their characters in code page 932, each read as a signed 16-bit number: a
// single-byte character gives 0 to 255, a double-byte one lead × 256 + trail − 65536;
// a character outside the code page gives the code of the bytes FC FC.
using SortKey = std::vector<std::int16_t>;

SortKey sortKey(const QString &text);

// The key of a date text: a two-digit year is led by "19" when it is above 80,
// else by "20"; any other text is its own key.
QString dateKey(const QString &dateText);

// Whether the row with key a goes in front of the row with key b: an empty key, an
// equal key or a prefix either way goes in front; otherwise the first characters
// are compared by the size of their codes, then the keys character by character by
// their signed codes, larger first when descending, smaller first when not.
bool goesInFront(const SortKey &a, const SortKey &b, bool descending);

// The rows' new order (indices into keys): each row in turn, from the first, is put
// in front of the first row already placed that it goes in front of, or after all.
// Not a sort by an ordering (the rule above is none): rows of equal keys come out
// in reverse, and this order is what the users see.
std::vector<int> insertionOrder(const std::vector<SortKey> &keys, bool descending);

// The number a size text shows: its leading number once the ideographic and
// ordinary blanks in front are skipped; 0 for a folder row.
qint64 sizeKey(const QString &sizeText);

// The size column's order, by the same passes: a row goes in front of the first
// row placed whose key is smaller (descending) or greater (ascending), so that rows
// of equal size keep their order.
std::vector<int> sizeOrder(const std::vector<qint64> &keys, bool descending);
