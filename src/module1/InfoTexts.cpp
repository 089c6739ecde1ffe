/*
 * Builds the four explanations of Module 1's information menu. Each is a list of Catalan source
 * lines, marked for translation and joined by shownLines in the language now chosen. Every call
 * builds its text afresh, so a change of language shows in the next text asked for. The window
 * hands these functions themselves to the information menu, not their results.
 */
#include "InfoTexts.h"

#include "core/Text.h"

namespace sinuet::module1 {

namespace {
// The information menu's texts, line by line.
struct Texts {
    // Every line below is looked up through Texts::tr, which this macro provides.
    SINUET_TEXTS(Module1Info)
};
} // namespace

// What the module shows: mechanical or electromagnetic waves, longitudinal or transverse, pulses
// or trains, and reflection at the right end. It also covers the two-colour option and the
// editable amplitude, frequency and wavelength.
QString textQueRepresenta()
{
    return shownLines({
        Texts::tr("Amb aquest mòdul poden visualitzar-se  ones mecàniques o bé ones electromagnètiques."),
        Texts::tr("Poden triar-se ones longitudinals o transversals;  polsos, grups de polsos o trens d'ones ; "),
        Texts::tr(" Pot observar-se la reflexió a l'extrem dret , amb o sense inversió de fase . "),
        Texts::tr(" Si es tria l'opció dos colors, en veure's cada grup de partícules d'un color es visualtza el "
                  "fet de que no hi ha transport de matèria a les ones."),
        Texts::tr(" També és possible aturar la imatge per a observar millor el procès."),
        Texts::tr(
            " I modificar els valors de l'amplitud , la freqüència o la longitud d'ona i observar els resultats."),
    });
}

// The units: SI throughout, the grid's one-metre squares, and a warning that simulated time may
// lag on slow computers.
QString textUnitats()
{
    return shownLines({
        Texts::tr("En aquest mòdul s'utilitzen unitats del Sistema Internacional."),
        Texts::tr("Si s'opta per visualitzar la graella s'obtenen quadres de 1 metre de costat "),
        Texts::tr("En ordinadors lents és possible que el temps transcorri més lent a la simulació que  la realitat "),
    });
}

// Checks for a student who sees no wave. The suggested values (0.2 m, 1 Hz, 1 m) lie inside the
// limits the window enforces, such as the shortest wavelength of 0.5 m and the amplitude cap of 3
// m.
QString textNoEmFunciona()
{
    return shownLines({
        Texts::tr(
            "Comprova que has clicat el botó COMENÇAR. Les noves dades no seran acceptades fins que comencis de nou"),
        Texts::tr("-Comprova que l'amplitud té un valor prou gran com per a que es vegi l'ona ( un valor vàlid "
                  "pot ser 0.2 m )"),
        Texts::tr("-Comprova que la freqüencia és prou gran com per a que es noti l'ona en un temps raonable ( es "
                  "pot provar amb 1 Hz)  "),
        Texts::tr("-Comprova que la longitud d'ona no és molt petita, podrien produir-se ones extremadament "
                  "lentes ( prova amb 1 m) "),
        Texts::tr("-Comprova que no has triat 0 polsos: no veuries res"),
        Texts::tr(
            "-Considera que els polsos estan en pantalla un temps limitat, un cop ja han passat s'ha de recomençar."),
        Texts::tr("-Cal introduir els valors decimals utilitzant el punt ''.'' i no pas la coma '','' "),
    });
}

// Empty Texts give blank lines between paragraphs. The text explains why some inputs are refused,
// which the window carries out by capping the frequency at 5 Hz and raising short wavelengths.
QString textLimitacions()
{
    return shownLines({
        Text(),
        Texts::tr("El programa calcula la posició de un nombre finit d'elements de matèria (inicialment 161) "
                  "repartits al llarg de la pantalla"),
        Texts::tr("En el cas d'ones electromagnètiques representa els vectors E i cB en un nombre finit de punts "
                  "d'un segment"),
        Texts::tr("Per a ones mecàniques els punts dibuixats s'han unit amb segments rectes."),
        Texts::tr("El resultat no és exacte, però resulta acceptable si hi ha prou elements per cada longitud d'ona."),
        Texts::tr("La imatge es recalcula i es redibuixa cada 0,1 s, es poden produir errors importants si el "
                  "període de l'ona no és molt més gran que aquest temps."),
        Texts::tr("Per aquest motiu no és permès introduir qualsevol valor a les variables indicades."),
        Text(),
        Text(),
        Texts::tr("Tampoc no es garanteix que la velocitat de propagació de les ones em sigui de 30 cm/ns"),
        Text(),
        Text(),
        Texts::tr("Per altra part, només es consideren les reflexions ( totals) a l'extrem dret de la corda, "
                  "considerant-se que l'energia que retorna "
                  "fins l'extrem esquer hi és absorbida completament"),
    });
}

} // namespace sinuet::module1
