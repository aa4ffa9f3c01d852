// The text layout settings GDI+ keeps in a string format object: alignment
// along and across the lines and the format flags. Text runs own one each.
#ifndef PLATFORM_GDIP_STRING_FORMAT_H
#define PLATFORM_GDIP_STRING_FORMAT_H

#include <cstdint>

namespace qb {

struct GdipStringFormat {
    int32_t Alignment = 0;     // 0 near, 1 centre, 2 far
    int32_t LineAlignment = 0; // the same across the lines
    int32_t Flags = 0;         // GDI+ StringFormatFlags bits
    bool operator==(const GdipStringFormat&) const = default;
};

} // namespace qb

#endif
