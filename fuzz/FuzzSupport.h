#pragma once

#include <QLocale>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstring>

// Fuzz inputs as texts, and the locale under which a target runs: the first byte
// of an input chooses the C locale or Catalan, so both are explored.
namespace sinuet::fuzz {

inline QString textOf(const std::uint8_t *data, std::size_t size)
{
    return QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
}

inline void chooseLocale(std::uint8_t selector)
{
    static const QLocale c = QLocale::c();
    static const QLocale catalan(QLocale::Catalan, QLocale::Spain);
    QLocale::setDefault((selector & 1) ? catalan : c);
}

// The double whose bytes start at data (which need not be aligned for it).
inline double doubleAt(const std::uint8_t *data)
{
    double d = 0;
    std::memcpy(&d, data, sizeof d);
    return d;
}

inline void check(bool condition)
{
    if (!condition)
        __builtin_trap();
}

} // namespace sinuet::fuzz
