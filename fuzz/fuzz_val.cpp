// The lenient reading: never NaN, the same whatever the system's separator, and
// wherever the strict reading accepts a text, both read the same number (with the
// system's separator read as the point). Every input runs under the C locale and
// under Catalan.
#include "FuzzSupport.h"
#include "core/Numbers.h"
#include "core/RuntimeError.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace sinuet;
    const QString text = fuzz::textOf(data, size);
    fuzz::chooseLocale(0);
    const double v = val(text);
    fuzz::check(!std::isnan(v));
    // Reading stops at the first character that cannot continue the number.
    fuzz::check(val(text + QStringLiteral("x")) == v);
    for (std::uint8_t locale : {0, 1}) {
        fuzz::chooseLocale(locale);
        const double again = val(text);
        fuzz::check(again == v || (std::isnan(again) && std::isnan(v)));
        try {
            const double s = strictNumber(text);
            QString pointed = text;
            if (locale == 1)
                pointed.replace(u',', u'.');
            const double p = val(pointed);
            fuzz::check(s == p || (s == 0 && p == 0));
        } catch (const RuntimeError &) {
        }
    }
    return 0;
}
