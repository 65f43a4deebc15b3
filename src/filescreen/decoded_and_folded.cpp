#include "decoded_and_folded.h"

#include "ascii_lanes.h"
#include "keywords.h"

#include "runtime/text_file.h"

#include <cstdint>
#include <cstring>

namespace {

// Sixteen bytes that the compiler handles in a few vector operations.
using ByteLanes = std::uint8_t __attribute__((vector_size(16)));
using SignedByteLanes = std::int8_t __attribute__((vector_size(16)));
using CharLanes = std::uint16_t __attribute__((vector_size(32)));
using WordLanes = std::uint64_t __attribute__((vector_size(16)));
constexpr int block = sizeof(ByteLanes);

// Writes the block of ASCII bytes at `in` as characters to `text` and lowered to
// `folded`; false, writing nothing, when some byte is not ASCII.
bool copyAsciiBlock(const uchar *in, char16_t *text, char16_t *folded)
{
    ByteLanes bytes;
    std::memcpy(&bytes, in, sizeof bytes);
    const WordLanes high = WordLanes(bytes & 0x80);
    if (high[0] | high[1])
        return false;
    const CharLanes wide = __builtin_convertvector(bytes, CharLanes);
    const CharLanes wideLowered =
        __builtin_convertvector((loweredAscii<ByteLanes, SignedByteLanes>(bytes)), CharLanes);
    std::memcpy(text, &wide, sizeof wide);
    std::memcpy(folded, &wideLowered, sizeof wideLowered);
    return true;
}

}

// Any other stretch, its ASCII bytes and the run of other bytes after them, is
// decoded and then folded. A run ends at an ASCII byte that no lead byte takes, so
// a half-width kana and the mark after it always fold together.
DecodedAndFolded decodeAndFold(const QByteArray &bytes)
{
    const auto *in = reinterpret_cast<const uchar *>(bytes.constData());
    const qsizetype n = bytes.size();
    DecodedAndFolded result{QString(n, Qt::Uninitialized), QString(n, Qt::Uninitialized)};
    auto *text = reinterpret_cast<char16_t *>(result.text.data());
    auto *folded = reinterpret_cast<char16_t *>(result.folded.data());
    qsizetype length = 0;
    qsizetype foldedLength = 0;
    qsizetype i = 0;
    while (i < n) {
        if (i + block <= n && copyAsciiBlock(in + i, text + length, folded + foldedLength)) {
            i += block;
            length += block;
            foldedLength += block;
            continue;
        }
        const qsizetype start = length;
        qsizetype end = length;
        for (; i < n && in[i] < 0x80; ++i)
            text[end++] = in[i];
        i = decodeCp932Run(bytes, i, text, end);
        foldedLength += foldInto(QStringView(text + start, end - start), folded + foldedLength);
        length = end;
    }
    result.text.truncate(length);
    result.folded.truncate(foldedLength);
    return result;
}
