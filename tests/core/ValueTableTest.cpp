#include "core/ValueTable.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

namespace sinuet {
namespace {

struct Window {
    std::int16_t Amplada = 15795;
    float Temps = 0;
    QString UnitatTemps = QStringLiteral("s");
    std::array<float, 6> A{};
    std::array<std::int16_t, 2> optVertical{};
    ValueTable values;

    Window()
    {
        values.add(QStringLiteral("Amplada"), Amplada);
        values.add(QStringLiteral("Temps"), Temps);
        values.add(QStringLiteral("UnitatTemps"), UnitatTemps);
        values.add(QStringLiteral("A"), A);
        values.add(QStringLiteral("Fi"), optVertical, 1); // an array counted from 1
    }
};

TEST(ValueTable, ReadsEachValueAsItStandsNow)
{
    Window w;
    w.Temps = 0.3f;
    w.A[2] = 1500;
    w.A[5] = -2;
    w.optVertical[0] = -1;
    EXPECT_EQ(w.values.get(QStringLiteral("Amplada")).toInt(), 15795);
    EXPECT_EQ(w.values.get(QStringLiteral("Temps")).toFloat(), 0.3f);
    EXPECT_EQ(w.values.get(QStringLiteral("UnitatTemps")).toString(), u"s");
    EXPECT_EQ(w.values.get(QStringLiteral("A(2)")).toFloat(), 1500.0f);
    EXPECT_EQ(w.values.get(QStringLiteral("A(5)")).toFloat(), -2.0f);
    EXPECT_EQ(w.values.get(QStringLiteral("Fi(1)")).toInt(), -1);
    w.Temps = 0.4f; // no copy: the next read sees the change
    EXPECT_EQ(w.values.get(QStringLiteral("Temps")).toFloat(), 0.4f);
}

TEST(ValueTable, NamesItDoesNotHaveAreInvalid)
{
    Window w;
    for (const char *name : {"", "B", "temps", "A", "A()", "A(6)", "A(-1)", "A(1", "A(x)", "A(٢)", "A(2)(3)",
                             "Temps(0)", "Fi(0)", "Fi(3)", "Amplada ", "(2)"})
        EXPECT_FALSE(w.values.get(QString::fromUtf8(name)).isValid()) << name;
}

TEST(ValueTable, ListsEveryNameItAnswers)
{
    Window w;
    const QStringList names = w.values.names();
    EXPECT_EQ(names, (QStringList{QStringLiteral("Amplada"), QStringLiteral("Temps"), QStringLiteral("UnitatTemps"), QStringLiteral("A(0)"), QStringLiteral("A(1)"), QStringLiteral("A(2)"),
                                  QStringLiteral("A(3)"), QStringLiteral("A(4)"), QStringLiteral("A(5)"), QStringLiteral("Fi(1)"), QStringLiteral("Fi(2)")}));
    for (const QString &n : names)
        EXPECT_TRUE(w.values.get(n).isValid()) << qPrintable(n);
}

} // namespace
} // namespace sinuet
