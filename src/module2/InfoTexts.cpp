#include "InfoTexts.h"

#include "core/Text.h"

namespace sinuet::module2 {

namespace {
// The information menu's texts, line by line.
struct Texts {
    SINUET_TEXTS(Module2Info)
};
} // namespace

QString textQueRepresenta()
{
    return shownLines(
        {
            Texts::tr("Aquest mòdul permet visualitzar ones longitudinals, diferents classe d'ones transversals i "
                      "qualsevol combinació entre elles"),
            Texts::tr(" També permet insertar-hi fins a dos polaritzadors que filtren part de les ones tranversals. "
                      "Els polaritzadors poden ser horitzontals, verticals o tenir qualsevol inclinació"),
            Texts::tr(" Això permet veure l'efecte dels polaritzadors sobre cada classe d'ona"),
        },
        true);
}

QString textNoEmFunciona()
{
    return shownLines(
        {
            Texts::tr("- Comprova que l'amplitud no té un valor massa petit "),
            Texts::tr("- Clica el botó COMENÇAR"),
        },
        true);
}

QString textUnitats()
{
    return shownLines(
        {
            Texts::tr("Poden considerar-se les següents unitats"),
            Texts::tr(" Amplitud: mm"),
            Texts::tr(" Pulsació : rad/s"),
            Texts::tr(" Longitud d'ona : mm"),
            Texts::tr(" Fase inicial: rad"),
            Texts::tr(" Temps: s"),
        },
        true);
}

} // namespace sinuet::module2
