// Line markers (arrow heads and the like). Only the template shapes that the
// start-up and the close ask for are here so far.
#ifndef VECTOR_MOD_DMF_H
#define VECTOR_MOD_DMF_H

#include <cstdint>

namespace mod_DMF {

// Builds the template paths of the line markers.
void CreerFormesMarqueurs();
// Frees the template paths of the line markers.
void LibererFormesMarqueurs();

// The marker panel's current dash style (StyleTraitCourant) and marker size
// (TailleMarqueursCourante) given to the current and selected unlocked paths
// (kind 4 or less), then the canvas redrawn. Not built.
void AppliquerStyleTrait();
// Copies the current start, middle and end line-marker settings into object
// `index`. Not built.
void CopierMarqueursCourants(int16_t index);
void AppliquerTailleMarqueurs();

} // namespace mod_DMF

#endif
