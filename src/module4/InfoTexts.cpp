#include "InfoTexts.h"

namespace sinuet::module4 {
namespace {
const QChar cr(u'\r');
} // namespace

QString textQueRepresenta()
{
    return QStringLiteral("Aquest mòdul representa una ona desplaçant-se successivament per medis amb diferent "
                          "velocitats.")
        + QStringLiteral(" Pot veure's com la longitud d'ona varia però la freqüència no .")
        + QStringLiteral(" També és possible representar l'efecte de que una part de l'ona es reflecteixi en cada "
                         "canvi de medi")
        + QStringLiteral(" ,o que en el segon medi hi hagi absorció");
}

QString textUnitats()
{
    return QStringLiteral("Si considerem que la graella defineix quadrats de 1 metre, les unitats que tenim són :")
        + QStringLiteral(" Amplitud: mm") + cr + QStringLiteral("Freqüència : Hz") + cr
        + QStringLiteral(" Velocitats : mm/s ") + cr + QStringLiteral("longitud d'ona : mm") + cr
        + QStringLiteral("coeficient d'absorció : 1/m");
}

QString textLimitacions()
{
    return QStringLiteral("No s'ha contemplat el fet de que l'amplitud varia en canviar de medi ( fins i tot amb el "
                          "100 % de transmissió, ")
        + QStringLiteral(" ni que els coeficients de reflexió i refracció venen determinats per les velocitats en cada "
                         "medi.")
        + QStringLiteral(" Per altre part nomès es consideren les ones que han experimentat un màxim de dos canvis de "
                         "fase, ignorant-se ")
        + QStringLiteral(" les que han estat reflectides o transmeses 3 o més cops.");
}

QString textNoEmFunciona()
{
    return QStringLiteral("-Comprova que hi ha valors numèrics a totes les caselles.") + cr
        + QStringLiteral(" -Prem la tecla començar") + cr
        + QStringLiteral(" -Comprova que l'amplitud té un valor entre 50 i 2000, la freqüència entre 0.1 i 1, ")
        + QStringLiteral(" ,i cada una de les velocitats entre 500 i 5000");
}

} // namespace sinuet::module4
