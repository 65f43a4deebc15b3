#include "keywords.h"

#include "ascii_lanes.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

constexpr int maxSeparators = 9;

const QString tooManyCommas = QStringLiteral(",の数が多すぎて検索できません 9以下にしてください");
const QString tooManyAmpersands = QStringLiteral("&の数が多すぎて検索できません 9以下にしてください");

// Full-width katakana (and punctuation) for the half-width forms U+FF61 to U+FF9F.
constexpr char16_t fullWidthKana[] = {
    u'。', u'「', u'」', u'、', u'・', u'ヲ', u'ァ', u'ィ', u'ゥ', u'ェ', u'ォ', u'ャ', u'ュ', u'ョ', u'ッ', u'ー',
    u'ア', u'イ', u'ウ', u'エ', u'オ', u'カ', u'キ', u'ク', u'ケ', u'コ', u'サ', u'シ', u'ス', u'セ', u'ソ', u'タ',
    u'チ', u'ツ', u'テ', u'ト', u'ナ', u'ニ', u'ヌ', u'ネ', u'ノ', u'ハ', u'ヒ', u'フ', u'ヘ', u'ホ', u'マ', u'ミ',
    u'ム', u'メ', u'モ', u'ヤ', u'ユ', u'ヨ', u'ラ', u'リ', u'ル', u'レ', u'ロ', u'ワ', u'ン', u'゛', u'゜'};

constexpr int asciiBlock = 16;

// Eight characters that the compiler folds in a few vector operations.
using Lanes = std::uint16_t __attribute__((vector_size(16)));
using SignedLanes = std::int16_t __attribute__((vector_size(16)));
constexpr int lanes = sizeof(Lanes) / sizeof(char16_t);

// A block of text as vectors.
struct CharBlock {
    Lanes part[asciiBlock / lanes];
};

constexpr char16_t lowerAscii(char16_t c) { return char16_t(c + ((unsigned(c - u'A') < 26u) << 5)); }

// Lowers the letters of an ASCII block.
void lowerBlock(CharBlock &block)
{
    for (Lanes &part : block.part)
        part = loweredAscii<Lanes, SignedLanes>(part);
}

// Whether a block is all ASCII.
bool asciiOnly(const CharBlock &block)
{
    std::uint64_t words[4];
    static_assert(sizeof words == sizeof block);
    std::memcpy(words, &block, sizeof words);
    return ((words[0] | words[1] | words[2] | words[3]) & 0xFF80FF80FF80FF80u) == 0;
}

constexpr char16_t halfWidthFirst = 0xFF61;
constexpr char16_t halfWidthLast = 0xFF9F;
constexpr char16_t voicedMark = 0xFF9E;
constexpr char16_t semiVoicedMark = 0xFF9F;

// The full-width kana that a half-width kana and the mark after it make together,
// or 0 when they make none (ｶﾞ is ガ, ﾊﾟ is パ, ｳﾞ is ヴ).
char16_t joinedKana(char16_t kana, char16_t mark)
{
    const bool kaToTo = kana >= u'ｶ' && kana <= u'ﾄ';
    const bool haToHo = kana >= u'ﾊ' && kana <= u'ﾎ';
    const char16_t base = fullWidthKana[kana - halfWidthFirst];
    if (mark == voicedMark && (kaToTo || haToHo))
        return char16_t(base + 1);
    if (mark == semiVoicedMark && haToHo)
        return char16_t(base + 2);
    if (mark == voicedMark && kana == u'ｳ')
        return u'ヴ';
    return 0;
}

char16_t foldedChar(char16_t c)
{
    if (c < 0x80)
        return lowerAscii(c);
    if (c >= 0xFF01 && c <= 0xFF5E)
        c = char16_t(c - 0xFEE0);
    else if (c == 0x3000)
        return u' ';
    return QChar(c).toLower().unicode();
}

// Folds the character at i (with the mark after it, for a half-width kana that
// takes one) into `out`; returns how many characters it took.
int foldOne(const char16_t *in, qsizetype i, qsizetype n, char16_t &out)
{
    const char16_t c = in[i];
    if (c < halfWidthFirst || c > halfWidthLast) {
        out = foldedChar(c);
        return 1;
    }
    const char16_t joined = i + 1 < n ? joinedKana(c, in[i + 1]) : 0;
    out = joined ? joined : fullWidthKana[c - halfWidthFirst];
    return joined ? 2 : 1;
}

}

// Blocks of ASCII text are folded in one step each, many characters at a time.
qsizetype foldInto(QStringView text, char16_t *out)
{
    const char16_t *in = text.utf16();
    const qsizetype n = text.size();
    qsizetype length = 0;
    qsizetype i = 0;
    while (i < n) {
        CharBlock block;
        if (i + asciiBlock <= n) {
            std::memcpy(&block, in + i, sizeof block);
            if (asciiOnly(block)) {
                lowerBlock(block);
                std::memcpy(out + length, &block, sizeof block);
                length += asciiBlock;
                i += asciiBlock;
                continue;
            }
        }
        const qsizetype blockEnd = std::min(i + asciiBlock, n);
        while (i < blockEnd)
            i += foldOne(in, i, n, out[length++]);
    }
    return length;
}

QString foldedText(QStringView text)
{
    QString folded(text.size(), Qt::Uninitialized);
    folded.truncate(foldInto(text, reinterpret_cast<char16_t *>(folded.data())));
    return folded;
}

std::variant<Keywords, QString> parseKeywords(const QString &text)
{
    const QStringList alternatives = foldedText(text).split(u',');
    if (alternatives.size() > maxSeparators + 1)
        return tooManyCommas;
    Keywords keywords;
    for (const QString &alternative : alternatives) {
        QStringList parts = alternative.split(u'&');
        if (parts.size() > maxSeparators + 1)
            return tooManyAmpersands;
        keywords.kwtab.push_back(std::move(parts));
    }
    return keywords;
}

bool nameMatches(const Keywords &keywords, const QString &name)
{
    const QString folded = foldedText(name);
    return std::any_of(keywords.kwtab.begin(), keywords.kwtab.end(), [&](const QStringList &parts) {
        return std::all_of(parts.begin(), parts.end(), [&](const QString &part) { return folded.contains(part); });
    });
}
