#include "platform/files/text_file.h"

#include <QByteArray>
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>
#include <random>

namespace {

QByteArray roundTrip(const QByteArray &bytes) { return encodeCp932(decodeCp932(bytes)); }

QByteArray pairOf(int lead, int trail)
{
    const char pair[] = {char(lead), char(trail)};
    return QByteArray(pair, 2);
}

std::string hex(const QByteArray &bytes) { return bytes.toHex(' ').toStdString(); }

// The code after a double-byte code: the next trail byte (0x7F is none), after
// 0xFC the first of the next lead byte.
int nextCode(int code)
{
    const int trail = code & 0xFF;
    if (trail == 0xFC)
        return (code & 0xFF00) + 0x100 + 0x40;
    return code + (trail == 0x7E ? 2 : 1);
}

// The pairs whose character the table also has under another code, and the code it
// writes for it: NEC's row 13 and the NEC-selected IBM rows (ED, EE) beside the
// row 2 symbols and the IBM rows (FA to FC), and IBM symbols that row 2 or row 13
// hold too.
const std::map<QByteArray, QByteArray> &twoCodeCharacters()
{
    static const std::map<QByteArray, QByteArray> table = [] {
        std::map<QByteArray, QByteArray> pairs;
        const auto add = [&](int from, int to, int count = 1) {
            for (int i = 0; i < count; ++i, from = nextCode(from), to = nextCode(to))
                pairs[pairOf(from >> 8, from & 0xFF)] = pairOf(to >> 8, to & 0xFF);
        };
        add(0x8790, 0x81E0), add(0x8791, 0x81DF), add(0x8792, 0x81E7), add(0x8795, 0x81E3), add(0x8796, 0x81DB);
        add(0x8797, 0x81DA), add(0x879A, 0x81E6), add(0x879B, 0x81BF), add(0x879C, 0x81BE);
        add(0xED40, 0xFA5C, 360);
        add(0xEEEF, 0xFA40, 10), add(0xEEF9, 0x81CA), add(0xEEFA, 0xFA55, 3);
        add(0xFA4A, 0x8754, 10), add(0xFA54, 0x81CA), add(0xFA58, 0x878A), add(0xFA59, 0x8782);
        add(0xFA5A, 0x8784), add(0xFA5B, 0x81E6);
        return pairs;
    }();
    return table;
}

// Whether a lead byte and the first byte of a code after it read as one pair.
bool joins(char lead, const QByteArray &code)
{
    return decodeCp932(QByteArray(1, lead) + code.left(1)).size() == 1;
}

// The first code, in code order, of the character that the table writes as
// `tableCode`, that does not join the stand-in byte `lead` before it.
QByteArray firstCodeApart(char lead, const QByteArray &tableCode)
{
    std::vector<QByteArray> codes{tableCode};
    for (const auto &[pair, written] : twoCodeCharacters())
        if (written == tableCode)
            codes.push_back(pair);
    std::sort(codes.begin(), codes.end());
    for (const QByteArray &code : codes)
        if (!joins(lead, code))
            return code;
    return {};
}

// Every single byte, alone and before a line end: one character that writes back
// as the byte; never the replacement character nor U+001A for a byte that is not 1A.
TEST(CodePageRoundTrip, EverySingleByteComesBackAsItWas)
{
    for (int b = 0; b <= 0xFF; ++b) {
        const QByteArray byte(1, char(b));
        const QString text = decodeCp932(byte);
        ASSERT_EQ(text.size(), 1) << hex(byte);
        EXPECT_NE(text[0], QChar::ReplacementCharacter) << hex(byte);
        EXPECT_TRUE(b == 0x1A || text[0] != QChar(0x1A)) << hex(byte);
        EXPECT_EQ(roundTrip(byte), byte) << hex(byte);
        EXPECT_EQ(roundTrip(byte + "\r\n"), byte + "\r\n") << hex(byte);
    }
}

// Every byte from 0x80 up followed by every byte: the same bytes back, except the
// characters with two codes, which come back as the table's code and as the same
// text.
TEST(CodePageRoundTrip, EveryPairComesBackAsItWasOrAsTheTablesCode)
{
    std::map<QByteArray, QByteArray> changed;
    for (int first = 0x80; first <= 0xFF; ++first)
        for (int second = 0; second <= 0xFF; ++second) {
            const QByteArray pair = pairOf(first, second);
            const QByteArray back = roundTrip(pair);
            if (back != pair)
                changed[pair] = back;
        }
    for (const auto &[pair, back] : changed)
        EXPECT_EQ(decodeCp932(back), decodeCp932(pair)) << hex(pair);
    std::string listed;
    for (const auto &[pair, back] : changed)
        listed += hex(pair) + " -> " + hex(back) + "\n";
    EXPECT_EQ(changed, twoCodeCharacters()) << listed;
}

struct StandInCase {
    const char *name;
    QByteArray bytes;
    QString text;
};

void PrintTo(const StandInCase &c, std::ostream *os) { *os << c.name; }

class StandIns : public testing::TestWithParam<StandInCase> {};

TEST_P(StandIns, ReadAsOneLoneSurrogatePerByteAndWriteBackAsTheBytes)
{
    EXPECT_EQ(decodeCp932(GetParam().bytes), GetParam().text);
    EXPECT_EQ(encodeCp932(GetParam().text), GetParam().bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Bytes, StandIns,
    testing::Values(StandInCase{"UnassignedPair", "\x85\x40", QStringLiteral(u"\xDC85@")},
                    StandInCase{"UnassignedPairOfTwoHighBytes", "\xEB\x9F", QStringLiteral(u"\xDCEB\xDC9F")},
                    StandInCase{"StrayBytes", "\x80\xA0\xFD\xFE\xFF",
                                QStringLiteral(u"\xDC80\xDCA0\xDCFD\xDCFE\xDCFF")},
                    StandInCase{"LeadByteAtTheEnd", "AB\x90", QStringLiteral(u"AB\xDC90")},
                    StandInCase{"LeadByteBeforeALineEnd", "\x8d\r\n", QStringLiteral(u"\xDC8D\r\n")},
                    StandInCase{"LeadByteBeforeAKana", "\x88\x40\xB1", QStringLiteral(u"\xDC88@ｱ")},
                    StandInCase{"LeadByteBeforeAPair", "\x85\x82\xA0", QStringLiteral(u"\xDC85あ")},
                    StandInCase{"StandInsBetweenCharacters", "O1(\xFF\x8D\x72\x80)",
                                QStringLiteral(u"O1(\xDCFF荒\xDC80)")},
                    // A character with two codes after a lead byte's stand-in keeps the
                    // code it was read with where the table's code would join the byte.
                    StandInCase{"LeadByteBeforeANecSelectedIbmKanji", "\xEE\xED\x40", QStringLiteral(u"\xDCEE纊")},
                    StandInCase{"LeadByteBeforeAnIbmNumeral", "\x87\xFA\x4A", QStringLiteral(u"\xDC87Ⅰ")},
                    StandInCase{"LeadByteBeforeANecSelectedNumeral", "\xEE\xEE\xEF", QStringLiteral(u"\xDCEEⅰ")},
                    StandInCase{"LeadByteBeforeTheTablesOwnCode", "\x85\xFA\x5C", QStringLiteral(u"\xDC85纊")}),
    [](const testing::TestParamInfo<StandInCase> &info) { return std::string(info.param.name); });

// A character the code page cannot hold does not write as itself: the save's check
// (read what would be written) sees the difference. A surrogate that is not a
// stand-in, and a character outside the 16-bit range, are such characters.
TEST(CodePageRoundTrip, CharactersOutsideTheCodePageDoNotComeBack)
{
    const QString typed[] = {QStringLiteral("€"), QStringLiteral("한"), QStringLiteral(u"\xD800"),
                             QStringLiteral(u"\xDC41"), QStringLiteral(u"\xDBFF\xDC85"), QStringLiteral(u"A\xD800\xDC80")};
    for (const QString &text : typed)
        EXPECT_NE(decodeCp932(encodeCp932(text)), text) << text.toStdU16String().size();
}

// Random byte strings from an alphabet that favours the troublesome bytes: read and
// written back, every byte comes back, a character with two codes as the table's
// code unless that code would join the stand-in byte before it into a pair (then as
// the first of its codes that does not); and the bytes written read as the same
// text. Each character of the text accounts for its
// bytes: two for a double-byte character, one for the others (ASCII, half-width
// kana, stand-ins).
TEST(CodePageRoundTrip, RandomBytesComeBackAsTheyWere)
{
    const unsigned char alphabet[] = {'\r', '\n', 'A', '@', '\\', 0x1A, 0x7F, 0x80, 0x81, 0x82, 0x85, 0x87, 0x88,
                                      0x9F, 0xA0, 0xA0, 0xB1, 0xDF, 0xE0, 0xEA, 0xEB, 0xED, 0xEE, 0xF0, 0xFA,
                                      0xFC, 0xFD, 0xFE, 0xFF, 0x40, 0x5C, 0x7E, 0x9E, 0xFB};
    std::mt19937 random(9301);
    std::uniform_int_distribution<int> length(0, 48);
    std::uniform_int_distribution<int> any(0, 0xFF);
    std::uniform_int_distribution<std::size_t> pick(0, sizeof alphabet - 1);
    for (int round = 0; round < 20000; ++round) {
        QByteArray bytes;
        for (int i = length(random); i > 0; --i)
            bytes += char(random() % 4 == 0 ? any(random) : alphabet[pick(random)]);
        const QString text = decodeCp932(bytes);
        QByteArray expected;
        qsizetype at = 0;
        char16_t previous = 0;
        for (const QChar c : text) {
            const bool oneByte = c.unicode() < 0x80 || (c.unicode() >= 0xFF61 && c.unicode() <= 0xFF9F) ||
                                 (c.unicode() >= 0xDC80 && c.unicode() <= 0xDCFF);
            const QByteArray taken = bytes.mid(at, oneByte ? 1 : 2);
            const auto twoCodes = twoCodeCharacters().find(taken);
            const bool afterAStandIn = previous >= 0xDC80 && previous <= 0xDCFF;
            previous = c.unicode();
            if (twoCodes == twoCodeCharacters().end())
                expected += taken;
            else if (afterAStandIn && joins(bytes[at - 1], twoCodes->second))
                expected += firstCodeApart(bytes[at - 1], twoCodes->second);
            else
                expected += twoCodes->second;
            at += taken.size();
        }
        ASSERT_EQ(at, bytes.size()) << hex(bytes);
        ASSERT_EQ(encodeCp932(text), expected) << hex(bytes);
        ASSERT_EQ(decodeCp932(expected), text) << hex(bytes);
    }
}

}
