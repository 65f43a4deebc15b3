#include "decoded_and_folded.h"

#include "ascii_lanes.h"
#include "keywords.h"

#include "platform/files/text_file.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

// Sixteen bytes that the compiler handles in a few vector operations.
using ByteLanes = std::uint8_t __attribute__((vector_size(16)));
using SignedByteLanes = std::int8_t __attribute__((vector_size(16)));
using CharLanes = std::uint16_t __attribute__((vector_size(32)));
using WordLanes = std::uint64_t __attribute__((vector_size(16)));
constexpr int block = sizeof(ByteLanes);

// Copies the blocks of ASCII bytes without an "O" from `in` on, at most `size`
// bytes, as characters to `text` and lowered to `folded`; returns how many bytes.
qsizetype copyAsciiBlocks(const uchar *in, qsizetype size, char16_t *text, char16_t *folded)
{
    qsizetype k = 0;
    for (; k + block <= size; k += block) {
        ByteLanes bytes;
        std::memcpy(&bytes, in + k, sizeof bytes);
        const WordLanes otherOrO = WordLanes((bytes & 0x80) | ByteLanes(bytes == 'O'));
        if (otherOrO[0] | otherOrO[1])
            break;
        const CharLanes wide = __builtin_convertvector(bytes, CharLanes);
        const CharLanes wideLowered =
            __builtin_convertvector((loweredAscii<ByteLanes, SignedByteLanes>(bytes)), CharLanes);
        std::memcpy(text + k, &wide, sizeof wide);
        std::memcpy(folded + k, &wideLowered, sizeof wideLowered);
    }
    return k;
}

}

// Any other block, its ASCII bytes, whose "O"s it notes, and the run of other bytes
// after them, is decoded and then folded. A run ends at an ASCII byte that no lead
// byte takes, so a half-width kana and the mark after it always fold together.
DecodedAndFolded decodeAndFold(const QByteArray &bytes)
{
    const auto *in = reinterpret_cast<const uchar *>(bytes.constData());
    const qsizetype n = bytes.size();
    DecodedAndFolded result{QString(n, Qt::Uninitialized), QString(n, Qt::Uninitialized), {}};
    auto *text = reinterpret_cast<char16_t *>(result.text.data());
    auto *folded = reinterpret_cast<char16_t *>(result.folded.data());
    qsizetype length = 0;
    qsizetype foldedLength = 0;
    qsizetype i = 0;
    while (i < n) {
        const qsizetype copied = copyAsciiBlocks(in + i, n - i, text + length, folded + foldedLength);
        i += copied;
        length += copied;
        foldedLength += copied;
        const qsizetype start = length;
        const qsizetype blockEnd = std::min<qsizetype>(i + block, n);
        qsizetype end = length;
        for (; i < blockEnd && in[i] < 0x80; ++i) {
            if (in[i] == 'O')
                result.placesOfO.push_back(end);
            text[end++] = in[i];
        }
        i = decodeCp932Run(bytes, i, text, end);
        foldedLength += foldInto(QStringView(text + start, end - start), folded + foldedLength);
        length = end;
    }
    result.text.truncate(length);
    result.folded.truncate(foldedLength);
    return result;
}
