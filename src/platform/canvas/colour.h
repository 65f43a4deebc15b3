#pragma once

#include <cstdint>

// A 24-bit colour as the users' drawings know it: red in the low byte, green in
// the middle, blue in the high byte (red + 256 * green + 65536 * blue).
using Colour = std::uint32_t;

namespace colours {
constexpr Colour black = 0x000000;
constexpr Colour red = 0x0000FF;
constexpr Colour yellow = 0x00FFFF;
constexpr Colour green = 0x00FF00;
constexpr Colour cyan = 0xFFFF00;
constexpr Colour blue = 0xFF0000;
constexpr Colour white = 0xFFFFFF;
constexpr Colour grey = 0x808080;
constexpr Colour referenceReturn = 0xFF8080;
// The system's button-face colour, which the editor window shows behind its controls;
// a reference to the system palette rather than a colour of its own.
constexpr Colour buttonFace = 0x8000000F;
}
