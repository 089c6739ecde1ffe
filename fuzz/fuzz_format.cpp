// Pattern formatting: the program's patterns give a text that reads back within
// half a unit of the last place shown; any pattern at all never crashes.
#include "FuzzSupport.h"
#include "core/Numbers.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace sinuet;
    if (size < 1 + sizeof(double))
        return 0;
    fuzz::chooseLocale(data[0]);
    const double d = fuzz::doubleAt(data + 1);
    const QString pattern = fuzz::textOf(data + 1 + sizeof d, size - 1 - sizeof d);
    formatNumber(d, pattern);
    formatNumber(float(d), pattern);
    if (!std::isfinite(d) || std::fabs(d) > 1e15)
        return 0;
    struct Known {
        const char16_t *pattern;
        double half;
    };
    for (const Known k : {Known{u"##0.0", 0.05}, Known{u"#0.0", 0.05}, Known{u"0.##", 0.005}}) {
        const QString text = formatNumber(d, QStringView(k.pattern));
        QString point = text;
        point.replace(decimalSeparator(), u'.');
        const double back = val(point);
        // Half a unit of the last place, and the 15 digits a double's text keeps.
        fuzz::check(std::fabs(back - d) <= k.half + std::fabs(d) * 1e-14 + 1e-12);
        fuzz::check(!text.isEmpty() && !text.endsWith(decimalSeparator()));
    }
    return 0;
}
