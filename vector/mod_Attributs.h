// The attributes pane and the main window's controls that follow the current
// object. Not built yet: only what the path commands call.
#ifndef VECTOR_MOD_ATTRIBUTS_H
#define VECTOR_MOD_ATTRIBUTS_H

namespace mod_Attributs {

// Fills the attributes pane and the main window's controls from the current
// object. Not built.
void AfficherAttributs(bool forcer);

} // namespace mod_Attributs

#endif
