/*
 * Answers window values by name from entries read in declaration order: get() splits an optional
 * index off the name and asks the first entry of that name, and names() lists each name get()
 * would answer.
 */
#include "ValueTable.h"

namespace sinuet {

QVariant ValueTable::get(const QString &name) const
{
    // "Name" or "Name(index)", the index a plain decimal integer.
    QString base = name;
    int index = 0;
    bool indexed = false;
    if (const qsizetype open = name.indexOf(u'('); open > 0 && name.endsWith(u')')) {
        base = name.left(open);
        // For "A(12)", open is 1 and digits is mid(2, 2), "12"; "A()" leaves no digits and fails.
        const QString digits = name.mid(open + 1, name.size() - open - 2);
        bool ok = !digits.isEmpty();
        for (QChar c : digits)
            ok = ok && ((c >= u'0' && c <= u'9') || c == u'-');
        index = ok ? digits.toInt(&ok) : 0;
        if (!ok)
            return {};
        indexed = true;
    }
    // The first entry with the base name decides: a plain name on an array, or an index on a
    // single value, answers nothing.
    for (const Entry &e : entries_) {
        if (e.name != base)
            continue;
        const bool isArray = e.first >= 0;
        if (isArray != indexed)
            return {};
        if (!isArray)
            return e.read(0);
        if (index < e.first || index >= e.first + e.count)
            return {};
        return e.read(index);
    }
    return {};
}

QStringList ValueTable::names() const
{
    QStringList out;
    for (const Entry &e : entries_) {
        if (e.first < 0) {
            out << e.name;
            continue;
        }
        for (int i = e.first; i < e.first + e.count; ++i)
            out << e.name + QLatin1Char('(') + QString::number(i) + QLatin1Char(')');
    }
    return out;
}

} // namespace sinuet
