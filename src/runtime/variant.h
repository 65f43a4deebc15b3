#pragma once

#include <QString>

// A text result that may also be Empty, the no-value result of the evaluator and
// of the macro-variable store. Empty is distinct from the empty text, yet wherever
// a text is needed it reads as the empty text.
class Variant {
public:
    Variant() = default; // Empty
    Variant(const QString &text) : text_(text), empty_(false) {}
    Variant(const char16_t *text) : Variant(QString::fromUtf16(text)) {}

    static Variant empty() { return {}; }

    bool isEmpty() const { return empty_; }
    const QString &text() const { return text_; }
    operator const QString &() const { return text_; }

    bool operator==(const Variant &other) const = default;

private:
    QString text_;
    bool empty_ = true;
};
