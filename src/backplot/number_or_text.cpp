/*
 * Converts a value between its forms and gives all its comparison operators one ordering. Number
 * against text is settled first, so what remains compares as two texts or two numbers.
 */
#include "number_or_text.h"

#include "runtime/number_text.h"
#include "runtime/run_error.h"

QString numberText(double value)
{
    QString text = Str(value).trimmed();
    // ".06" becomes "0.06"; in "-.5" the zero goes in after the sign, giving "-0.5".
    if (text.startsWith(u'.'))
        text.prepend(u'0');
    else if (text.startsWith(QLatin1String("-.")))
        text.insert(1, u'0');
    return text;
}

double NumberOrText::number() const
{
    if (const double *n = std::get_if<double>(&value_))
        return *n;
    if (const QString *t = std::get_if<QString>(&value_)) {
        if (!IsNumeric(*t))
            throw RunError(RunError::TypeMismatch, *t);
        return Val(*t);
    }
    return 0;
}

QString NumberOrText::text() const
{
    if (const double *n = std::get_if<double>(&value_))
        return numberText(*n);
    if (const QString *t = std::get_if<QString>(&value_))
        return *t;
    return {};
}

int NumberOrText::compare(const NumberOrText &a, const NumberOrText &b)
{
    if (a.isText() && b.isNumber())
        return 1;
    if (a.isNumber() && b.isText())
        return -1;
    // No number gets this far beside a text, so text() converts nothing but Empty here.
    if (a.isText() || b.isText()) {
        const int c = QString::compare(a.text(), b.text(), Qt::CaseSensitive);
        return c < 0 ? -1 : c > 0 ? 1 : 0;
    }
    // Two Empty values meet here as 0 and 0 and are equal.
    const double x = a.number();
    const double y = b.number();
    return x < y ? -1 : x > y ? 1 : 0;
}
