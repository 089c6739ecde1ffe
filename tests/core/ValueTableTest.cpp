/*
 * Tests ValueTable, which answers a value by its name through references to the live fields it was
 * given, not copies. Arrays are answered one element at a time as "Name(i)", counting from index 0
 * or from a first index given to add. names lists every name the table answers, in the order the
 * fields were added, with arrays expanded. declare builds a table from a tuple of valueField
 * entries, and compile-time checks compare memberCount with that tuple's length.
 */
#include "core/ValueTable.h"

#include "core/ValueFields.h"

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
        // With no first index, the six elements answer as "A(0)" to "A(5)".
        values.add(QStringLiteral("A"), A);
        // With first index 1, optVertical[0] answers as "Fi(1)" and optVertical[1] as "Fi(2)";
        // "Fi(0)" and "Fi(3)" are not answered.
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
    // optVertical[0] is set to -1 above and read back through the name "Fi(1)".
    EXPECT_EQ(w.values.get(QStringLiteral("Fi(1)")).toInt(), -1);
    w.Temps = 0.4f; // no copy: the next read sees the change
    EXPECT_EQ(w.values.get(QStringLiteral("Temps")).toFloat(), 0.4f);
}

TEST(ValueTable, NamesItDoesNotHaveAreInvalid)
{
    Window w;
    // Names must match exactly. Case counts ("temps"), a trailing blank counts, and a bare array
    // name is invalid. Also refused: an index past either end, a non-ASCII digit, an unclosed or
    // repeated index, and an index on a plain field.
    for (const char *name : {"", "B", "temps", "A", "A()", "A(6)", "A(-1)", "A(1", "A(x)", "A(٢)", "A(2)(3)",
                             "Temps(0)", "Fi(0)", "Fi(3)", "Amplada ", "(2)"})
        EXPECT_FALSE(w.values.get(QString::fromUtf8(name)).isValid()) << name;
}

TEST(ValueTable, ListsEveryNameItAnswers)
{
    Window w;
    const QStringList names = w.values.names();
    // Names come in the order they were added, and each array is expanded in place into its
    // indexed names.
    EXPECT_EQ(names,
              (QStringList{QStringLiteral("Amplada"), QStringLiteral("Temps"), QStringLiteral("UnitatTemps"),
                           QStringLiteral("A(0)"), QStringLiteral("A(1)"), QStringLiteral("A(2)"),
                           QStringLiteral("A(3)"), QStringLiteral("A(4)"), QStringLiteral("A(5)"),
                           QStringLiteral("Fi(1)"), QStringLiteral("Fi(2)")}));
    // Every listed name must read back as a valid value.
    for (const QString &n : names)
        EXPECT_TRUE(w.values.get(n).isValid()) << qPrintable(n);
}

// A struct of values and its list: the table made from the list answers every
// member, arrays member by member; the count of members sees arrays and strings
// as one each, so a member left out of a list is caught when it compiles.
struct Values {
    std::int16_t Amplada = 15795;
    std::array<float, 3> A{1, 2, 3};
    QString UnitatTemps = QStringLiteral(" s");
    float Temps = 0.5f;
};
// Each entry pairs a name with a member pointer, and the order of the entries sets the order of
// the names.
constexpr auto valuesList =
    std::make_tuple(valueField(u"Amplada", &Values::Amplada), valueField(u"A", &Values::A),
                    valueField(u"UnitatTemps", &Values::UnitatTemps), valueField(u"Temps", &Values::Temps));
static_assert(memberCount<Values>() == 4);
static_assert(memberCount<Values>() == std::tuple_size_v<decltype(valuesList)>);

TEST(ValueTable, DeclaredFromAListOfTheValues)
{
    Values v;
    ValueTable table;
    // The table holds references into v, so the change to v.A[2] made after declare is seen by
    // get.
    table.declare(v, valuesList);
    EXPECT_EQ(table.names(),
              (QStringList{QStringLiteral("Amplada"), QStringLiteral("A(0)"), QStringLiteral("A(1)"),
                           QStringLiteral("A(2)"), QStringLiteral("UnitatTemps"), QStringLiteral("Temps")}));
    v.A[2] = 7;
    EXPECT_EQ(table.get(QStringLiteral("A(2)")).toFloat(), 7.0f);
    EXPECT_EQ(table.get(QStringLiteral("UnitatTemps")).toString(), u" s");
}

} // namespace
} // namespace sinuet
