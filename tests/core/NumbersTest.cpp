/*
 * Tests the number helpers against fixed tables of inputs and expected results. val reads the
 * leading number of a text with the point as separator in any locale, giving infinity or zero when
 * out of range; strictNumber takes only a whole text in the current locale's notation and throws a
 * RuntimeError whose kind tells a bad text from an overflow. toInt16, toInt32 and toSingle round
 * halves to even and throw when out of range, while toSingleSaturated clamps instead. realText,
 * signPlaceText and formatNumber write numbers back as text, and LocaleScope sets the locale for
 * the block that holds it.
 */
#include "core/Numbers.h"
#include "core/RuntimeError.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace sinuet {
namespace {

using testing::LocaleScope;

// Used both as val's expected result for a value too large for a double, since val answers
// overflow with infinity instead of throwing, and as an input the converters must refuse.
constexpr double inf = std::numeric_limits<double>::infinity();

struct ValCase {
    const char *text;
    double expected;
};

TEST(Val, ReadsTheNumberAtTheStartAndStopsAtTheFirstOtherCharacter)
{
    // Traced cases: "2d2" reads 200, so d serves as an exponent letter like e; "1,5" stops at the
    // comma and gives 1; "1e" and "1e+" stop before the incomplete exponent and give 1; the words
    // "nan" and "inf" give 0; "1e400" overflows to infinity and "1e-400" underflows to 0.
    const ValCase cases[] = {
        {"", 0},         {"   12", 12},     {"\t7", 7},     {"-3.5", -3.5}, {"+2", 2},      {"1,5", 1},
        {"1.5e3", 1500}, {"1.5E-2", 0.015}, {"2d2", 200},   {"abc", 0},     {".", 0},       {"-", 0},
        {"+.", 0},       {".5", 0.5},       {"-.5", -0.5},  {"5.", 5},      {"1e", 1},      {"1e+", 1},
        {"12abc", 12},   {"1 2", 1},        {"nan", 0},     {"inf", 0},     {"1e400", inf}, {"-1e400", -inf},
        {"1e-400", 0},   {"0e99999", 0},    {"1e38", 1e38}, {"007", 7},     {"3 m", 3},     {"1.2.3", 1.2},
    };
    // The comparison is exact, so any rounding difference in the parse fails the case.
    for (const auto &c : cases)
        EXPECT_EQ(val(QString::fromUtf8(c.text)), c.expected) << c.text;
}

TEST(Val, IgnoresTheSystemSeparatorAndHandlesHugeInputs)
{
    // Under the Catalan locale the comma still ends the number: "2,5" gives 2, and the point is
    // still read as the separator.
    LocaleScope catalan(testing::catalan());
    EXPECT_EQ(val(u"2,5"), 2.0);
    EXPECT_EQ(val(u"2.5"), 2.5);
    // Four hundred nines are far above the largest double, and the result is infinity, not an
    // exception.
    EXPECT_EQ(val(QString(400, u'9')), inf);
    EXPECT_EQ(val(QStringLiteral("1e") + QString(50, u'9')), inf);
    EXPECT_EQ(val(QStringLiteral("1e-") + QString(50, u'9')), 0.0);
    // The digits give 10^-10001 and the exponent scales that by 10^10000, so the result must be
    // exactly 0.1 even though either part on its own lies outside the double range.
    EXPECT_EQ(val(QStringLiteral("0.") + QString(10000, u'0') + QStringLiteral("1e10000")), 0.1);
    // A subnormal result is kept rather than flushed to zero.
    EXPECT_EQ(val(u"1e-320"), 1e-320);
}

struct StrictCase {
    const char *text;
    // Chooses between the point locale and the Catalan one for this case.
    bool pointLocale;
    double expected; // NaN: type mismatch; inf: overflow
};

TEST(StrictNumber, AcceptsOnlyAWholeNumberInTheSystemNotation)
{
    // NaN marks a case that must throw TypeMismatch, and infinity marks one that must throw
    // Overflow; both are tested with std::isnan and std::isinf because NaN never compares equal.
    const double mismatch = std::nan("");
    // Blanks around the number are allowed (" 2 "), but blanks inside it ("1 2") are not. A comma
    // is refused under the point locale and a point under the Catalan one. Overflow in either
    // direction is marked by positive infinity, because only the kind of error is checked;
    // underflow gives 0 without an error.
    const StrictCase cases[] = {
        {"1.5", true, 1.5},      {" 2 ", true, 2},         {"-0.25", true, -0.25},    {"+7", true, 7},
        {"1e3", true, 1000},     {"5.", true, 5},          {".5", true, 0.5},         {"1,5", true, mismatch},
        {"", true, mismatch},    {"  ", true, mismatch},   {"abc", true, mismatch},   {"1.5x", true, mismatch},
        {".", true, mismatch},   {"-", true, mismatch},    {"nan", true, mismatch},   {"inf", true, mismatch},
        {"1 2", true, mismatch}, {"1e400", true, inf},     {"-1e400", true, inf},     {"1e-400", true, 0},
        {"1,5", false, 1.5},     {"1.5", false, mismatch}, {"-2,25e1", false, -22.5}, {"160", false, 160},
    };
    for (const auto &c : cases) {
        // The scope is made inside the loop, so each case restores the locale before the next case
        // sets its own.
        LocaleScope locale(c.pointLocale ? testing::pointLocale() : testing::catalan());
        const QString text = QString::fromUtf8(c.text);
        // If no exception is thrown, ADD_FAILURE records it. A RuntimeError is caught and its kind
        // checked, while any other exception type escapes and fails the test.
        if (std::isnan(c.expected)) {
            try {
                strictNumber(text);
                ADD_FAILURE() << "no error for " << c.text;
            } catch (const RuntimeError &e) {
                EXPECT_EQ(e.kind(), RuntimeError::Kind::TypeMismatch) << c.text;
            }
        } else if (std::isinf(c.expected)) {
            try {
                strictNumber(text);
                ADD_FAILURE() << "no error for " << c.text;
            } catch (const RuntimeError &e) {
                EXPECT_EQ(e.kind(), RuntimeError::Kind::Overflow) << c.text;
            }
        } else {
            EXPECT_EQ(strictNumber(text), c.expected) << c.text;
        }
    }
}

TEST(ToInt16, RoundsHalvesToEvenAndRaisesOverflowOutOfRange)
{
    // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. -32768.5 rounds to -32768,
    // which is even and in range, so it converts; 32767.5 rounds to 32768, which is out of range,
    // so it appears below among the values that throw.
    const std::pair<double, int> rounded[] = {
        {0.5, 0},     {1.5, 2},       {2.5, 2},         {-0.5, 0},          {-1.5, -2},       {-2.5, -2},
        {0.49999, 0}, {98.71875, 99}, {32767.4, 32767}, {-32768.5, -32768}, {-32768, -32768}, {3.5, 4},
    };
    for (const auto &[in, out] : rounded)
        EXPECT_EQ(toInt16(in), out) << in;
    for (double bad : {32767.5, 32768.0, -32768.6, 1e10, -1e300, inf, -inf, std::nan("")})
        EXPECT_THROW(toInt16(bad), RuntimeError) << bad;
}

TEST(ToInt32AndSingle, RaiseOverflowOutOfRange)
{
    EXPECT_EQ(toInt32(2.5), 2);
    EXPECT_EQ(toInt32(-2147483648.0), -2147483648LL);
    // 2147483647.5 rounds to the even 2147483648, one past the int32 maximum, so the conversion
    // throws.
    EXPECT_THROW(toInt32(2147483647.5), RuntimeError);
    EXPECT_EQ(toSingle(0.1), 0.1f);
    EXPECT_EQ(toSingle(3e38), 3e38f);
    // A value below the smallest float becomes 0 instead of raising an error; only values too
    // large, in either direction, and NaN throw.
    EXPECT_EQ(toSingle(1e-320), 0.0f);
    for (double bad : {1e39, -1e39, inf, std::nan("")})
        EXPECT_THROW(toSingle(bad), RuntimeError) << bad;
}

TEST(RealText, WritesTheShortestFormWithTheSystemSeparator)
{
    {
        LocaleScope c(testing::pointLocale());
        EXPECT_EQ(realText(0.1f), u"0.1");
        // A float gives at most seven significant digits. From eight digits on, as with 12345678,
        // the text switches to E notation with a signed exponent of at least two digits.
        EXPECT_EQ(realText(1.0f / 3.0f), u"0.3333333");
        EXPECT_EQ(realText(-2.5f), u"-2.5");
        EXPECT_EQ(realText(100.0f), u"100");
        EXPECT_EQ(realText(1234567.0f), u"1234567");
        EXPECT_EQ(realText(12345678.0f), u"1.234568E+07");
        EXPECT_EQ(realText(1e20f), u"1E+20");
        // A double is also written in short form, so 0.1 + 0.2 shows as 0.3 rather than with its
        // binary tail.
        EXPECT_EQ(realText(0.1 + 0.2), u"0.3");
        EXPECT_EQ(realText(0.0001), u"0.0001");
        EXPECT_EQ(realText(0.00001), u"1E-05");
        // Negative zero is written with no sign.
        EXPECT_EQ(realText(-0.0), u"0");
        EXPECT_EQ(intText(-5), u"-5");
        EXPECT_EQ(intText(160), u"160");
    }
    LocaleScope ca(testing::catalan());
    // The largest values read back: rounded to the digits shown they would overflow.
    for (double big : {std::numeric_limits<double>::max(), -std::numeric_limits<double>::max(), 1.7976931348623e308})
        EXPECT_EQ(strictNumber(realText(big)), big) << big;
    EXPECT_EQ(float(strictNumber(realText(std::numeric_limits<float>::max()))), std::numeric_limits<float>::max());
    // The same 0.1f now shows a comma, while an E form with no fraction is the same in both
    // locales.
    EXPECT_EQ(realText(0.1f), u"0,1");
    EXPECT_EQ(realText(1e20f), u"1E+20");
}

TEST(ToSingleSaturated, HoldsValuesAtTheEdgeOfTheFloatRange)
{
    // Unlike toSingle, none of these calls throws: large values clamp to plus or minus the largest
    // float, NaN gives 0, and a double below the float range gives 0.
    const float largest = std::numeric_limits<float>::max();
    EXPECT_EQ(toSingleSaturated(0.1), 0.1f);
    EXPECT_EQ(toSingleSaturated(-2.5), -2.5f);
    EXPECT_EQ(toSingleSaturated(1e39), largest);
    EXPECT_EQ(toSingleSaturated(inf), largest);
    EXPECT_EQ(toSingleSaturated(-1e300), -largest);
    EXPECT_EQ(toSingleSaturated(std::nan("")), 0.0f);
    EXPECT_EQ(toSingleSaturated(1e-320), 0.0f);
}

// Always the point, whatever the system's separator.
TEST(SignPlaceText, BlankOrMinusInFrontAndNoZeroBeforeThePoint)
{
    // Expected texts: a blank in front of any value that is not negative (negative zero included)
    // and a minus otherwise, with no zero before the point, so -0.25 gives "-.25".
    struct Case {
        float value;
        const char *text;
    };
    const Case cases[] = {
        {0.5f, " .5"},
        {1600, " 1600"},
        {-1600, "-1600"},
        {-0.25f, "-.25"},
        {0, " 0"},
        {-0.0f, " 0"},
        {3200, " 3200"},
        {812.5f, " 812.5"},
        {1.0f / 3.0f, " .3333333"},
        {12345678, " 1.234568E+07"},
        {0.00001f, " 1E-05"},
        {1, " 1"},
    };
    // Every case runs under both locales, and the same texts are expected under each.
    for (const auto &locale : {testing::pointLocale(), testing::catalan()}) {
        LocaleScope scope(locale);
        for (const Case &c : cases)
            EXPECT_EQ(signPlaceText(c.value), QString::fromUtf8(c.text)) << c.value;
    }
}

// The expected text for each value and pattern, first under the point locale and then under the
// Catalan one.
struct FormatCase {
    double value;
    const char *pattern;
    const char *point;
    const char *comma;
};

TEST(FormatNumber, RoundsToThePlacesThePatternShows)
{
    // "##0.0" always shows one decimal, and -0.04 rounds to 0.0 with no minus sign. Halves such as
    // 12.25 and -1.25 round away from zero, not to even as toInt16 does. "0.##" drops trailing
    // zeros and the point, so 1 gives "1". 1e20 is written out in full digits, not in E form.
    const FormatCase cases[] = {
        {0.1, "##0.0", "0.1", "0,1"},
        {12.25, "##0.0", "12.3", "12,3"},
        {0, "##0.0", "0.0", "0,0"},
        {-0.04, "##0.0", "0.0", "0,0"},
        {-1.25, "##0.0", "-1.3", "-1,3"},
        {1234.5, "##0.0", "1234.5", "1234,5"},
        {0.05, "##0.0", "0.1", "0,1"},
        {99.96, "##0.0", "100.0", "100,0"},
        {-99.96, "##0.0", "-100.0", "-100,0"},
        {0.1, "#0.0", "0.1", "0,1"},
        {5, "#0.0", "5.0", "5,0"},
        {-3.14, "#0.0", "-3.1", "-3,1"},
        {1.41421, "0.##", "1.41", "1,41"},
        {1, "0.##", "1", "1"},
        {1.2, "0.##", "1.2", "1,2"},
        {0.005, "0.##", "0.01", "0,01"},
        {0.004, "0.##", "0", "0"},
        {-1.234, "0.##", "-1.23", "-1,23"},
        {1.999, "0.##", "2", "2"},
        {-0.001, "0.##", "0", "0"},
        {1e20, "0.##", "100000000000000000000", "100000000000000000000"},
    };
    for (const auto &c : cases) {
        {
            LocaleScope p(testing::pointLocale());
            EXPECT_EQ(formatNumber(c.value, QString::fromUtf8(c.pattern)), QString::fromUtf8(c.point))
                << c.value << " " << c.pattern;
        }
        LocaleScope ca(testing::catalan());
        EXPECT_EQ(formatNumber(c.value, QString::fromUtf8(c.pattern)), QString::fromUtf8(c.comma))
            << c.value << " " << c.pattern;
    }
}

TEST(FormatNumber, RoundsAFloatAsItReads)
{
    LocaleScope p(testing::pointLocale());
    // 0.1 added seven times in floats is 0.70000005: it reads 0.7.
    float t = 0;
    for (int i = 0; i < 7; ++i)
        t = float(double(t) + 0.1);
    // Both results equal the decimal each float reads as, rounded to the places the pattern shows.
    EXPECT_EQ(formatNumber(t, u"##0.0"), u"0.7");
    EXPECT_EQ(formatNumber(1.41421356f, u"0.##"), u"1.41");
}

TEST(HasComma, FindsACommaAnywhere)
{
    // Any position counts, including a lone comma; an empty text has none.
    EXPECT_TRUE(hasComma(u"1,5"));
    EXPECT_TRUE(hasComma(u","));
    EXPECT_TRUE(hasComma(u"abc,"));
    EXPECT_FALSE(hasComma(u"1.5"));
    EXPECT_FALSE(hasComma(u""));
}

} // namespace
} // namespace sinuet
