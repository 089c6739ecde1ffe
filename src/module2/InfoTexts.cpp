#include "InfoTexts.h"

#include "core/InfoText.h"

namespace sinuet::module2 {

QString textQueRepresenta()
{
    return linesEachEnded({
        QStringLiteral("Aquest mòdul permet visualitzar ones longitudinals, diferents classe d'ones transversals i "
                       "qualsevol combinació entre elles"),
        QStringLiteral(" També permet insertar-hi fins a dos polaritzadors que filtren part de les ones tranversals. "
                       "Els polaritzadors poden ser horitzontals, verticals o tenir qualsevol inclinació"),
        QStringLiteral(" Això permet veure l'efecte dels polaritzadors sobre cada classe d'ona"),
    });
}

QString textNoEmFunciona()
{
    return linesEachEnded({
        QStringLiteral("- Comprova que l'amplitud no té un valor massa petit "),
        QStringLiteral("- Clica el botó COMENÇAR"),
    });
}

QString textUnitats()
{
    return linesEachEnded({
        QStringLiteral("Poden considerar-se les següents unitats"),
        QStringLiteral(" Amplitud: mm"),
        QStringLiteral(" Pulsació : rad/s"),
        QStringLiteral(" Longitud d'ona : mm"),
        QStringLiteral(" Fase inicial: rad/s"),
        QStringLiteral(" Temps: s"),
    });
}

} // namespace sinuet::module2
