// The lenient reading: never NaN, and wherever the strict reading accepts a text
// in the C locale, both read the same number.
#include "FuzzSupport.h"
#include "platform/Numbers.h"
#include "platform/RuntimeError.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace sinuet;
    fuzz::chooseLocale(0);
    const QString text = fuzz::textOf(data, size);
    const double v = val(text);
    fuzz::check(!std::isnan(v));
    try {
        const double s = strictNumber(text);
        fuzz::check(s == v || (s == 0 && v == 0));
    } catch (const RuntimeError &) {
    }
    // Reading stops at the first character that cannot continue the number.
    fuzz::check(val(text + QStringLiteral("x")) == v);
    return 0;
}
