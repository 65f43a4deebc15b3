#pragma once

#include <limits>
#include <type_traits>

// Lowering many characters at once: a vector of them, 8 or 16 bits a lane, which
// the compiler handles in a few vector operations. Moved down by "A" and by half
// the lane's range, the letters "A" to "Z" are the 26 smallest signed numbers, so
// that one signed comparison, which the processor does at once, finds them.
template <typename Lanes, typename SignedLanes>
Lanes loweredAscii(Lanes chars)
{
    using Lane = std::remove_cvref_t<decltype(chars[0])>;
    using SignedLane = std::remove_cvref_t<decltype(SignedLanes{}[0])>;
    constexpr Lane half = Lane(Lane(1) << (8 * sizeof(Lane) - 1));
    constexpr SignedLane pastZ = SignedLane(std::numeric_limits<SignedLane>::min() + 26);
    const SignedLanes moved = SignedLanes(chars + Lane(half - 'A'));
    return chars + (Lanes(moved < pastZ) & 0x20);
}
