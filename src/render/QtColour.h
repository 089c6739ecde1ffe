#pragma once

#include "core/Colour.h"

#include <QColor>

namespace sinuet {

// The program's colour value (0x00BBGGRR) as the toolkit's colour.
inline QColor toQColor(Colour c)
{
    return QColor::fromRgb(toArgb(c));
}

// A toolkit colour as the program's colour value.
inline Colour fromQColor(const QColor &c)
{
    return Colour(c.red()) | (Colour(c.green()) << 8) | (Colour(c.blue()) << 16);
}

} // namespace sinuet
