/*
 * Checks the module's fixed help texts by their shape and not by their whole wording: how many
 * carriage returns join their lines, whether one leads or trails, and fixed fragments at the
 * start, end or middle that pin down the exact spacing and punctuation, doubled and trailing
 * spaces included.
 */
#include "module1/InfoTexts.h"

#include <gtest/gtest.h>

namespace sinuet::module1 {
namespace {

TEST(Module1InfoTexts, LinesAreJoinedByCarriageReturns)
{
    const QString qr = textQueRepresenta();
    // Five separators and none at either end make six lines.
    EXPECT_EQ(qr.count(u'\r'), 5);
    EXPECT_FALSE(qr.startsWith(u'\r'));
    EXPECT_FALSE(qr.endsWith(u'\r'));
    EXPECT_TRUE(qr.startsWith(QStringLiteral("Amb aquest mòdul poden visualitzar-se  ones")));
    EXPECT_EQ(textUnitats().count(u'\r'), 2);
    EXPECT_TRUE(textUnitats().endsWith(QStringLiteral("que  la realitat ")));
    const QString noVa = textNoEmFunciona();
    EXPECT_EQ(noVa.count(u'\r'), 6);
    EXPECT_TRUE(noVa.endsWith(QStringLiteral("i no pas la coma '','' ")));
    EXPECT_TRUE(noVa.contains(QStringLiteral("( es pot provar amb 1 Hz)  \r-Comprova")));
}

TEST(Module1InfoTexts, LimitationsBeginWithAnEmptyLineAndJoinTheLastOne)
{
    const QString text = textLimitacions();
    // Twelve separators with one in front give an empty first line, and the runs of three
    // separators checked below leave two blank lines between paragraphs.
    EXPECT_EQ(text.count(u'\r'), 12);
    EXPECT_TRUE(text.startsWith(u'\r'));
    EXPECT_TRUE(text.contains(QStringLiteral("indicades.\r\r\rTampoc")));
    EXPECT_TRUE(text.contains(QStringLiteral("30 cm/ns\r\r\rPer altra part")));
    EXPECT_TRUE(
        text.endsWith(QStringLiteral("l'energia que retorna fins l'extrem esquer hi és absorbida completament")));
}

} // namespace
} // namespace sinuet::module1
