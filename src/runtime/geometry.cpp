#include "runtime/geometry.h"

#include <cmath>

namespace runtime {

int roundToInt(double value)
{
    // The default rounding mode rounds ties to even.
    return int(std::nearbyint(value));
}

} // namespace runtime
