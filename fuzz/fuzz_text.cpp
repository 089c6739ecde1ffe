// Number texts: a float or double written and read back (with the system
// separator) is the same number to the digits the text keeps.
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
    if (!std::isfinite(d))
        return 0;
    const QString dt = realText(d);
    const double back = strictNumber(dt);
    fuzz::check(d == 0 ? back == 0 : std::fabs(back - d) <= std::fabs(d) * 1e-14 + 1e-320);
    const float f = float(std::fmod(d, 3.0e38));
    const QString ft = realText(f);
    const double fb = strictNumber(ft);
    fuzz::check(f == 0 ? fb == 0 : std::fabs(fb - double(f)) <= std::fabs(double(f)) * 1e-6);
    const long long n = static_cast<long long>(std::fmod(d, 9.0e18));
    fuzz::check(intText(n) == QString::number(n));
    return 0;
}
