// Options of the bitmap vectorisation kept between openings of its dialog.
#ifndef VECTOR_STATE_TRACING_H
#define VECTOR_STATE_TRACING_H

#include <cstdint>

namespace mod_Declaration {

// The marking's threshold: the colour tolerance, or the edge strength.
inline uint8_t SeuilTrace = 100;
// A contour is traced only when it has more points than this.
inline uint8_t MiniPointsTrace = 10;

} // namespace mod_Declaration

#endif
