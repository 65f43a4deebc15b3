#pragma once

#include <QByteArray>
#include <QString>
#include <QStringDecoder>

#include <optional>

// Decodes code page 932 bytes that arrive in pieces, as the serial line delivers
// them: a double-byte character split between two pieces comes out whole. Every
// byte below 0x80 is the character of the same code (the ICU table behind
// "windows-31j" exchanges 0x1A, 0x1C and 0x7F); a lead byte takes the byte after
// it, whatever it is, and a pair or byte that code page 932 does not assign
// becomes its replacement character "・".
class Cp932Stream {
public:
    QString decode(const QByteArray &bytes);
    void reset() { lead_.reset(); }

private:
    QChar character(const QByteArray &bytes);

    QStringDecoder table_{"windows-31j"};
    std::optional<char> lead_;
};
