#pragma once

#include <QString>

namespace sinuet::module3 {

// The explanations of the "Informació" menu.
QString textQueRepresenta();
QString textNoEmFunciona();
QString textLimitacions();

} // namespace sinuet::module3
