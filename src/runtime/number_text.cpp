#include "number_text.h"

#include "run_error.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

bool isSkipped(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n';
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool isExponentMark(QChar c)
{
    return c == u'E' || c == u'e';
}

// The characters Val reads, with the skipped ones taken out, as plain ASCII.
std::string numberPrefix(const QString &text)
{
    std::string out;
    int i = 0;
    const int n = text.size();
    auto next = [&]() -> QChar {
        while (i < n && isSkipped(text[i]))
            ++i;
        return i < n ? text[i] : QChar();
    };
    QChar c = next();
    if (c == u'+' || c == u'-') {
        out += char(c.unicode());
        ++i;
    }
    bool point = false;
    bool digits = false;
    for (c = next(); isDigit(c) || (c == u'.' && !point); c = next()) {
        point = point || c == u'.';
        digits = digits || isDigit(c);
        out += char(c.unicode());
        ++i;
    }
    if (!digits)
        return {};
    if (isExponentMark(c)) {
        std::string exponent = "e";
        ++i;
        c = next();
        if (c == u'+' || c == u'-') {
            exponent += char(c.unicode());
            ++i;
        }
        bool expDigits = false;
        for (c = next(); isDigit(c); c = next()) {
            exponent += char(c.unicode());
            expDigits = true;
            ++i;
        }
        if (expDigits)
            out += exponent;
    }
    return out;
}

// Powers of ten up to 1E22, every one an exact double.
constexpr std::array<double, 23> exactPowersOfTen = [] {
    std::array<double, 23> powers{};
    double power = 1;
    for (double &p : powers) {
        p = power;
        power *= 10;
    }
    return powers;
}();

// The value of a number prefix without an exponent whose digits, read as one whole
// number, stay below 2^53 and of which at most 22 follow the point: that whole number
// and the power of ten are exact doubles, so their quotient, rounded once, is the
// nearest double to the decimal, as strtod gives it. Nothing for other prefixes.
std::optional<double> exactQuotient(const std::string &prefix)
{
    constexpr std::uint64_t exactLimit = std::uint64_t(1) << 53;
    const bool negative = prefix.front() == '-';
    std::uint64_t whole = 0;
    std::size_t decimals = 0;
    bool point = false;
    for (std::size_t i = negative || prefix.front() == '+' ? 1 : 0; i < prefix.size(); ++i) {
        const char c = prefix[i];
        if (c == '.') {
            point = true;
            continue;
        }
        if (c < '0' || c > '9')
            return std::nullopt;
        whole = whole * 10 + std::uint64_t(c - '0');
        decimals += point ? 1 : 0;
        if (whole >= exactLimit || decimals >= exactPowersOfTen.size())
            return std::nullopt;
    }
    const double value = double(whole) / exactPowersOfTen[decimals];
    return negative ? -value : value;
}

// A nonzero magnitude to 15 significant digits, d.dddddddddddddd times ten to the
// exponent, rounded as printf's "%.14e" rounds it.
struct SignificantDigits {
    std::array<char, 15> digits;
    int exponent;
};

constexpr int significantCount = 15;

SignificantDigits digitsOfWhole(std::uint64_t whole)
{
    char buf[24];
    const std::to_chars_result end = std::to_chars(buf, buf + sizeof buf, whole);
    const int count = int(end.ptr - buf);
    SignificantDigits s;
    s.digits.fill('0');
    std::copy(buf, end.ptr, s.digits.begin());
    s.exponent = count - 1;
    return s;
}

SignificantDigits significantDigits(double magnitude)
{
    if (magnitude < wholeDigitsLimit && magnitude == std::floor(magnitude))
        return digitsOfWhole(std::uint64_t(magnitude));
    char buf[32];
    const std::to_chars_result end =
        std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific, significantCount - 1);
    SignificantDigits s;
    s.digits[0] = buf[0];
    std::copy(buf + 2, buf + 1 + significantCount, s.digits.begin() + 1);
    const char *exponent = buf + 2 + significantCount; // after "e"
    std::from_chars(exponent + (*exponent == '+'), end.ptr, s.exponent);
    return s;
}

// How many of the digits remain once the zeros at their end are left out.
int usedDigits(const SignificantDigits &s)
{
    int used = significantCount;
    while (used > 1 && s.digits[used - 1] == '0')
        --used;
    return used;
}

// The digits [from, to) after a decimal point; nothing when there are none.
char *appendFraction(char *out, const SignificantDigits &s, int from, int to)
{
    if (from >= to)
        return out;
    *out++ = '.';
    return std::copy(s.digits.begin() + from, s.digits.begin() + to, out);
}

QString numberText(const SignificantDigits &s, bool negative)
{
    char buf[32];
    char *out = buf;
    *out++ = negative ? '-' : ' ';
    const int used = usedDigits(s);
    if (s.exponent >= 0 && s.exponent < significantCount) {
        out = std::copy(s.digits.begin(), s.digits.begin() + s.exponent + 1, out);
        out = appendFraction(out, s, s.exponent + 1, used);
    } else if (s.exponent < 0 && s.exponent >= -4) {
        *out++ = '.';
        out = std::fill_n(out, -s.exponent - 1, '0');
        out = std::copy(s.digits.begin(), s.digits.begin() + used, out);
    } else {
        *out++ = s.digits[0];
        out = appendFraction(out, s, 1, used);
        *out++ = 'E';
        *out++ = s.exponent < 0 ? '-' : '+';
        const int size = std::abs(s.exponent);
        if (size < 10)
            *out++ = '0';
        out = std::to_chars(out, buf + sizeof buf, size).ptr;
    }
    return QString::fromLatin1(buf, out - buf);
}

}

double Val(const QString &text)
{
    const std::string prefix = numberPrefix(text);
    if (prefix.empty())
        return 0.0;
    if (const std::optional<double> v = exactQuotient(prefix))
        return *v;
    const double v = std::strtod(prefix.c_str(), nullptr);
    if (!std::isfinite(v))
        throw RunError(RunError::Overflow);
    return v;
}

QString Str(double value)
{
    if (std::isnan(value) || std::isinf(value))
        throw RunError(RunError::Overflow);
    if (value == 0.0)
        return QStringLiteral(" 0");
    return numberText(significantDigits(std::fabs(value)), value < 0);
}

double wholePartOfStr(double value)
{
    if (std::isnan(value) || std::isinf(value))
        throw RunError(RunError::Overflow);
    if (value == 0.0)
        return 0.0;
    const bool negative = value < 0;
    const SignificantDigits s = significantDigits(std::fabs(value));
    if (s.exponent >= significantCount)
        return std::floor(Val(numberText(s, negative)));
    // Below 1E15 the double nearest the 15 digits lies closer to them than any whole
    // number that is not the digits themselves, so the digits' own whole part is
    // the whole part of the value read back.
    const int wholeCount = std::max(s.exponent + 1, 0);
    std::int64_t whole = 0;
    std::from_chars(s.digits.data(), s.digits.data() + wholeCount, whole);
    const bool fraction = std::any_of(s.digits.begin() + wholeCount, s.digits.end(), [](char d) { return d != '0'; });
    return negative ? -double(whole + (fraction ? 1 : 0)) : double(whole);
}

QString hundredThousandthsText(double units)
{
    if (units == 0.0 || std::fabs(units) >= wholeDigitsLimit)
        return Str(units / 100000.0);
    // The quotient's double lies within a ninth of a step of the 15-digit decimal
    // units/100000, so Str gives that decimal: the digits of units, moved 5 places.
    SignificantDigits s = digitsOfWhole(std::uint64_t(std::fabs(units)));
    s.exponent -= 5;
    return numberText(s, units < 0);
}

bool IsNumeric(const QString &text)
{
    qsizetype from = 0, to = text.size();
    while (from < to && text[from] == u' ')
        ++from;
    while (to > from && text[to - 1] == u' ')
        --to;
    const QString t = text.mid(from, to - from);
    int i = 0;
    const int n = t.size();
    if (i < n && (t[i] == u'+' || t[i] == u'-'))
        ++i;
    bool point = false;
    bool digits = false;
    for (; i < n && (isDigit(t[i]) || (t[i] == u'.' && !point)); ++i) {
        point = point || t[i] == u'.';
        digits = digits || isDigit(t[i]);
    }
    if (!digits)
        return false;
    if (i < n && isExponentMark(t[i])) {
        ++i;
        if (i < n && (t[i] == u'+' || t[i] == u'-'))
            ++i;
        const int start = i;
        while (i < n && isDigit(t[i]))
            ++i;
        if (i == start)
            return false;
    }
    return i == n;
}
