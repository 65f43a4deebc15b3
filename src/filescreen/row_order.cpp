#include "row_order.h"

#include "platform/files/text_file.h"

#include <algorithm>
#include <cstdlib>

namespace {

bool leadByte(unsigned char byte)
{
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

bool ahead(qint64 a, qint64 b, bool descending)
{
    return descending ? a > b : a < b;
}

// Rows 0 to count − 1 placed one by one, each in front of the first row already
// placed that `inFront(row, placed)` puts it before, or after them all.
template <class InFront>
std::vector<int> insertedInTurn(int count, InFront inFront)
{
    std::vector<int> order;
    order.reserve(count);
    for (int i = 0; i < count; ++i) {
        auto place = order.begin();
        while (place != order.end() && !inFront(i, *place))
            ++place;
        order.insert(place, i);
    }
    return order;
}

// The same placing where `inFront` orders the rows (those it puts a row behind come
// first in every placed sequence), so that the place is found by halving.
template <class InFront>
std::vector<int> insertedInTurnOrdered(int count, InFront inFront)
{
    std::vector<int> order;
    order.reserve(count);
    for (int i = 0; i < count; ++i)
        order.insert(std::partition_point(order.begin(), order.end(), [&](int placed) { return !inFront(i, placed); }),
                     i);
    return order;
}

// Keys of one length, none empty, compare as an order: none is the start of another.
bool ofOneLength(const std::vector<SortKey> &keys)
{
    return std::all_of(keys.begin(), keys.end(),
                       [&](const SortKey &key) { return !key.empty() && key.size() == keys.front().size(); });
}

}

SortKey sortKey(const QString &text)
{
    const QByteArray bytes = encodeCp932(text);
    SortKey key;
    key.reserve(bytes.size());
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (leadByte(byte) && i + 1 < bytes.size()) {
            const auto trail = static_cast<unsigned char>(bytes[++i]);
            key.push_back(static_cast<std::int16_t>(byte * 256 + trail - 65536));
        } else {
            key.push_back(byte);
        }
    }
    return key;
}

QString dateKey(const QString &dateText)
{
    if (dateText.size() < 3 || dateText[2] != u'/')
        return dateText;
    return (dateText.left(2).toInt() > 80 ? QStringLiteral("19") : QStringLiteral("20")) + dateText;
}

bool goesInFront(const SortKey &a, const SortKey &b, bool descending)
{
    if (a.empty() || b.empty())
        return true;
    const int firstA = std::abs(a.front());
    const int firstB = std::abs(b.front());
    if (firstA != firstB)
        return ahead(firstA, firstB, descending);
    for (size_t m = 0; m < b.size(); ++m) {
        if (m >= a.size())
            return true;
        if (a[m] != b[m])
            return ahead(a[m], b[m], descending);
    }
    return true;
}

std::vector<int> insertionOrder(const std::vector<SortKey> &keys, bool descending)
{
    const auto inFront = [&](int row, int placed) { return goesInFront(keys[row], keys[placed], descending); };
    if (ofOneLength(keys))
        return insertedInTurnOrdered(int(keys.size()), inFront);
    return insertedInTurn(int(keys.size()), inFront);
}

qint64 sizeKey(const QString &sizeText)
{
    qsizetype start = 0;
    while (start < sizeText.size() && (sizeText[start] == u' ' || sizeText[start] == u'\u3000'))
        ++start;
    qsizetype end = start;
    while (end < sizeText.size() && sizeText[end].isDigit())
        ++end;
    return sizeText.mid(start, end - start).toLongLong();
}

std::vector<int> sizeOrder(const std::vector<qint64> &keys, bool descending)
{
    return insertedInTurnOrdered(int(keys.size()),
                                 [&](int row, int placed) { return ahead(keys[row], keys[placed], descending); });
}
