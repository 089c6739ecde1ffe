#include "module3/InfoTexts.h"

#include <gtest/gtest.h>

namespace sinuet::module3 {
namespace {

TEST(Module3InfoTexts, LinesAsGivenWithTheirEndings)
{
    EXPECT_EQ(textQueRepresenta(),
              QStringLiteral("Amb aquest mòdul poden representar-se fins a 6 ones transversals simultàniament i veure "
                             "la seva suma o composició.\r\r -Això permet veure com es reforcen o s'anul\u00b7len, i "
                             "il\u00b7ustrar fenòmens com els batements \r els harmònics, etc\r"));
    const QString noVa = textNoEmFunciona();
    EXPECT_EQ(noVa.count(u'\r'), 5);
    EXPECT_FALSE(noVa.endsWith(u'\r'));
    EXPECT_TRUE(noVa.startsWith(QStringLiteral("-Comprova que hi ha valors numèrics a totes les caselles.\r -Prem")));
    EXPECT_TRUE(noVa.contains(QStringLiteral("no tenen valors massa petits \r -Si dues components són iguales")));
    EXPECT_TRUE(noVa.endsWith(QStringLiteral("\r-Si es vol veure la suma potser cal premer el botó MOSTRA SUMA")));
    EXPECT_EQ(textLimitacions(),
              QStringLiteral("Donat que l'ona es representa a partir d'eleents separats unes 80 unitats de pantalla, "
                             "\r les ones amb una longitud d'ona menor que 700 qeden fortament distorsionades \r i són "
                             "evitades per a no oferir imatges enganyoses\r"));
}

} // namespace
} // namespace sinuet::module3
