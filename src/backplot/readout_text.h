#pragma once

#include "runtime/number_text.h"

#include <QString>
#include <QStringBuilder>
#include <QStringView>

#include <bit>
#include <cstdint>
#include <optional>

// A number after its label as the panel and the readout print it: the label, the
// number's sign or a blank, its shortest decimal form and a blank. The text is kept
// and formed anew only when the number differs from the last one, bit for bit: the
// readout shows the same position for every block that does not move the tool.
class ReadoutText {
public:
    explicit ReadoutText(QStringView label) : label_(label) {}

    const QString &of(double value)
    {
        const auto bits = std::bit_cast<std::uint64_t>(value);
        if (bits_ != bits) {
            text_ = label_ % Str(value) % u' ';
            bits_ = bits;
        }
        return text_;
    }

private:
    QStringView label_;
    std::optional<std::uint64_t> bits_;
    QString text_;
};
