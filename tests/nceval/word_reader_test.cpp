/*
 * Checks how the value of an address is read out of a CNC block as text, with each variable
 * replaced by what it holds. A table of blocks runs through mynum, and later tests take the
 * letters that end a value, the Memo profile, myatai's position range, variable levels and run
 * errors. Nearly every case builds its own Engine, because variables and messages stay in it from
 * one call to the next. Strings are compared exactly, so blanks and brackets in the expected
 * values matter.
 */
#include "engine_fixture.h"
#include "runtime/run_error.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The block comes first in the message, and the blank at the end is part of the text compared.
QString minusWarning(const QString &block)
{
    return block + QStringLiteral("式にマクロ[]がありません 文法エラーです ");
}

// This form repeats the block after a CR LF; unclosedMemo has neither the line break nor the
// repeat.
QString unclosedMain(const QString &block)
{
    return block + QStringLiteral("[]の数が合いません終了します\r\n") + block;
}

QString unclosedMemo(const QString &block)
{
    return block + QStringLiteral("[]の数が合いません終了します");
}

// One call of mynum: code is the address looked for and lathe the mode set beforehand. The
// messages are the whole list expected, so an empty list means that the block must raise none.
struct WordCase {
    QString block;
    QString code;
    QString lathe;
    QString expected;
    QStringList messages;
};

// Locals 1 to 3 hold 3, 16 and -3 at level 0; everything else is unset.
void fillVariables(Engine &e)
{
    // The first index is the variable number, the second the level that mynum takes as its last
    // argument.
    e.st.localvar[1][0] = QStringLiteral("3");
    e.st.localvar[2][0] = QStringLiteral("16");
    e.st.localvar[3][0] = QStringLiteral("-3");
}

std::vector<WordCase> wordCases()
{
    // The minus warning appears only in rows with t; the block X-10.-5.Z3. is repeated with m and
    // with no mode to show that it stays silent there.
    const QString m = QStringLiteral("m");
    const QString t = QStringLiteral("t");
    // Values go in with a leading blank when they are zero or positive and in brackets when
    // negative: with local 1 at 3, [#1+2.] becomes [ 3+2.], and with local 3 at -3, X-#3 becomes
    // -[-3]. Inside brackets A, B, C and E read locals 1, 2, 3 and 5. Blanks in the block are
    // dropped, and text in parentheses is passed over unless it stands within brackets. An equals
    // sign after a variable empties the value outside brackets but is copied inside them.
    return {
        {"G01X10.Z-5.", "X", m, "10.", {}},
        {"G01X10.Z-5.", "Z", m, "-5.", {}},
        {"G01X10.Z-5.", "F", m, "", {}},
        {"G01X10.Z-5.", "G", m, "01", {}},
        {"g01x10.", "X", m, "", {}},
        {"G01x5.X10.", "X", m, "5.", {}},
        {"G01(X5.)X10.", "X", m, "10.", {}},
        {"G01X10.(X5.)", "X", m, "10.", {}},
        {"G01(X5.)Z3.", "X", m, "", {}},
        {"G01X10.(NOTE", "X", m, "10.", {}},
        {"G01(NOTE X10.", "X", m, "", {}},
        {"(A)X", "X", m, "", {}},
        {"(A)(B)X5.", "X", m, "5.", {}},
        {"X 1 0 .", "X", m, "10.", {}},
        {"X10.(C)5.", "X", m, "10.5.", {}},
        {"X10.)5", "X", m, "10.", {}},
        {"X10.)5(6)7", "X", m, "10.6", {}},
        {"X,R5.", "X", m, "", {}},
        {"G01X10.,R5.", ",R", m, "5.", {}},
        {"G01X10.,R5.", "X", m, "10.", {}},
        {"X[#1+2.]Z5.", "X", m, "[ 3+2.]", {}},
        {"XSQR[#2]", "X", m, "SQRT[ 16]", {}},
        {"Xsin[30]", "X", m, "", {}},
        {"XSIN[30]", "X", m, "SIN[30]", {}},
        {"X2.MOD3.", "X", m, "2.MOD3.", {}},
        {"X#3", "X", m, "[-3]", {}},
        {"X-#3", "X", m, "-[-3]", {}},
        {"X[A*2]", "X", m, "[ 3*2]", {}},
        {"X[C+B]", "X", m, "[[-3]+ 16]", {}},
        {"X[(1)]", "X", m, "[(1)]", {}},
        {"X[1 + 2]", "X", m, "[1+2]", {}},
        {"X[1+[2*3]]Z1.", "X", m, "[1+[2*3]]", {}},
        {"X[1,x;2]", "X", m, "[1,x;2]", {}},
        {"X[#1+2", "X", m, "err", {unclosedMain("X[#1+2")}},
        {"X[", "X", m, "err", {unclosedMain("X[")}},
        {"X[[1]", "X", m, "err", {unclosedMain("X[[1]")}},
        {"X#1=5", "X", m, "", {}},
        {"X10.#1=5", "X", m, "", {}},
        {"X[#1=5]", "X", m, "[ 3=5]", {}},
        {"X#", "X", m, " 0", {}},
        {"X#0001", "X", m, " 3", {}},
        {"X#100", "X", m, "", {undefinedMessage(" 100"), undefinedMessage(" 100")}},
        {"X#5", "X", m, " 0", {undefinedMessage(" 5")}},
        {"X[E]", "X", m, "[]", {undefinedMessage(" 5")}},
        {"X-10.-5.Z3.", "X", t, "-10.-5.", {minusWarning("X-10.-5.Z3.")}},
        {"X-10.Z-5.", "X", t, "-10.", {}},
        {"X-[#1-2]Z5.", "X", t, "-[ 3-2]", {minusWarning("X-[#1-2]Z5.")}},
        {"X-10.I-2.Z-5.", "X", t, "-10.", {minusWarning("X-10.I-2.Z-5.")}},
        {"X[-10.-5.]Z3.", "X", t, "[-10.-5.]", {}},
        {"N5X-10.-5.", "N", t, "5", {}},
        {"X-10.-5.Z3.", "X", m, "-10.-5.", {}},
        {"X-10.-5.Z3.", "X", "", "-10.-5.", {}},
        {"Z[#1XOR2]X5.", "X", m, "OR2", {}},
        {"", "X", m, "", {}},
        {"X", "X", t, "", {}},
    };
}

TEST(WordReader, MynumReadsTheValueOfAnAddress)
{
    for (const WordCase &c : wordCases()) {
        // A fresh engine keeps the messages of one block out of the next comparison.
        Engine e;
        fillVariables(e);
        e.st.lathemode = c.lathe;
        EXPECT_EQ(e.reader.mynum(c.block, c.code, 0), c.expected) << qPrintable(c.block) << " " << qPrintable(c.code);
        EXPECT_EQ(e.messages(), c.messages) << qPrintable(c.block) << " " << qPrintable(c.code);
    }
}

// Every function name within a value is copied (SQR under its long name); any other
// capital letter ends the value.
TEST(WordReader, CopiesFunctionNamesAndStopsAtOtherLetters)
{
    // Each pair holds the name as written in the block and the name expected in the value.
    const std::vector<std::pair<QString, QString>> names{
        {"SIN", "SIN"},   {"COS", "COS"}, {"TAN", "TAN"}, {"ASIN", "ASIN"},   {"ACOS", "ACOS"}, {"ATAN", "ATAN"},
        {"SQRT", "SQRT"}, {"SQR", "SQRT"}, {"MOD", "MOD"}, {"FUP", "FUP"},    {"ABS", "ABS"},   {"FIX", "FIX"},
        {"ROUND", "ROUND"}, {"AND", "AND"}, {"OR", "OR"}, {"XOR", "XOR"}};
    for (const auto &[written, copied] : names) {
        Engine e;
        // For SQR the block is Z1.SQR2. and the value 1.SQRT2., so reading goes on after the name.
        EXPECT_EQ(e.reader.mynum("Z1." + written + "2.", "Z", 0), "1." + copied + "2.") << qPrintable(written);
    }
    // The letters left out, A C F M O R S T X, are those that begin one of the function names
    // above.
    for (const QChar letter : QStringLiteral("BDEGHIJKLNPQUVWYZ")) {
        Engine e;
        EXPECT_EQ(e.reader.mynum(QStringLiteral("X1.") + letter + QStringLiteral("2."), "X", 0), "1.")
            << qPrintable(QString(letter));
    }
}

TEST(WordReader, TheSimpleEditorNamesAnUnclosedBracketOnce)
{
    Engine e(Profile::Memo);
    EXPECT_EQ(e.reader.mynum(QStringLiteral("G01X[#1+2"), QStringLiteral("X"), 0), QStringLiteral("err"));
    // Local 1 is not filled here, so its message comes first, before the one for the missing
    // bracket.
    EXPECT_EQ(e.messages(), QStringList({undefinedMessage(" 1"), unclosedMemo("G01X[#1+2")}));
}

TEST(WordReader, TheSimpleEditorChecksMinusSignsOnItsOwnLatheType)
{
    Engine e(Profile::Memo);
    e.st.lathemode = QStringLiteral("t");
    EXPECT_EQ(e.reader.mynum(QStringLiteral("X-1.-2."), QStringLiteral("X"), 0), QStringLiteral("-1.-2."));
    EXPECT_EQ(e.messages(), QStringList({minusWarning("X-1.-2.")}));
}

// Positions count from 1 and include the last one: 2 to 3 of X10. gives 10. A last position before
// the first gives an empty value, and one past the end of the block reads to the end. In X[1+2]
// the range 2 to 4 leaves out the closing bracket at 6, hence err.
TEST(WordReader, MyataiReadsFromAGivenPosition)
{
    struct Case {
        const char *block;
        int first;
        int last;
        const char *expected;
    };
    const Case cases[] = {
        {"X10.", 5, 4, ""},       {"X10.", 2, 3, "10"},  {"#5=#1*2", 4, 7, " 3*2"}, {"#5=#3", 4, 5, "[-3]"},
        {"G65P9010A1.", 5, 11, "9010"}, {"X[1+2]", 2, 4, "err"}, {"X12", 2, 99, "12"},   {"", 1, 0, ""},
        // The digits of a variable run on past the last position: #21, not #2.
        {"#21", 1, 2, " 0"},
    };
    for (const Case &c : cases) {
        Engine e;
        fillVariables(e);
        const QString block = QString::fromUtf8(c.block);
        EXPECT_EQ(e.reader.myatai(block, c.first, c.last, 0), QString::fromUtf8(c.expected)) << c.block;
    }
}

TEST(WordReader, VariablesAreReadAtTheGivenLevel)
{
    Engine e;
    e.st.localvar[1][2] = QStringLiteral("7");
    e.st.localvar[1][0] = QStringLiteral("1");
    EXPECT_EQ(e.reader.mynum(QStringLiteral("X#1Z[A]"), QStringLiteral("X"), 2), QStringLiteral(" 7"));
    // A in brackets is local 1 too, so it must follow the level just as #1 does.
    EXPECT_EQ(e.reader.mynum(QStringLiteral("X#1Z[A]"), QStringLiteral("Z"), 2), QStringLiteral("[ 7]"));
    EXPECT_EQ(e.reader.mynum(QStringLiteral("X#1Z[A]"), QStringLiteral("Z"), 0), QStringLiteral("[ 1]"));
}

TEST(WordReader, VariableNumbersBeyondSixteenBitsOverflow)
{
    // The first number past the signed 16-bit range is 32768; it must fail within brackets as
    // well.
    const char *blocks[] = {"X#40000", "X#99999", "X[#32768]", "X#99999999999999999999999999"};
    for (const char *block : blocks) {
        Engine e;
        // The call is wrapped in a lambda so that runErrorOf can run it and hand back the error it
        // ends with.
        EXPECT_EQ(runErrorOf([&] { e.reader.mynum(QString::fromUtf8(block), QStringLiteral("X"), 0); }),
                  RunError::Overflow)
            << block;
    }
    Engine e;
    // 400 nines exceed even the range of a double, which ends near 1.8e308, and must still give
    // the same error.
    const QString huge = QStringLiteral("X#") + QString(400, u'9');
    EXPECT_EQ(runErrorOf([&] { e.reader.mynum(huge, QStringLiteral("X"), 0); }), RunError::Overflow);
}

TEST(WordReader, ALevelOutsideTheTablesIsASubscriptError)
{
    Engine e;
    EXPECT_EQ(runErrorOf([&] { e.reader.mynum(QStringLiteral("X#1"), QStringLiteral("X"), 5); }),
              RunError::SubscriptOutOfRange);
}

}
