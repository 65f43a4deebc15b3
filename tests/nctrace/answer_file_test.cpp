/*
 * Checks the splitting of an answers file into plain answers and the key presses and clicks marked
 * with @. Both lists keep the order of the file, and one bad line makes the whole reading fail.
 */
#include "answer_file.h"

#include <gtest/gtest.h>

namespace {

TEST(AnswerFile, KeepsTheAnswersInOrderAndTakesTheKeysAndClicksApart)
{
    QString error;
    const std::optional<AnswerFile> file = readAnswerFile(
        {QStringLiteral("s1"), QStringLiteral("@key 5 esc"), QString(), QStringLiteral("@click wait:2 2000 1000.5"),
         QStringLiteral("@@key"), QStringLiteral("@key 0:2 U"), QStringLiteral("@click 3:4 10 20 2"),
         QStringLiteral("@key 7 f2"), QStringLiteral("@key wait:1 113"), QStringLiteral("b0.5")},
        &error);
    ASSERT_TRUE(file.has_value()) << error.toStdString();
    // An empty line stays an answer, and a doubled @ gives an answer that begins with a single
    // one.
    EXPECT_EQ(file->answers, (QStringList{QStringLiteral("s1"), QString(), QStringLiteral("@key"), QStringLiteral("b0.5")}));
    ASSERT_EQ(file->inputs.size(), 6u);

    const UserInput &esc = file->inputs[0];
    EXPECT_EQ(esc.kind, UserInput::Key);
    EXPECT_FALSE(esc.atWait);
    EXPECT_EQ(esc.number, 5);
    // Without a colon part the occurrence is 1; "0:2" below means number 0, second occurrence.
    EXPECT_EQ(esc.occurrence, 1);
    EXPECT_EQ(esc.keyCode, 27);

    const UserInput &corner = file->inputs[1];
    EXPECT_EQ(corner.kind, UserInput::Click);
    EXPECT_TRUE(corner.atWait);
    EXPECT_EQ(corner.number, 2);
    EXPECT_EQ(corner.x, 2000);
    EXPECT_EQ(corner.y, 1000.5);
    // A click without a fourth value gets button 1.
    EXPECT_EQ(corner.button, 1);

    EXPECT_EQ(file->inputs[2].number, 0);
    EXPECT_EQ(file->inputs[2].occurrence, 2);
    EXPECT_EQ(file->inputs[2].keyCode, 'U');
    EXPECT_EQ(file->inputs[3].occurrence, 4);
    EXPECT_EQ(file->inputs[3].button, 2);
    EXPECT_EQ(file->inputs[4].keyCode, 113);
    EXPECT_EQ(file->inputs[5].keyCode, 113);
}

TEST(AnswerFile, NamesTheKeysAsTheWindowKnowsThem)
{
    // Case does not matter, and 0 means no such key. A single digit is the key's character, so "5"
    // gives 53, while "65" is taken as the code itself.
    const std::pair<const char *, int> cases[] = {
        {"a", 'A'},    {"V", 'V'},     {"5", '5'},    {"enter", 13}, {"ESC", 27},  {"space", 32}, {"left", 37},
        {"up", 38},    {"right", 39},  {"down", 40},  {"f1", 112},   {"F12", 123}, {"113", 113},  {"65", 65},
        {"f13", 0},    {"/", 0},       {"", 0},       {"999", 0},    {"+13", 0},   {"tab", 0},
    };
    for (const auto &[name, code] : cases)
        EXPECT_EQ(namedKeyCode(QString::fromLatin1(name)), code) << name;
}

TEST(AnswerFile, RefusesALineThatIsNoKeyOrClick)
{
    for (const char *line : {"@key 5", "@key x esc", "@key 5 nokey", "@key wait:0 esc", "@click 5 10", "@click 5 a 10",
                             "@click 5 10 20 9", "@press 5 esc", "@", "@key 5:0 esc"}) {
        QString error;
        EXPECT_FALSE(readAnswerFile({QStringLiteral("y"), QString::fromLatin1(line)}, &error).has_value()) << line;
        // The error is the refused line itself, not the valid "y" before it.
        EXPECT_EQ(error, QString::fromLatin1(line));
    }
}

}
