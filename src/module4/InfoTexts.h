#pragma once

#include <QString>

namespace sinuet::module4 {

// The explanations of the "Informació" menu: literal pieces, with line breaks
// only where they stand.
QString textQueRepresenta();
QString textUnitats();
QString textLimitacions();
QString textNoEmFunciona();

} // namespace sinuet::module4
