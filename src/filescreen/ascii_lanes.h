#pragma once

// Lowering many ASCII characters at once: a vector of them, 8 or 16 bits a lane,
// which the compiler handles in a few vector operations. ASCII characters are
// compared as signed numbers, which the processor compares at once.
template <typename Lanes, typename SignedLanes>
Lanes loweredAscii(Lanes chars)
{
    const SignedLanes signedChars = SignedLanes(chars);
    return chars + (Lanes((signedChars >= 'A') & (signedChars <= 'Z')) & 0x20);
}
