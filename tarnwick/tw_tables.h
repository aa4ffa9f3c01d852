// The byte-table pass shared by the brightness, contrast, levels and curves
// filters. Not exported.
#ifndef TARNWICK_TABLES_H
#define TARNWICK_TABLES_H

#include <cstdint>

namespace tw {

// Blue, green and red of every pixel through their own table of 256 bytes;
// alpha stays as it is in the destination. With a selection, only the pixels
// whose selection alpha is not 0 are written. Runs over row bands; the
// destination may be the source.
void ApplyChannelTables(uint8_t* destination, const uint8_t* source, const uint8_t* selection, int32_t width,
                        int32_t height, const uint8_t* blue, const uint8_t* green, const uint8_t* red);

} // namespace tw

#endif
