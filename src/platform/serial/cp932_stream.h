#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Decodes code page 932 bytes that arrive in pieces, as the serial line delivers
// them: a double-byte character split between two pieces comes out whole. Every
// byte below 0x80 is the character of the same code; a lead byte takes the byte
// after it, whatever it is, and a pair or byte that code page 932 does not assign
// becomes its replacement character "・" (the serial control's text input; files
// keep such bytes as stand-ins instead, see decodeCp932).
class Cp932Stream {
public:
    QString decode(const QByteArray &bytes);
    void reset() { lead_.reset(); }

private:
    QChar character(const QByteArray &bytes);

    std::optional<char> lead_;
};
