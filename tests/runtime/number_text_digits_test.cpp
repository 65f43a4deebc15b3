/*
 * Runs millions of random doubles and decimal texts, and chosen edge values, through the number
 * conversions and compares each result with a reference. The reference for the written forms
 * starts from printf, and Val, which the check of wholePartOfStr relies on, is itself held against
 * strtod in the last test. The random engines have fixed seeds and are drawn from in a fixed
 * order, so a failing value comes up again on the next run; a draw added or moved changes the
 * values after it.
 */
#include "runtime/number_text.h"
#include "runtime/run_error.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <string>

// Str, wholePartOfStr and hundredThousandthsText against a plain reading of their
// rule: printf's "%.14e" digits laid out as Str lays them out, and read back by Val.

namespace {

// An all-zero fraction comes back empty, which the callers take as the sign to leave out the
// decimal point.
std::string trimmedZeros(std::string digits)
{
    while (!digits.empty() && digits.back() == '0')
        digits.pop_back();
    return digits;
}

std::string referenceStr(double value)
{
    if (value == 0.0)
        return " 0";
    char buf[64];
    // Rounding to 15 digits happens before the exponent is read, so 999999999999999.9 becomes
    // 1.00000000000000e+15 and takes the exponent form, though it is below 1E15.
    std::snprintf(buf, sizeof buf, "%.14e", std::fabs(value));
    const std::string s(buf);
    const std::size_t e = s.find('e');
    const int exponent = std::stoi(s.substr(e + 1));
    // The digit before the point and the 14 after it, joined into 15 digits without the point.
    const std::string mantissa = s.substr(0, 1) + s.substr(2, e - 2);
    const std::string sign = value < 0 ? "-" : " ";
    if (exponent >= -4 && exponent < 15) {
        std::string whole, fraction;
        if (exponent >= 0) {
            whole = mantissa.substr(0, exponent + 1);
            fraction = trimmedZeros(mantissa.substr(exponent + 1));
        } else {
            // 0.01 has the exponent -2, so one zero goes before its digits and the text is .01,
            // with no zero before the point.
            fraction = trimmedZeros(std::string(-exponent - 1, '0') + mantissa);
        }
        return fraction.empty() ? sign + whole : sign + whole + '.' + fraction;
    }
    const std::string digits = trimmedZeros(mantissa.substr(1));
    std::string text = sign + mantissa[0];
    if (!digits.empty())
        text += '.' + digits;
    const std::string size = std::to_string(std::abs(exponent));
    return text + (exponent < 0 ? "E-" : "E+") + (size.size() < 2 ? "0" : "") + size;
}

// The result of a reading, or "overflow" when it raises that.
template <typename Reading>
std::string outcome(Reading reading)
{
    try {
        char buf[64];
        // The %a form spells a double exactly, so equal texts mean the same value, and a negative
        // zero differs from a positive one.
        std::snprintf(buf, sizeof buf, "%a", reading());
        return buf;
    } catch (const RunError &e) {
        return e.number() == RunError::Overflow ? "overflow" : "other error";
    }
}

void expectSameAsReference(double value)
{
    const std::string expected = referenceStr(value);
    ASSERT_EQ(Str(value).toStdString(), expected) << std::hexfloat << value;
    // The whole part is that of the written text, not of the double: 99999999999999.95 is written
    // 100000000000000, and that is its whole part. The largest double is written
    // 1.79769313486232E+308, which reads back beyond the range, so there both sides must give
    // "overflow".
    ASSERT_EQ(outcome([&] { return wholePartOfStr(value); }),
              outcome([&] { return std::floor(Val(QString::fromStdString(expected))); }))
        << std::hexfloat << value;
}

// Values of the kinds programs hold and of every magnitude a double takes.
class ValueSource {
public:
    double next()
    {
        switch (pick_(random_) % 6) {
        case 0: // any bit pattern, all magnitudes and subnormals
            return finite(std::bit_cast<double>(random_()));
        case 1: // whole numbers up to and past 15 digits
            return signedValue(std::floor(std::ldexp(unit(), int(pick_(random_) % 60))));
        case 2: // decimals of up to 6 places, as programs write them
            return signedValue(double(random_() % 100000000000ULL) / std::pow(10.0, double(pick_(random_) % 7)));
        case 3: // the neighbours of decimals, just off their digits
            return std::nextafter(signedValue(double(random_() % 10000000) / 1000.0),
                                  pick_(random_) % 2 ? 1e300 : -1e300);
        case 4: // around the edges of the plain form, 1E-5 and 1E15
            return signedValue(std::pow(10.0, pick_(random_) % 2 ? -5.0 : 15.0) * (0.9 + 0.2 * unit()));
        default: // sums and quotients as arithmetic leaves them
            return signedValue(double(random_() % 100000) * 0.001 + double(random_() % 1000) / 7.0);
        }
    }

private:
    double unit() { return std::uniform_real_distribution<double>(0.0, 1.0)(random_); }
    double signedValue(double v) { return pick_(random_) % 2 ? -v : v; }
    // Random bits can form a NaN or an infinity, which have no digits to lay out: referenceStr
    // would fail in stoi on "inf". Their own test covers them.
    double finite(double v) { return std::isfinite(v) ? v : 1.0; }

    std::mt19937_64 random_{20261213};
    std::uniform_int_distribution<int> pick_{0, 1 << 20};
};

TEST(StrDigits, MatchesTheReferenceOverManyValues)
{
    ValueSource source;
    for (int i = 0; i < 2000000; ++i)
        expectSameAsReference(source.next());
}

TEST(StrDigits, MatchesTheReferenceAtTheEdges)
{
    const double edges[] = {
        0.0, -0.0, 1.0, -1.0, 1e-5, 0.99999999999999995e-5, 1e-4, 9.99999999999999e-5, 0.1, 0.5,
        999999999999999.0, 999999999999999.4, 999999999999999.5, 999999999999999.9, 1e15, -1e15,
        9007199254740992.0, 9007199254740993.0, 1.8446744073709552e19, 99999999999999.95, 0.30000000000000004,
        std::numeric_limits<double>::max(), std::numeric_limits<double>::min(),
        std::numeric_limits<double>::denorm_min(), -std::numeric_limits<double>::max(), 123456.7890123456,
        1e100, 1e-100, 1e-300, 5e-324, 1.5e308,
    };
    for (const double value : edges) {
        expectSameAsReference(value);
        // The largest double lies above 1e300, so this steps down from it; a step towards infinity
        // would leave the finite range.
        expectSameAsReference(std::nextafter(value, 1e300));
        expectSameAsReference(std::nextafter(value, -1e300));
    }
}

TEST(StrDigits, RaisesOverflowForNanAndInfinity)
{
    for (const double value : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                               -std::numeric_limits<double>::infinity()}) {
        EXPECT_THROW(Str(value), RunError);
        EXPECT_THROW(wholePartOfStr(value), RunError);
    }
}

TEST(HundredThousandthsText, IsStrOfTheQuotient)
{
    std::mt19937_64 random(33);
    const auto expectQuotientText = [](double units) {
        ASSERT_EQ(hundredThousandthsText(units).toStdString(), referenceStr(units / 100000.0)) << std::hexfloat
                                                                                                << units;
    };
    for (int i = 0; i < 1000000; ++i) {
        // Takes 53 random bits and shifts them right by 0 to 52 places, so whole numbers of every
        // length from 1 to 53 bits come up.
        const double units = std::floor(std::ldexp(double(random() >> 11), -int(random() % 53)) * 1.0);
        expectQuotientText(i % 2 ? -units : units);
    }
    for (const double units : {0.0, 1.0, 9.0, 10.0, 99999.0, 100000.0, 100001.0, 999999999999999.0, 1e15,
                               1e15 + 2, 123456789012345678.0})
        for (const double sign : {1.0, -1.0})
            expectQuotientText(sign * units);
}

// Decimal texts as programs and the evaluator write them, and longer ones: Val reads
// each to the very double strtod gives for the text without its blanks.
TEST(ValDigits, ReadsTheDoubleStrtodGives)
{
    std::mt19937_64 random(932);
    const auto digits = [&](int count) {
        std::string out;
        for (int i = 0; i < count; ++i)
            out += char('0' + random() % 10);
        return out;
    };
    for (int i = 0; i < 1000000; ++i) {
        const char *signs[] = {"", "-", "+", " "};
        std::string clean = signs[random() % 4];
        clean += digits(int(random() % 19));
        if (random() % 4 != 0)
            clean += '.' + digits(int(random() % 26));
        // Checked before the exponent is added, as its digits would hide that a text such as "-."
        // holds no number.
        if (clean.find_first_of("0123456789") == std::string::npos)
            continue;
        // At most two exponent digits after at most 18 whole digits keep the value within the
        // double range, so Val has no overflow to raise here.
        if (random() % 16 == 0)
            clean += "E" + std::string(random() % 2 ? "-" : "") + digits(1 + int(random() % 2));
        std::string text = clean;
        // The blank may fall inside the number, where strtod would stop but Val reads on; so the
        // expected value comes from the clean text.
        if (random() % 8 == 0)
            text.insert(std::size_t(random() % (text.size() + 1)), random() % 2 ? " " : "\t");
        const double expected = std::strtod(clean.c_str(), nullptr);
        // Comparing bits allows no tolerance and tells -0 from 0.
        ASSERT_EQ(std::bit_cast<std::uint64_t>(Val(QString::fromStdString(text))), std::bit_cast<std::uint64_t>(expected))
            << text;
    }
}

}
