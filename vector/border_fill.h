// Filling a connected area of a 4-byte-per-pixel picture (blue, green, red,
// alpha) up to a border colour: the cut-out colour click and the tracing of
// marked regions take the area around one pixel this way.
#ifndef VECTOR_BORDER_FILL_H
#define VECTOR_BORDER_FILL_H

#include <cstdint>
#include <vector>

namespace border_fill {

// Every pixel connected to (x, y) through its four direct neighbours that is
// neither pure black (the border) nor already opaque pure red becomes opaque
// pure red. A start outside the picture or on the border changes nothing.
// The picture is w x h, 4·w bytes a row. Returns the number of pixels filled.
int64_t RemplirEnRouge(std::vector<uint8_t>& pixels, int32_t w, int32_t h, int32_t x, int32_t y);

} // namespace border_fill

#endif
