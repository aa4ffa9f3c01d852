// Selection of the SVG pane. Not built yet: each service does nothing.
#ifndef SVG_MOD_SVGTEMP_H
#define SVG_MOD_SVGTEMP_H

#include <cstdint>

namespace mod_SVGTemp {

// Clears every selected flag, the current object and the multi-selection flag.
void DeselectionnerTout();

} // namespace mod_SVGTemp

#endif
