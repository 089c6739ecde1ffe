#pragma once

#include <QString>

namespace sinuet::module1 {

// The explanations of the "Informació" menu, lines joined by carriage returns.
QString textQueRepresenta();
QString textUnitats();
QString textNoEmFunciona();
QString textLimitacions();

} // namespace sinuet::module1
