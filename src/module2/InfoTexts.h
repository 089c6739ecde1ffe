#pragma once

#include <QString>

namespace sinuet::module2 {

// The explanations of the "Informació" menu, every line ended by a carriage return.
QString textQueRepresenta();
QString textNoEmFunciona();
QString textUnitats();

} // namespace sinuet::module2
