#include "nceval/case_blind_search.h"

#include <QString>

#include <gtest/gtest.h>

#include <random>

namespace {

TEST(CaseBlindSearch, FindsWordsInEitherCase)
{
    const QString block = QStringLiteral("g1 x10. (Z COMMENT) z-5. K\u212A");
    EXPECT_EQ(indexOfCaseBlind(block, u"X"), 3);
    EXPECT_EQ(indexOfCaseBlind(block, u"z"), 9);
    EXPECT_EQ(indexOfCaseBlind(block, u"Z", 10), 20);
    EXPECT_EQ(indexOfCaseBlind(block, u"comment"), 11);
    EXPECT_EQ(indexOfCaseBlind(block, u"KK"), 25);
    EXPECT_EQ(indexOfCaseBlind(block, u"Q"), -1);
    EXPECT_TRUE(containsCaseBlind(block, u"G1 X"));
    EXPECT_FALSE(containsCaseBlind(block, u"G1X"));
}

// Texts of the characters blocks and comments hold, Unicode case folding's odd ones
// among them (Kelvin sign, long s, dotted and dotless i, full-width letters, a
// surrogate pair, a lone surrogate): every search gives what QString::indexOf gives.
TEST(CaseBlindSearch, AnswersAsQtDoesForEveryStartAndWord)
{
    const std::u16string pool = u"GXZgxzKkSsIiRr#[]()=.-+ 0123456789\u212A\u017F\u0130\u0131\uFF27\uFF47\u3042\u00DF\u00E9\u00C9"
                                u"\xD801\xDC00\xDC00";
    const QStringView words[] = {u"X", u"z", u"K", u"s", u"I", u"i", u"THEN", u"Then", u"#[", u"G28", u"=", u"(",
                                 u"EQ", u"ne", u",R", u"ss", u"\u00E9", u"\uFF27", u"\u212A", u"\u017F"};
    std::mt19937 random(28);
    for (int n = 0; n < 20000; ++n) {
        QString text;
        const int size = int(random() % 24);
        for (int i = 0; i < size; ++i)
            text += QChar(pool[random() % pool.size()]);
        for (const QStringView word : words)
            for (qsizetype from = -2; from <= text.size() + 1; ++from)
                ASSERT_EQ(indexOfCaseBlind(text, word, from), text.indexOf(word, from, Qt::CaseInsensitive))
                    << text.toStdString() << " / " << word.toString().toStdString() << " from " << from;
    }
}

}
