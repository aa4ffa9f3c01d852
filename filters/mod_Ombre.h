// Shadows of shapes. Not built yet: only what the project reader calls.
#ifndef FILTERS_MOD_OMBRE_H
#define FILTERS_MOD_OMBRE_H

#include <cstdint>

namespace mod_Ombre {

// Draws the shadow bitmap of object n and makes its shadow brush. Not built.
void TracerOmbreForme(int32_t n);


// Draws the shadow of kind mod_Declaration::TypeOmbre for the current shape.
void TracerOmbre();
// Ends the shadow editing state of the shadow tool. Not built.
void EffacerModeOmbre();
// Reads the current object's shadow settings into the shadow tool. Not built.
void LireModeOmbre();

} // namespace mod_Ombre

#endif
