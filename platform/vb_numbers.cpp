/*
 * Turns doubles into integers and divides integers with a defined result for every input, NaN and
 * overflow included. CLng, CInt and CByteClamped go through RoundHalfEven, while FloatToInt32
 * truncates. Ranges are tested on the whole number while it is still a double, because casting an
 * out-of-range double is undefined behaviour.
 */
#include "platform/vb_numbers.h"

#include <cfenv>
#include <climits>
#include <cmath>

namespace vb {

double RoundHalfEven(double v) {
    // nearbyint rounds by the current mode, which the program never changes
    // from round-to-nearest-even; state it so that a changed mode cannot leak in.
    const int mode = std::fegetround();
    if (mode == FE_TONEAREST) return std::nearbyint(v);
    std::fesetround(FE_TONEAREST);
    const double r = std::nearbyint(v);
    std::fesetround(mode);
    return r;
}

int32_t CLng(double v) {
    if (std::isnan(v)) return INT32_MIN;
    const double r = RoundHalfEven(v);
    // The test follows the rounding: 2147483647.4 becomes 2147483647 and fits, 2147483647.5
    // becomes 2147483648 and gives INT32_MIN.
    if (r < double(INT32_MIN) || r > double(INT32_MAX)) return INT32_MIN;
    return static_cast<int32_t>(r);
}

int16_t CInt(double v) {
    if (std::isnan(v)) return INT16_MIN;
    const double r = RoundHalfEven(v);
    if (r < double(INT16_MIN) || r > double(INT16_MAX)) return INT16_MIN;
    return static_cast<int16_t>(r);
}

int32_t FloatToInt32(double v) {
    if (std::isnan(v)) return INT32_MIN;
    const double t = std::trunc(v);
    if (t < double(INT32_MIN) || t > double(INT32_MAX)) return INT32_MIN;
    return static_cast<int32_t>(t);
}

uint8_t CByteClamped(double v) {
    if (std::isnan(v)) return 0;
    const double r = RoundHalfEven(v);
    if (r <= 0) return 0;
    if (r >= 255) return 255;
    return static_cast<uint8_t>(r);
}

// For -2.5, Int gives -3 and Fix gives -2.
double Int(double v) { return std::floor(v); }
double Fix(double v) { return std::trunc(v); }

int32_t IntDiv(int32_t a, int32_t b) {
    // INT32_MIN / -1 would be 2147483648, which int32_t cannot hold.
    if (b == 0 || (a == INT32_MIN && b == -1)) return 0;
    return a / b;
}

int32_t Mod(int32_t a, int32_t b) {
    // A remainder by -1 is 0 anyway; answering early avoids INT32_MIN % -1, which is undefined.
    if (b == 0 || b == -1) return 0;
    return a % b;
}

} // namespace vb
