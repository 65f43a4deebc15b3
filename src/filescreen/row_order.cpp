#include "row_order.h"

#include "runtime/text_file.h"

#include <cstdlib>

namespace {

bool leadByte(unsigned char byte)
{
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

bool ahead(int a, int b, bool descending)
{
    return descending ? a > b : a < b;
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
    std::vector<int> order;
    order.reserve(keys.size());
    for (int i = 0; i < int(keys.size()); ++i) {
        auto place = order.begin();
        while (place != order.end() && !goesInFront(keys[i], keys[*place], descending))
            ++place;
        order.insert(place, i);
    }
    return order;
}
