/*
 * Checks the keyword search on names: how the typed text is cut into alternatives and parts, how
 * text is folded to one form, and how the two together decide whether a name matches. Parsing
 * gives either a table of folded keywords or a message, and only a table can go on to matching.
 */
#include "qstring_printer.h"

#include "filescreen/keywords.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The limit of nine counts separators, so ten keywords pass and an eleventh brings the message.
const QString tooManyCommas = QStringLiteral(",の数が多すぎて検索できません 9以下にしてください");
const QString tooManyAmpersands = QStringLiteral("&の数が多すぎて検索できません 9以下にしてください");

using Table = std::vector<QStringList>;

// A comma parts alternatives and an ampersand the parts within one, in full width as well. Too
// many commas are reported ahead of too many ampersands. Empty pieces and blanks are kept: "a&&b"
// gives "a", "" and "b".
TEST(KeywordParsingTest, SeparatorsCutAlternativesAndPartsUpToTheirLimits)
{
    const struct {
        const char *text;
        Table kwtab;
        QString message;
    } cases[] = {
        {"a,b,c,d,e,f,g,h,i,j", {{"a"}, {"b"}, {"c"}, {"d"}, {"e"}, {"f"}, {"g"}, {"h"}, {"i"}, {"j"}}, {}},
        {"a,b,c,d,e,f,g,h,i,j,k", {}, tooManyCommas},
        {"a&b&c&d&e&f&g&h&i&j", {{"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"}}, {}},
        {"x,a&b&c&d&e&f&g&h&i&j&k", {}, tooManyAmpersands},
        {"a&b&c&d&e&f&g&h&i&j&k,b,c,d,e,f,g,h,i,j,k", {}, tooManyCommas},
        {"G71，G72＆M03", {{"g71"}, {"g72", "m03"}}, {}},
        {"a，b，c，d，e,f,g,h,i,j,k", {}, tooManyCommas},
        {",,a", {{""}, {""}, {"a"}}, {}},
        {"a&&b", {{"a", "", "b"}}, {}},
        {"G71,", {{"g71"}, {""}}, {}},
        {" A b ", {{" a b "}}, {}},
    };
    for (const auto &c : cases) {
        const auto parsed = parseKeywords(QString::fromUtf8(c.text));
        if (!c.message.isEmpty()) {
            ASSERT_TRUE(std::holds_alternative<QString>(parsed)) << c.text;
            EXPECT_EQ(std::get<QString>(parsed), c.message) << c.text;
            continue;
        }
        ASSERT_TRUE(std::holds_alternative<Keywords>(parsed)) << c.text;
        EXPECT_EQ(std::get<Keywords>(parsed).kwtab, c.kwtab) << c.text;
    }
}

// A half-width kana and its following mark become one character where a combined one exists, so
// the text can get shorter. Where none exists, or the mark comes first, the mark stays a character
// of its own.
TEST(KeywordFoldTest, CaseAndWidthFoldToOneForm)
{
    const struct {
        const char *text;
        const char *folded;
    } cases[] = {
        {"O1234.RV4", "o1234.rv4"},
        {"Ｏ１２３４．ＲＶ４", "o1234.rv4"},
        {"ｶﾞｲﾄﾞ", "ガイド"},
        {"ﾊﾟｲﾌﾟﾎﾞｰﾙ", "パイプボール"},
        {"ｳﾞｨｯﾄ", "ヴィット"},
        {"ｱﾞ", "ア゛"},
        {"ﾞｶ", "゛カ"},
        {"G0　X0", "g0 x0"},
        {"（加工）", "(加工)"},
        {"@AZ[`az{ G71 U1.5 R0.5 F0.25 XYZ", "@az[`az{ g71 u1.5 r0.5 f0.25 xyz"},
        {"N10 G01 X20.5 Z-1.25 (ｶﾞｲﾄﾞ) T0707 M03", "n10 g01 x20.5 z-1.25 (ガイド) t0707 m03"},
        {"N10 G01 X20.5 (ÀÉ) Z-1.25", "n10 g01 x20.5 (àé) z-1.25"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(foldedText(QString::fromUtf8(c.text)), QString::fromUtf8(c.folded)) << c.text;
}

// One matching alternative is enough, but it needs all its parts. Parts may overlap: "o12" and
// "123" are both in "o123.rv4". An empty part is in any name, so "zzz," matches everything while
// "o1&" still asks for "o1".
TEST(NameMatchingTest, AnAlternativeMatchesWhenEachOfItsPartsIsInTheName)
{
    const struct {
        const char *keywords;
        const char *name;
        bool matches;
    } cases[] = {
        {"o1234", "O1234.rv4", true},
        {"o1234", "Ｏ１２３４.rv4", true},
        {"ＲＶ４", "o1.rv4", true},
        {"ｶﾞｲﾄﾞ", "ガイド.txt", true},
        {"ガイド", "ｶﾞｲﾄﾞ.txt", true},
        {"ｶｲﾄ", "ガイド.txt", false},
        {"a b", "xa b.txt", true},
        {"a b", "ab.txt", false},
        {"a　b", "a b.txt", true},
        {"o12&123", "O123.rv4", true},
        {"rv4&o2", "O1.rv4", false},
        {"o9,rvk", "O1.rvk", true},
        {"o9,rvk", "O1.rv4", false},
        {"o1&", "O1.rv4", true},
        {"o1&", "O2.rv4", false},
        {"zzz,", "O2.rv4", true},
        {",zzz", "O2.rv4", true},
    };
    for (const auto &c : cases) {
        const auto parsed = parseKeywords(QString::fromUtf8(c.keywords));
        ASSERT_TRUE(std::holds_alternative<Keywords>(parsed)) << c.keywords;
        EXPECT_EQ(nameMatches(std::get<Keywords>(parsed), QString::fromUtf8(c.name)), c.matches)
            << c.keywords << " in " << c.name;
    }
}

}
