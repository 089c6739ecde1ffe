#pragma once

#include "Colour.h"

#include <QColor>

namespace sinuet {

// The program's colour value (0x00BBGGRR) as the toolkit's colour.
inline QColor toQColor(Colour c)
{
    return QColor::fromRgb(toArgb(c));
}

} // namespace sinuet
