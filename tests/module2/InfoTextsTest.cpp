#include "module2/InfoTexts.h"

#include <gtest/gtest.h>

namespace sinuet::module2 {
namespace {

TEST(Module2InfoTexts, EveryLineEndsWithACarriageReturn)
{
    EXPECT_EQ(textQueRepresenta(),
              QStringLiteral("Aquest mòdul permet visualitzar ones longitudinals, diferents classe d'ones transversals "
                             "i qualsevol combinació entre elles\r"
                             " També permet insertar-hi fins a dos polaritzadors que filtren part de les ones "
                             "tranversals. Els polaritzadors poden ser horitzontals, verticals o tenir qualsevol "
                             "inclinació\r"
                             " Això permet veure l'efecte dels polaritzadors sobre cada classe d'ona\r"));
    EXPECT_EQ(textNoEmFunciona(),
              QStringLiteral("- Comprova que l'amplitud no té un valor massa petit \r- Clica el botó COMENÇAR\r"));
    EXPECT_EQ(textUnitats(),
              QStringLiteral("Poden considerar-se les següents unitats\r Amplitud: mm\r Pulsació : "
                             "rad/s\r Longitud d'ona : mm\r Fase inicial: rad\r Temps: s\r"));
}

} // namespace
} // namespace sinuet::module2
