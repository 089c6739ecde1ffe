#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <array>
#include <cstdint>
#include <functional>
#include <tuple>
#include <vector>

namespace sinuet {

// A window's window-level values by name, declared once in the window: each entry
// reads the value itself, so the table never holds a copy. An array is declared
// once under its name and read as "A(2)". 16-bit booleans read as -1 and 0, as
// they are stored.
class ValueTable {
public:
    template <class T>
    void add(const QString &name, const T &value)
    {
        entries_.push_back({name, -1, [&value](int) { return QVariant::fromValue(value); }, 0});
    }

    // The array's members are read as name(first) to name(first + N - 1).
    template <class T, std::size_t N>
    void add(const QString &name, const std::array<T, N> &values, int first = 0)
    {
        entries_.push_back({name, first,
                            [&values, first](int i) { return QVariant::fromValue(values[std::size_t(i - first)]); },
                            int(N)});
    }

    // Every value of `values` listed in `fields` (a tuple of ValueField), under its
    // name.
    template <class V, class Fields>
    void declare(const V &values, const Fields &fields)
    {
        std::apply([&](const auto &...field) { (add(QString::fromUtf16(field.name), values.*(field.member)), ...); },
                   fields);
    }

    // The value, or an invalid QVariant for a name the window does not have (an
    // array without its index, an index out of its bounds included).
    QVariant get(const QString &name) const;
    // Every name that get() answers, arrays member by member, in declaration order.
    QStringList names() const;

private:
    struct Entry {
        QString name;
        int first; // -1 for a single value
        std::function<QVariant(int)> read;
        int count;
    };
    std::vector<Entry> entries_;
};

} // namespace sinuet
