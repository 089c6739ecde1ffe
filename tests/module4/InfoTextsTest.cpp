#include "module4/InfoTexts.h"

#include <gtest/gtest.h>

namespace sinuet::module4 {
namespace {

TEST(Module4InfoTexts, LineBreaksOnlyWhereTheyStand)
{
    EXPECT_EQ(textQueRepresenta().count(u'\r'), 0);
    EXPECT_TRUE(textQueRepresenta().contains(QStringLiteral("velocitats. Pot veure's com")));
    EXPECT_TRUE(textQueRepresenta().endsWith(QStringLiteral("canvi de medi ,o que en el segon medi hi hagi absorció")));
    EXPECT_EQ(textUnitats(),
              QStringLiteral("Si considerem que la graella defineix quadrats de 1 metre, les unitats que "
                             "tenim són : Amplitud: mm\rFreqüència : Hz\r Velocitats : mm/s \rlongitud "
                             "d'ona : mm\rcoeficient d'absorció : 1/m"));
    EXPECT_EQ(textLimitacions().count(u'\r'), 0);
    EXPECT_TRUE(textLimitacions().contains(QStringLiteral("transmissió,  ni que els")));
    EXPECT_TRUE(textLimitacions().contains(QStringLiteral("ignorant-se  les que han")));
    EXPECT_EQ(textNoEmFunciona(),
              QStringLiteral("-Comprova que hi ha valors numèrics a totes les caselles.\r -Prem la tecla començar\r "
                             "-Comprova que l'amplitud té un valor entre 50 i 2000, la freqüència entre 0.1 i 1,  ,i "
                             "cada una de les velocitats entre 500 i 5000"));
}

} // namespace
} // namespace sinuet::module4
