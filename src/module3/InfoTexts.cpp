#include "InfoTexts.h"

#include "core/InfoText.h"

namespace sinuet::module3 {

QString textQueRepresenta()
{
    return linesEachEnded({
        QStringLiteral("Amb aquest mòdul poden representar-se fins a 6 ones transversals simultàniament i veure la "
                       "seva suma o composició."),
        QString(),
        QStringLiteral(" -Això permet veure com es reforcen o s'anul·len, i il·ustrar fenòmens com els batements "),
        QStringLiteral(" els harmònics, etc"),
    });
}

QString textNoEmFunciona()
{
    return linesJoined({
        QStringLiteral("-Comprova que hi ha valors numèrics a totes les caselles."),
        QStringLiteral(" -Prem el botó COMENÇAR"),
        QStringLiteral(" -Les dades no s'actualitzen fins que s'ha premut el botó COMENÇAR"),
        QStringLiteral(" -Comprova que l'amplitud o la freqüència no tenen valors massa petits "),
        QStringLiteral(" -Si dues components són iguales una de les dos quedarà oculta per l'altra"),
        QStringLiteral("-Si es vol veure la suma potser cal premer el botó MOSTRA SUMA"),
    });
}

QString textLimitacions()
{
    return linesEachEnded({
        QStringLiteral("Donat que l'ona es representa a partir d'eleents separats unes 80 unitats de pantalla, "),
        QStringLiteral(" les ones amb una longitud d'ona menor que 700 qeden fortament distorsionades "),
        QStringLiteral(" i són evitades per a no oferir imatges enganyoses"),
    });
}

} // namespace sinuet::module3
