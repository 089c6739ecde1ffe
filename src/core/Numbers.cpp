/*
 * Turns text into doubles and doubles into text, and narrows doubles to 16- and 32-bit integers
 * and floats. scanNumber reduces a number's text to a plain ASCII form that std::from_chars
 * parses, plus a rough decimal exponent that parseAscii uses to tell overflow from underflow when
 * the value does not fit. val reads leniently; strictNumber and the narrowing functions raise
 * RuntimeError on bad or overflowing values. On output, shortestDigits rounds to 7 or 15
 * significant digits, and plainRealText and formatOf lay those digits out in plain, exponent or
 * pattern form, with the locale's decimal separator.
 */
#include "Numbers.h"

#include "core/RuntimeError.h"

#include <QLocale>
#include <algorithm>

#include <cfloat>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>
#include <type_traits>

namespace sinuet {
namespace {

// Only these four count as blanks; any other whitespace ends or blocks a number.
bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Saturating accumulation of an exponent's digits: enough to tell overflow from
// underflow for any length of input.
long long addDigit(long long acc, QChar c)
{
    // With the cap at 1e9, acc × 10 + 9 stays far inside a long long, and 1e9 already lies far
    // past any exponent a double reaches, so "1e99999999999" counts as an overflow just like
    // "1e400".
    constexpr long long cap = 1'000'000'000LL;
    acc = acc * 10 + (c.unicode() - u'0');
    return acc > cap ? cap : acc;
}

// Parses an ASCII number already checked against the grammar. When it does not fit
// in a double, decides between overflow (±inf) and underflow (±0) from the decimal
// exponent it implies. Returns false on overflow.
bool parseAscii(const std::string &ascii, long long decimalExponent, double &out)
{
    double value = 0.0;
    const char *first = ascii.data();
    const char *last = first + ascii.size();
    // from_chars takes no leading '+', which is why scanNumber copies only a '-'. When the value
    // is out of range the implied exponent decides: "1e400" gives +inf and false, "-1e-400" gives
    // -0 and true.
    const auto [ptr, ec] = std::from_chars(first, last, value, std::chars_format::general);
    const bool negative = !ascii.empty() && ascii.front() == '-';
    if (ec == std::errc()) {
        out = value;
        return std::isfinite(value);
    }
    if (decimalExponent > 0) {
        out = negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
        return false;
    }
    out = negative ? -0.0 : 0.0;
    return true;
}

// What scanNumber found; when hasMantissa is false no digit was seen and only `end` is meaningful.
struct Scanned {
    std::string ascii;       // sign, digits, '.', digits, 'e', sign, digits
    long long magnitude = 0; // rough decimal exponent of the value
    bool hasMantissa = false;
    qsizetype end = 0; // index just past the number
};

// Scans [sign] digits [sep digits] [e|E|d|D [sign] digits] from position i.
Scanned scanNumber(QStringView text, qsizetype i, QChar separator, bool allowD)
{
    Scanned s;
    const qsizetype n = text.size();
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        if (text[i] == u'-')
            s.ascii.push_back('-');
        ++i;
    }
    long long intDigits = 0;
    long long leadingFracZeros = 0;
    bool seenNonZero = false;
    std::string mantissa;
    // Leading zeros are copied but not counted, so the magnitude starts at the first significant
    // digit: "007.5" gives intDigits 1.
    while (i < n && isDigit(text[i])) {
        if (text[i] != u'0' || seenNonZero) {
            seenNonZero = true;
            ++intDigits;
        }
        mantissa.push_back(char(text[i].unicode()));
        s.hasMantissa = true;
        ++i;
    }
    // The fraction is taken only with a digit on at least one side of the separator: "5." and ".5"
    // are numbers, while a lone "." is not and leaves i on the separator.
    if (i < n && text[i] == separator) {
        qsizetype j = i + 1;
        std::string frac;
        while (j < n && isDigit(text[j])) {
            if (!seenNonZero) {
                if (text[j] == u'0')
                    ++leadingFracZeros;
                else
                    seenNonZero = true;
            }
            frac.push_back(char(text[j].unicode()));
            ++j;
        }
        if (!frac.empty() || s.hasMantissa) {
            s.hasMantissa = s.hasMantissa || !frac.empty();
            mantissa += '.';
            mantissa += frac;
            i = j;
        }
    }
    if (!s.hasMantissa) {
        s.end = i;
        return s;
    }
    // A mantissa starting at the separator gets a leading 0: ".5" becomes "0.5".
    if (mantissa.front() == '.')
        mantissa.insert(mantissa.begin(), '0');
    s.ascii += mantissa;
    long long exponent = 0;
    if (i < n) {
        const QChar e = text[i];
        const bool isE = e == u'e' || e == u'E' || (allowD && (e == u'd' || e == u'D'));
        // The exponent is consumed only when digits follow, so "2e" or "2e+" stops at the 'e':
        // strictNumber then refuses the text, while val reads 2. Only val allows 'D', so
        // val("1D3") is 1000.
        if (isE) {
            qsizetype j = i + 1;
            bool negativeExp = false;
            if (j < n && (text[j] == u'+' || text[j] == u'-')) {
                negativeExp = text[j] == u'-';
                ++j;
            }
            if (j < n && isDigit(text[j])) {
                std::string expDigits;
                while (j < n && isDigit(text[j])) {
                    exponent = addDigit(exponent, text[j]);
                    if (expDigits.size() < 12)
                        expDigits.push_back(char(text[j].unicode()));
                    ++j;
                }
                if (negativeExp)
                    exponent = -exponent;
                // A saturated exponent is written in a form from_chars still reads.
                s.ascii += 'e';
                s.ascii += std::to_string(exponent);
                i = j;
            }
        }
    }
    // Examples: "123.4e2" gives 3 + 2 = 5; "0.004" gives -2; an all-zero mantissa gives 0, so zero
    // never counts as an overflow.
    s.magnitude = seenNonZero ? (intDigits > 0 ? intDigits : -leadingFracZeros) + exponent : 0;
    s.end = i;
    return s;
}

[[noreturn]] void overflow()
{
    throw RuntimeError(RuntimeError::Kind::Overflow, "Overflow");
}

// Rounds ties to the even neighbour: 2.5 gives 2, 3.5 gives 4, -2.5 gives -2.
double roundHalfEven(double v)
{
    const double f = std::floor(v);
    const double diff = v - f;
    if (diff > 0.5)
        return f + 1.0;
    if (diff < 0.5)
        return f;
    // fmod keeps the sign, so for f = -3 it gives -1, not 0, and the tie goes up to -2.
    return std::fmod(f, 2.0) == 0.0 ? f : f + 1.0;
}

// Decimal digits of a value, rounded to the significant digits its width shows
// (7 for a float, 15 for a double): value = d.ddd × 10^exponent.
struct Digits {
    bool negative = false;
    std::string digits; // no leading zeros, at least one digit ("0" for zero)
    int exponent = 0;
};

template <typename T>
constexpr int significantDigits = std::is_same_v<T, float> ? 7 : 15;

template <typename T>
Digits shortestDigits(T value)
{
    Digits d;
    // Negative zero counts as not negative, so it is never written as "-0".
    d.negative = std::signbit(value) && value != T(0);
    char buf[64];
    // The precision counts the digits after the leading one, so a double gets 15 significant
    // digits: 0.1 writes "1.00000000000000e-01", which the trimming below turns into digits "1"
    // with exponent -1.
    auto res =
        std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, significantDigits<T> - 1);
    // Next to the largest finite value, rounding to the shown digits would write a
    // number too large to read back: write the shortest exact form there instead.
    if (std::fabs(value) > std::numeric_limits<T>::max() / T(1.0000001))
        res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific);
    const std::string s(buf, res.ptr);
    const auto ePos = s.find('e');
    for (std::size_t k = 0; k < ePos; ++k)
        if (s[k] != '.')
            d.digits.push_back(s[k]);
    d.exponent = std::stoi(s.substr(ePos + 1));
    while (d.digits.size() > 1 && d.digits.back() == '0')
        d.digits.pop_back();
    // Zero gets exponent 0 whatever the formatting wrote.
    if (d.digits == "0")
        d.exponent = 0;
    return d;
}

QString withSeparator(const std::string &ascii)
{
    QString out = QString::fromLatin1(ascii.data(), qsizetype(ascii.size()));
    // The point becomes the current locale's separator.
    out.replace(u'.', decimalSeparator());
    return out;
}

// The shortest decimal form of a value (up to its type's significant digits),
// written with the point.
template <typename T>
std::string plainRealText(T value)
{
    constexpr int precision = significantDigits<T>;
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value < 0 ? "-Inf" : "Inf";
    const Digits d = shortestDigits(value);
    std::string s = d.negative ? "-" : "";
    if (d.digits == "0")
        return "0";
    // Exponent form is used from the type's precision upwards and below 1e-4: a double 1e15 gives
    // "1E+15", 0.00012 stays "0.00012", 1e-5 gives "1E-05", and a float 12345678 gives
    // "1.234568E+07".
    if (d.exponent >= precision || d.exponent < -4) {
        s += d.digits.substr(0, 1);
        if (d.digits.size() > 1) {
            s += '.';
            s += d.digits.substr(1);
        }
        const int e = d.exponent;
        s += e < 0 ? "E-" : "E+";
        const std::string ed = std::to_string(e < 0 ? -e : e);
        // The exponent always has at least two digits.
        if (ed.size() < 2)
            s += '0';
        s += ed;
        return s;
    }
    // Fixed layouts: digits "12" with exponent -3 give "0.0012", with exponent 3 "1200", and
    // digits "12345" with exponent 1 give "12.345".
    if (d.exponent < 0) {
        s += "0.";
        s.append(std::size_t(-d.exponent - 1), '0');
        s += d.digits;
    } else {
        const std::size_t intLen = std::size_t(d.exponent) + 1;
        if (d.digits.size() <= intLen) {
            s += d.digits;
            s.append(intLen - d.digits.size(), '0');
        } else {
            s += d.digits.substr(0, intLen);
            s += '.';
            s += d.digits.substr(intLen);
        }
    }
    return s;
}

template <typename T>
QString realTextOf(T value)
{
    return withSeparator(plainRealText(value));
}

template <typename T>
QString formatOf(T value, QStringView pattern)
{
    if (std::isnan(value))
        return QStringLiteral("NaN");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-Inf") : QStringLiteral("Inf");

    // In each half of the pattern, zeros are the digits always shown; the fraction half's length
    // is the most shown. "0.00" gives minInt 1, minFrac 2 and maxFrac 2; "#.##" gives 0, 0 and 2.
    const qsizetype dot = pattern.indexOf(u'.');
    const QStringView intPattern = dot < 0 ? pattern : pattern.left(dot);
    const QStringView fracPattern = dot < 0 ? QStringView() : pattern.mid(dot + 1);
    const auto minInt = std::size_t(intPattern.count(u'0'));
    const auto minFrac = std::size_t(fracPattern.count(u'0'));
    const auto maxFrac = std::size_t(fracPattern.size());

    const Digits d = shortestDigits(value);
    // Exact fixed-point form of the shortest digits.
    std::string intPart;
    std::string fracPart;
    if (d.exponent < 0) {
        intPart = "0";
        fracPart.assign(std::size_t(-d.exponent - 1), '0');
        fracPart += d.digits;
    } else {
        const std::size_t intLen = std::size_t(d.exponent) + 1;
        if (d.digits.size() <= intLen) {
            intPart = d.digits;
            intPart.append(intLen - d.digits.size(), '0');
        } else {
            intPart = d.digits.substr(0, intLen);
            fracPart = d.digits.substr(intLen);
        }
    }
    // Round half away from zero at the last place shown.
    if (fracPart.size() > maxFrac) {
        const bool up = fracPart[maxFrac] >= '5';
        fracPart.resize(maxFrac);
        if (up) {
            std::string all = intPart + fracPart;
            int k = int(all.size()) - 1;
            while (k >= 0 && all[std::size_t(k)] == '9') {
                all[std::size_t(k)] = '0';
                --k;
            }
            // A carry through all nines adds a digit in front: 9.996 with "0.00" turns "999" into
            // "1000", split into "10" and "00".
            if (k < 0)
                all.insert(all.begin(), '1');
            else
                ++all[std::size_t(k)];
            intPart = all.substr(0, all.size() - maxFrac);
            fracPart = all.substr(all.size() - maxFrac);
        }
    }
    while (fracPart.size() > minFrac && fracPart.back() == '0')
        fracPart.pop_back();
    if (fracPart.size() < minFrac)
        fracPart.append(minFrac - fracPart.size(), '0');
    // Leading zeros are stripped and then padded back to minInt, so with "#.00" the value 0.25
    // gives ".25" and no integer digit at all.
    std::size_t firstNonZero = intPart.find_first_not_of('0');
    intPart = firstNonZero == std::string::npos ? std::string() : intPart.substr(firstNonZero);
    if (intPart.size() < minInt)
        intPart.insert(0, minInt - intPart.size(), '0');

    const bool allZero =
        intPart.find_first_not_of('0') == std::string::npos && fracPart.find_first_not_of('0') == std::string::npos;
    QString out;
    // A value that rounds to zero is written without a sign.
    if (d.negative && !allZero)
        out += u'-';
    out += QString::fromLatin1(intPart.data(), qsizetype(intPart.size()));
    if (!fracPart.empty()) {
        out += decimalSeparator();
        out += QString::fromLatin1(fracPart.data(), qsizetype(fracPart.size()));
    }
    return out;
}

} // namespace

QChar decimalSeparator()
{
    // Uses the default QLocale's decimal point, falling back to '.' if it is empty.
    const QString dp = QLocale().decimalPoint();
    return dp.isEmpty() ? QChar(u'.') : dp.front();
}

// Lenient: leading blanks are skipped, the point is always '.', text after the number is ignored,
// and no number at all gives 0; val(" 12abc") is 12.
double val(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && isBlank(text[i]))
        ++i;
    const Scanned s = scanNumber(text, i, QChar(u'.'), true);
    if (!s.hasMantissa)
        return 0.0;
    double value = 0.0;
    // The overflow flag is not checked here, so "1e999" gives infinity rather than an error.
    parseAscii(s.ascii, s.magnitude, value);
    return value;
}

double strictNumber(QStringView text)
{
    return strictNumber(text, decimalSeparator());
}

// Blanks may surround the number, but any other leftover character, or no digits, raises
// TypeMismatch; an overflowing value raises Overflow, while an underflowing one gives ±0.
double strictNumber(QStringView text, QChar separator)
{
    qsizetype i = 0;
    while (i < text.size() && isBlank(text[i]))
        ++i;
    const Scanned s = scanNumber(text, i, separator, false);
    qsizetype end = s.end;
    while (end < text.size() && isBlank(text[end]))
        ++end;
    // Here a trailing '.' such as "5." passes, since the scan took it into the mantissa.
    if (!s.hasMantissa || end != text.size())
        throw RuntimeError(RuntimeError::Kind::TypeMismatch, "Type mismatch");
    double value = 0.0;
    if (!parseAscii(s.ascii, s.magnitude, value))
        overflow();
    return value;
}

// Rounds half to even before the range check: 32767.5 rounds to 32768 and raises Overflow, while
// -32768.5 rounds to -32768 and fits.
std::int16_t toInt16(double value)
{
    if (!std::isfinite(value))
        overflow();
    const double r = roundHalfEven(value);
    if (r < -32768.0 || r > 32767.0)
        overflow();
    return static_cast<std::int16_t>(r);
}

std::int32_t toInt32(double value)
{
    if (!std::isfinite(value))
        overflow();
    const double r = roundHalfEven(value);
    if (r < -2147483648.0 || r > 2147483647.0)
        overflow();
    return static_cast<std::int32_t>(r);
}

// Magnitudes above FLT_MAX raise Overflow; values too small for a float are left to the cast.
float toSingle(double value)
{
    if (!std::isfinite(value) || std::fabs(value) > double(FLT_MAX))
        overflow();
    return static_cast<float>(value);
}

// A zero divisor raises DivisionByZero, even for 0/0; otherwise the quotient must be finite.
double checkedDivide(double dividend, double divisor)
{
    if (divisor == 0)
        throw RuntimeError(RuntimeError::Kind::DivisionByZero, "division by zero");
    return checked(dividend / divisor);
}

double checked(double result)
{
    if (!std::isfinite(result))
        overflow();
    return result;
}

// Never raises: NaN gives 0, and anything beyond the float range, infinities included, is pinned
// at ±FLT_MAX.
float toSingleSaturated(double value)
{
    if (std::isnan(value))
        return 0.0f;
    if (value > double(FLT_MAX))
        return FLT_MAX;
    if (value < -double(FLT_MAX))
        return -FLT_MAX;
    return static_cast<float>(value);
}

QString intText(long long value)
{
    return QString::number(value);
}

QString realText(float value)
{
    return realTextOf(value);
}

QString realText(double value)
{
    return realTextOf(value);
}

// Writes a float with a leading space in the sign's place and with the point, not the locale's
// separator: 0.25 gives " .25", -0.5 gives "-.5" and 12 gives " 12".
QString signPlaceText(float value)
{
    std::string s = plainRealText(value);
    const bool negative = !s.empty() && s.front() == '-';
    if (negative)
        s.erase(0, 1);
    if (s.size() > 1 && s[0] == '0' && s[1] == '.')
        s.erase(0, 1); // no zero before the point
    s.insert(s.begin(), negative ? '-' : ' ');
    return QString::fromLatin1(s.data(), qsizetype(s.size()));
}

QString formatNumber(double value, QStringView pattern)
{
    return formatOf(value, pattern);
}

QString formatNumber(float value, QStringView pattern)
{
    return formatOf(value, pattern);
}

bool hasComma(QStringView text)
{
    return text.contains(u',');
}

// Values beyond ±2e9 are pinned before rounding, so toInt32 raises no overflow for them: 1e12
// gives 2000000000, and 2.5 gives 2.
std::int32_t drawingCounter(double value)
{
    constexpr double limit = 2.0e9;
    return toInt32(std::clamp(value, -limit, limit));
}

} // namespace sinuet
