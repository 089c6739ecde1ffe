// The strict reading, under the C locale or Catalan: a number or one of the two
// run-time errors, never anything else; a number read is finite.
#include "FuzzSupport.h"
#include "core/Numbers.h"
#include "core/RuntimeError.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace sinuet;
    if (size == 0)
        return 0;
    fuzz::chooseLocale(data[0]);
    const QString text = fuzz::textOf(data + 1, size - 1);
    try {
        const double v = strictNumber(text);
        fuzz::check(std::isfinite(v));
        // A number read strictly reads the same once more from its own text form.
        const double again = strictNumber(realText(v));
        fuzz::check(v == 0 ? again == 0 : std::fabs(again - v) <= std::fabs(v) * 1e-14 + 1e-320);
    } catch (const RuntimeError &) {
    }
    return 0;
}
