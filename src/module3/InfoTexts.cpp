#include "InfoTexts.h"

#include "core/Text.h"

namespace sinuet::module3 {

namespace {
// The information menu's texts, line by line.
struct Texts {
    SINUET_TEXTS(Module3Info)
};
} // namespace

QString textQueRepresenta()
{
    return shownLines(
        {
            Texts::tr("Amb aquest mòdul poden representar-se fins a 6 ones transversals simultàniament i veure la "
                      "seva suma o composició."),
            Text(),
            Texts::tr(" -Això permet veure com es reforcen o s'anul·len, i il·ustrar fenòmens com els batements "),
            Texts::tr(" els harmònics, etc"),
        },
        true);
}

QString textNoEmFunciona()
{
    return shownLines({
        Texts::tr("-Comprova que hi ha valors numèrics a totes les caselles."),
        Texts::tr(" -Prem el botó COMENÇAR"),
        Texts::tr(" -Les dades no s'actualitzen fins que s'ha premut el botó COMENÇAR"),
        Texts::tr(" -Comprova que l'amplitud o la freqüència no tenen valors massa petits "),
        Texts::tr(" -Si dues components són iguales una de les dos quedarà oculta per l'altra"),
        Texts::tr("-Si es vol veure la suma potser cal premer el botó MOSTRA SUMA"),
    });
}

QString textLimitacions()
{
    return shownLines(
        {
            Texts::tr("Donat que l'ona es representa a partir d'eleents separats unes 80 unitats de pantalla, "),
            Texts::tr(" les ones amb una longitud d'ona menor que 700 qeden fortament distorsionades "),
            Texts::tr(" i són evitades per a no oferir imatges enganyoses"),
        },
        true);
}

} // namespace sinuet::module3
