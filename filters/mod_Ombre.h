// Shadows of shapes. Not built yet: only what the project reader calls.
#ifndef FILTERS_MOD_OMBRE_H
#define FILTERS_MOD_OMBRE_H

#include <cstdint>

namespace mod_Ombre {

// Draws the shadow bitmap of object n and makes its shadow brush. Not built.
void TracerOmbreForme(int32_t n);


// Draws the shadow of kind mod_Declaration::TypeOmbre for the current shape.
void TracerOmbre();

} // namespace mod_Ombre

#endif
