#pragma once

#include <QString>

#include <compare>
#include <variant>

// A value of the drawing run that holds nothing yet (Empty), a number or a text, and
// is converted where it is used. Compared with a number, Empty counts as 0; compared
// with a text, as the empty text; a number is never equal to a text (it sorts before
// any text).
class NumberOrText {
public:
    NumberOrText() = default;
    NumberOrText(double number) : value_(number) {}
    NumberOrText(const QString &text) : value_(text) {}

    bool isEmpty() const { return std::holds_alternative<std::monostate>(value_); }
    bool isNumber() const { return std::holds_alternative<double>(value_); }
    bool isText() const { return std::holds_alternative<QString>(value_); }

    // The value as a number: Empty is 0, a text must read as one number as a whole
    // (type mismatch otherwise).
    double number() const;
    // The value as a text: Empty is the empty text, a number its shortest decimal
    // text ("0.06", "-2", "1E+20").
    QString text() const;

    friend bool operator==(const NumberOrText &a, const NumberOrText &b) { return compare(a, b) == 0; }
    friend std::partial_ordering operator<=>(const NumberOrText &a, const NumberOrText &b)
    {
        const int c = compare(a, b);
        return c < 0 ? std::partial_ordering::less
                     : c > 0 ? std::partial_ordering::greater : std::partial_ordering::equivalent;
    }

private:
    static int compare(const NumberOrText &a, const NumberOrText &b);

    std::variant<std::monostate, double, QString> value_;
};

// The shortest decimal text of a number, with a "0" before a leading point: how a
// number reads when it is joined to a text.
QString numberText(double value);
