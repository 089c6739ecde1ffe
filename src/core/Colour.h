#pragma once

#include <array>
#include <cstdint>

namespace sinuet {

// A colour laid out 0x00BBGGRR: red in the low byte.
using Colour = std::uint32_t;

namespace colours {
constexpr Colour Black = 0x000000;
constexpr Colour Red = 0x0000FF;
constexpr Colour Green = 0x00FF00;
constexpr Colour Blue = 0xFF0000;
constexpr Colour Yellow = 0x00FFFF;
constexpr Colour Cyan = 0xFFFF00;
constexpr Colour White = 0xFFFFFF;
constexpr Colour Grey = 0x808080;
constexpr Colour LightGrey = 0xC0C0C0;
} // namespace colours

// The 16 colours of the classic PC colour adapter.
constexpr std::array<Colour, 16> palette = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
};

constexpr int redOf(Colour c)
{
    return int(c & 0xFF);
}
constexpr int greenOf(Colour c)
{
    return int((c >> 8) & 0xFF);
}
constexpr int blueOf(Colour c)
{
    return int((c >> 16) & 0xFF);
}

// The same colour as 0xAARRGGBB, opaque, for Qt.
constexpr std::uint32_t toArgb(Colour c)
{
    return 0xFF000000u | (std::uint32_t(redOf(c)) << 16) | (std::uint32_t(greenOf(c)) << 8) | std::uint32_t(blueOf(c));
}

} // namespace sinuet
