#include "number_text.h"

#include "run_error.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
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

QString trimZeros(std::string digits)
{
    while (!digits.empty() && digits.back() == '0')
        digits.pop_back();
    return QString::fromStdString(digits);
}

}

double Val(const QString &text)
{
    const std::string prefix = numberPrefix(text);
    if (prefix.empty())
        return 0.0;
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
    // d.dddddddddddddde[+-]xx, rounded to 15 significant digits as printf's "%.14e"
    // rounds them, without its cost.
    char buf[64];
    const std::to_chars_result end =
        std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, 14);
    const std::string s(buf, end.ptr);
    const std::size_t e = s.find('e');
    const int exponent = std::stoi(s.substr(e + 1));
    const std::string mantissa = s.substr(0, 1) + s.substr(2, e - 2);  // 15 digits
    const QString sign = value < 0 ? QStringLiteral("-") : QStringLiteral(" ");

    if (exponent >= -4 && exponent < 15) {
        QString whole, fraction;
        if (exponent >= 0) {
            whole = QString::fromStdString(mantissa.substr(0, exponent + 1));
            fraction = trimZeros(mantissa.substr(exponent + 1));
        } else {
            fraction = trimZeros(std::string(-exponent - 1, '0') + mantissa);
        }
        return fraction.isEmpty() ? sign + whole : sign + whole + u'.' + fraction;
    }
    QString digits = trimZeros(mantissa.substr(1));
    QString text = sign + QChar(mantissa[0]);
    if (!digits.isEmpty())
        text += u'.' + digits;
    const QString expText = QString::number(std::abs(exponent)).rightJustified(2, u'0');
    return text + (exponent < 0 ? QStringLiteral("E-") : QStringLiteral("E+")) + expText;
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
