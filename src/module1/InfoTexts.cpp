#include "InfoTexts.h"

#include "core/InfoText.h"

namespace sinuet::module1 {

QString textQueRepresenta()
{
    return linesJoined({
        QStringLiteral("Amb aquest mòdul poden visualitzar-se  ones mecàniques o bé ones electromagnètiques."),
        QStringLiteral("Poden triar-se ones longitudinals o transversals;  polsos, grups de polsos o trens d'ones ; "),
        QStringLiteral(" Pot observar-se la reflexió a l'extrem dret , amb o sense inversió de fase . "),
        QStringLiteral(" Si es tria l'opció dos colors, en veure's cada grup de partícules d'un color es visualtza el "
                       "fet de que no hi ha transport de matèria a les ones."),
        QStringLiteral(" També és possible aturar la imatge per a observar millor el procès."),
        QStringLiteral(
            " I modificar els valors de l'amplitud , la freqüència o la longitud d'ona i observar els resultats."),
    });
}

QString textUnitats()
{
    return linesJoined({
        QStringLiteral("En aquest mòdul s'utilitzen unitats del Sistema Internacional."),
        QStringLiteral("Si s'opta per visualitzar la graella s'obtenen quadres de 1 metre de costat "),
        QStringLiteral(
            "En ordinadors lents és possible que el temps transcorri més lent a la simulació que  la realitat "),
    });
}

QString textNoEmFunciona()
{
    return linesJoined({
        QStringLiteral(
            "Comprova que has clicat el botó COMENÇAR. Les noves dades no seran acceptades fins que comencis de nou"),
        QStringLiteral("-Comprova que l'amplitud té un valor prou gran com per a que es vegi l'ona ( un valor vàlid "
                       "pot ser 0.2 m )"),
        QStringLiteral("-Comprova que la freqüencia és prou gran com per a que es noti l'ona en un temps raonable ( es "
                       "pot provar amb 1 Hz)  "),
        QStringLiteral("-Comprova que la longitud d'ona no és molt petita, podrien produir-se ones extremadament "
                       "lentes ( prova amb 1 m) "),
        QStringLiteral("-Comprova que no has triat 0 polsos: no veuries res"),
        QStringLiteral(
            "-Considera que els polsos estan en pantalla un temps limitat, un cop ja han passat s'ha de recomençar."),
        QStringLiteral("-Cal introduir els valors decimals utilitzant el punt ''.'' i no pas la coma '','' "),
    });
}

QString textLimitacions()
{
    return linesJoined({
        QString(),
        QStringLiteral("El programa calcula la posició de un nombre finit d'elements de matèria (inicialment 161) "
                       "repartits al llarg de la pantalla"),
        QStringLiteral("En el cas d'ones electromagnètiques representa els vectors E i cB en un nombre finit de punts "
                       "d'un segment"),
        QStringLiteral("Per a ones mecàniques els punts dibuixats s'han unit amb segments rectes."),
        QStringLiteral(
            "El resultat no és exacte, però resulta acceptable si hi ha prou elements per cada longitud d'ona."),
        QStringLiteral("La imatge es recalcula i es redibuixa cada 0,1 s, es poden produir errors importants si el "
                       "període de l'ona no és molt més gran que aquest temps."),
        QStringLiteral("Per aquest motiu no és permès introduir qualsevol valor a les variables indicades."),
        QString(),
        QString(),
        QStringLiteral("Tampoc no es garanteix que la velocitat de propagació de les ones em sigui de 30 cm/ns"),
        QString(),
        QString(),
        QStringLiteral("Per altra part, només es consideren les reflexions ( totals) a l'extrem dret de la corda, "
                       "considerant-se que l'energia que retorna ")
            + QStringLiteral("fins l'extrem esquer hi és absorbida completament"),
    });
}

} // namespace sinuet::module1
