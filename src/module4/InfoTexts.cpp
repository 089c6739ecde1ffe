#include "InfoTexts.h"

#include "core/Text.h"

namespace sinuet::module4 {
namespace {
// The information menu's texts, piece by piece.
struct Texts {
    SINUET_TEXTS(Module4Info)
};
const QChar cr(u'\r');
} // namespace

QString textQueRepresenta()
{
    return Texts::tr("Aquest mòdul representa una ona desplaçant-se successivament per medis amb diferent "
                     "velocitats.")
               .shown()
        + Texts::tr(" Pot veure's com la longitud d'ona varia però la freqüència no .").shown()
        + Texts::tr(" També és possible representar l'efecte de que una part de l'ona es reflecteixi en cada "
                    "canvi de medi")
              .shown()
        + Texts::tr(" ,o que en el segon medi hi hagi absorció").shown();
}

QString textUnitats()
{
    return Texts::tr("Si considerem que la graella defineix quadrats de 1 metre, les unitats que tenim són :").shown()
        + Texts::tr(" Amplitud: mm").shown() + cr + Texts::tr("Freqüència : Hz").shown() + cr
        + Texts::tr(" Velocitats : mm/s ").shown() + cr + Texts::tr("longitud d'ona : mm").shown() + cr
        + Texts::tr("coeficient d'absorció : 1/m").shown();
}

QString textLimitacions()
{
    return Texts::tr("No s'ha contemplat el fet de que l'amplitud varia en canviar de medi ( fins i tot amb el "
                     "100 % de transmissió, ")
               .shown()
        + Texts::tr(" ni que els coeficients de reflexió i refracció venen determinats per les velocitats en cada "
                    "medi.")
              .shown()
        + Texts::tr(" Per altre part nomès es consideren les ones que han experimentat un màxim de dos canvis de "
                    "fase, ignorant-se ")
              .shown()
        + Texts::tr(" les que han estat reflectides o transmeses 3 o més cops.").shown();
}

QString textNoEmFunciona()
{
    return Texts::tr("-Comprova que hi ha valors numèrics a totes les caselles.").shown() + cr
        + Texts::tr(" -Prem la tecla començar").shown() + cr
        + Texts::tr(" -Comprova que l'amplitud té un valor entre 50 i 2000, la freqüència entre 0.1 i 1, ").shown()
        + Texts::tr(" ,i cada una de les velocitats entre 500 i 5000").shown();
}

} // namespace sinuet::module4
