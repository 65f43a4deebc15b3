#include "cp932_stream.h"

#include "platform/files/text_file.h"

namespace {

constexpr char16_t replacement = 0x30FB;

bool isLeadByte(uchar byte) { return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC); }

}

QString Cp932Stream::decode(const QByteArray &bytes)
{
    QString text;
    for (const char byte : bytes) {
        if (lead_) {
            const char pair[] = {*lead_, byte};
            text += character(QByteArray(pair, 2));
            lead_.reset();
        } else if (uchar(byte) < 0x80) {
            text += QChar(uchar(byte));
        } else if (isLeadByte(uchar(byte))) {
            lead_ = byte;
        } else {
            text += character(QByteArray(1, byte));
        }
    }
    return text;
}

// A character the code page assigns reads as one character; a pair or byte it
// does not assign reads as stand-ins, lone surrogates.
QChar Cp932Stream::character(const QByteArray &bytes)
{
    const QString decoded = decodeCp932(bytes);
    const bool assigned = decoded.size() == 1 && !decoded[0].isSurrogate();
    return assigned ? decoded[0] : QChar(replacement);
}
