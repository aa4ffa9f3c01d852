// The number rules of the program wherever results depend on them:
// conversions that round halves to the even neighbour, Int as floor, integer
// division truncating, 32-bit float rounding, and 16-bit -1/0 Booleans. The
// values stored in project, page and preference files are computed by these
// rules, and the geometry and pixel routines give their expected results only
// with them.
#ifndef PLATFORM_VB_NUMBERS_H
#define PLATFORM_VB_NUMBERS_H

#include <cstdint>

namespace vb {

// 16-bit Booleans as stored in files and compared with -1.
using Bool16 = int16_t;
inline constexpr Bool16 True = -1;
inline constexpr Bool16 False = 0;
constexpr Bool16 ToBool16(bool b) { return b ? True : False; }
constexpr bool IsTrue(int32_t v) { return v != 0; }

// Nearest whole number, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
double RoundHalfEven(double v);

// Conversion to a 32-bit integer with halves to even; NaN and values outside
// the 32-bit range give INT32_MIN.
int32_t CLng(double v);
// The same to 16 bits; out of range gives INT16_MIN.
int16_t CInt(double v);
// Conversion by truncation toward zero; NaN and out of range give INT32_MIN.
int32_t FloatToInt32(double v);
// A byte with halves to even; out of 0..255 the value is clamped.
uint8_t CByteClamped(double v);

// Int(): the largest whole number not above v. Fix(): truncation toward zero.
double Int(double v);
double Fix(double v);

// Integer division truncating toward zero. A zero divisor gives 0, the value
// that callers keep when a division cannot be made.
int32_t IntDiv(int32_t a, int32_t b);
// Remainder with the sign of the dividend; a zero divisor gives 0.
int32_t Mod(int32_t a, int32_t b);

// Rounds to the nearest 32-bit float: values that the program keeps and
// stores as 32-bit floats go through it.
inline float CSng(double v) { return static_cast<float>(v); }

} // namespace vb

#endif
