// 16-bit rounding: within half a unit, halves to even, an error exactly outside
// the range.
#include "FuzzSupport.h"
#include "core/Numbers.h"
#include "core/RuntimeError.h"

#include <cmath>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace sinuet;
    if (size < sizeof(double))
        return 0;
    double v = 0;
    std::memcpy(&v, data, sizeof v);
    // Spread the inputs over the interesting range too.
    if (size > sizeof(double) && std::isfinite(v))
        v = std::fmod(v, 70000.0);
    try {
        const int r = toInt16(v);
        fuzz::check(std::isfinite(v));
        fuzz::check(std::fabs(r - v) <= 0.5);
        if (std::fabs(r - v) == 0.5)
            fuzz::check(r % 2 == 0);
        fuzz::check(r >= -32768 && r <= 32767);
    } catch (const RuntimeError &e) {
        fuzz::check(e.kind() == RuntimeError::Kind::Overflow);
        fuzz::check(!std::isfinite(v) || v >= 32767.5 || v < -32768.5);
    }
    try {
        const float f = toSingle(v);
        fuzz::check(std::isfinite(f));
    } catch (const RuntimeError &) {
        fuzz::check(!std::isfinite(v) || std::fabs(v) > 3.4e38);
    }
    return 0;
}
