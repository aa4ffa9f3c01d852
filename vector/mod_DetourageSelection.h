// Cut-out selections. Only the releases that the close needs are here so far.
#ifndef VECTOR_MOD_DETOURAGESELECTION_H
#define VECTOR_MOD_DETOURAGESELECTION_H

namespace mod_DetourageSelection {

// Frees the mask bitmap and its painter.
void LibererCalqueMasque();
// Frees the mask-outline picture and the two selection mask arrays.
void LibererMasque();

} // namespace mod_DetourageSelection

#endif
