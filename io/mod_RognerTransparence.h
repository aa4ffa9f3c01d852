// Cutting away the transparent margin of a picture object (not built yet).
#ifndef IO_MOD_ROGNERTRANSPARENCE_H
#define IO_MOD_ROGNERTRANSPARENCE_H

#include <cstdint>

namespace mod_RognerTransparence {

// Replaces the current picture object's outline by the outline of its opaque area.
void DetourerTransparence();

} // namespace mod_RognerTransparence

#endif
