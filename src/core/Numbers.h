#pragma once

#include <QString>
#include <QStringView>

#include <cstdint>

namespace sinuet {

// Conversions between the texts typed into the windows and numbers.
// None of them depends on the C library's locale: the system decimal separator
// comes from QLocale() and everything else is parsed and written by our own code.

// Lenient reading: the number at the start of the text after blanks (sign, digits,
// point and digits, exponent). The point is the only decimal separator; the first
// other character ends the number; no leading number gives 0. A number too large for
// a double gives ±infinity, never NaN.
double val(QStringView text);

// Strict reading: the whole text (blanks around it allowed) must be a number written
// with the system's decimal separator. Throws RuntimeError (TypeMismatch) otherwise,
// or (Overflow) when it does not fit in a double.
double strictNumber(QStringView text);
// The same with the given decimal separator.
double strictNumber(QStringView text, QChar separator);

// 16-bit integer: round to nearest, halves to even; Overflow outside -32768..32767
// (and for NaN).
std::int16_t toInt16(double value);
// Same rule, 32-bit range.
std::int32_t toInt32(double value);
// 32-bit real storage: rounds to the nearest float; Overflow when the value is not
// finite or lies beyond the float range.
float toSingle(double value);
// 32-bit real storage that never fails: beyond the float range the largest float of
// the value's sign, NaN as 0. For values a drawing only has to survive.
float toSingleSaturated(double value);
// The same, short, for the models' formulas: each stored intermediate a float.
inline float f32(double value)
{
    return toSingleSaturated(value);
}
// A drawing bound or position as a loop counter: rounded to a whole unit (halves to
// even) and held within what a 32-bit counter stepping by 1000 can reach.
std::int32_t drawingCounter(double value);

// Arithmetic that stops at the first run-time error, as a handler that recovers
// from them needs: a quotient by 0 raises DivisionByZero (0 / 0 included); a result
// that is not finite raises Overflow.
double checkedDivide(double dividend, double divisor);
double checked(double result);

// "1" true is -1 in the program's 16-bit booleans.
constexpr std::int16_t toBool16(bool b)
{
    return b ? std::int16_t(-1) : std::int16_t(0);
}

// Text forms: integers as decimal digits; reals in their shortest decimal form
// (up to 7 significant digits for floats, 15 for doubles) with the system separator.
QString intText(long long value);
QString realText(float value);
QString realText(double value);
// The sign-place form of a float: up to 7 significant digits, always with the
// point, a blank before it where a minus sign would stand, and no zero before the
// point: " .5", " 1600", "-1600", "-.25", " 0", " 1.5E+10".
QString signPlaceText(float value);

// Pattern formatting with '0' (digit always shown), '#' (digit shown when
// significant) and '.' (system decimal separator): "##0.0", "#0.0", "0.##".
// The value is rounded half away from zero on its shortest decimal form, so a
// float is rounded as it reads. "0.##" writes no separator after a whole number.
QString formatNumber(double value, QStringView pattern);
QString formatNumber(float value, QStringView pattern);

// True when the text holds a comma anywhere.
bool hasComma(QStringView text);

// The system decimal separator (from the default QLocale).
QChar decimalSeparator();

} // namespace sinuet
