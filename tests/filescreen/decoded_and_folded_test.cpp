#include "qstring_printer.h"

#include "filescreen/decoded_and_folded.h"
#include "filescreen/keywords.h"

#include "platform/files/text_file.h"

#include <QByteArray>

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

std::string hex(const QByteArray &bytes) { return bytes.toHex(' ').toStdString(); }

// Random byte strings of pieces that meet at every place of a block of sixteen
// bytes: ASCII of both cases, every kind of line end, half-width kana with and
// without their marks, full-width ASCII, kanji, pairs the code page does not
// assign, lead bytes before a line end or at the end, and any byte at all. The pass
// gives decodeCp932's text, foldedText's fold of it and the places of its "O"s.
TEST(DecodeAndFoldTest, GivesTheDecodedTextItsFoldAndItsOsForRandomBytes)
{
    const QByteArray pieces[] = {
        "\r\n", "\n\r", "\r", "\n", "\r\n\r\n", "O1234(", "G01 X20.5 Z-1.25 F0.2", "T0707 M03 S800",
        "ABCDEFGHIJKLMNOPQRSTUVWXYZ", "@[`{az", " ", "\x1a\x1c\x7f",
        "\xb6\xde", "\xca\xdf", "\xb3\xde", "\xb1\xde", "\xde", "\xdf", "\xb6", "\xca",
        "\x82\x60", "\x82\x94", "\x82\x6e", "\x82\x4f", "\x81\x40", "\x81\x69",
        encodeCp932(QStringLiteral("外径荒加工")), "\x85\x40", "\xeb\x40", "\x81\x0d", "\x81", "\x9f",
        "\xfc\xfc", "\xfd", "\xff", "\x80", "\xa0", "\x81\x7f",
    };
    std::mt19937 random(4711);
    std::uniform_int_distribution<int> count(0, 40);
    std::uniform_int_distribution<int> any(0, 0xFF);
    std::uniform_int_distribution<std::size_t> pick(0, std::size(pieces) - 1);
    for (int round = 0; round < 20000; ++round) {
        QByteArray bytes;
        for (int k = count(random); k > 0; --k)
            bytes += random() % 8 == 0 ? QByteArray(1, char(any(random))) : pieces[pick(random)];
        const DecodedAndFolded read = decodeAndFold(bytes);
        const QString text = decodeCp932(bytes);
        ASSERT_EQ(read.text, text) << hex(bytes);
        ASSERT_EQ(read.folded, foldedText(text)) << hex(bytes);
        std::vector<qsizetype> placesOfO;
        for (qsizetype at = text.indexOf(u'O'); at >= 0; at = text.indexOf(u'O', at + 1))
            placesOfO.push_back(at);
        ASSERT_EQ(read.placesOfO, placesOfO) << hex(bytes);
    }
}

// The characters at the edges of every range that the fold changes, and their
// neighbours outside it: ASCII letters, full-width ASCII, the ideographic space and
// half-width katakana. Each stands twenty times in a row, so that it passes through
// the blocks that are folded many characters at once and through the single steps
// after them. The characters of the code page are also read from its bytes.
TEST(DecodeAndFoldTest, FoldsTheEdgesOfEachRangeAndLeavesTheirNeighbours)
{
    const struct {
        char16_t character;
        char16_t folded;
        bool inCodePage;
    } cases[] = {
        {u'@', u'@', true},       {u'A', u'a', true},       {u'O', u'o', true},       {u'Z', u'z', true},
        {u'[', u'[', true},       {u'`', u'`', true},       {u'a', u'a', true},       {u'z', u'z', true},
        {u'{', u'{', true},       {u'\uFF00', u'\uFF00', false},                      {u'！', u'!', true},
        {u'Ａ', u'a', true},      {u'Ｏ', u'o', true},      {u'Ｚ', u'z', true},      {u'［', u'[', true},
        {u'｀', u'`', true},      {u'ａ', u'a', true},      {u'ｚ', u'z', true},      {u'｛', u'{', true},
        {u'｜', u'|', true},      {u'｝', u'}', true},      {u'～', u'~', true},      {u'｟', u'｟', false},
        {u'｠', u'｠', false},     {u'\u2FFF', u'\u2FFF', false},                      {u'　', u' ', true},
        {u'、', u'、', true},     {u'｡', u'。', true},      {u'ｶ', u'カ', true},      {u'ﾞ', u'゛', true},
        {u'ﾟ', u'゜', true},      {u'\uFFA0', u'\uFFA0', false},
    };
    for (const auto &c : cases) {
        const QString text(20, QChar(c.character));
        const QString folded(20, QChar(c.folded));
        const QString shown = QString(QChar(c.character));
        EXPECT_EQ(foldedText(text), folded) << shown.toStdString();
        if (!c.inCodePage)
            continue;
        const QByteArray bytes = encodeCp932(text);
        ASSERT_EQ(decodeCp932(bytes), text) << shown.toStdString();
        EXPECT_EQ(decodeAndFold(bytes).folded, folded) << shown.toStdString();
    }
}

}
