// The attributes pane and the main window's controls that follow the current
// object, and the colours applied to the selection. Not built yet: only what
// the path commands and the worker's job table call.
#ifndef VECTOR_MOD_ATTRIBUTS_H
#define VECTOR_MOD_ATTRIBUTS_H

namespace mod_Attributs {

// Fills the attributes pane and the main window's controls from the current
// object. Not built.
void AfficherAttributs(bool forcer);
// Job 100 (run on the user-interface thread, it changes objects): applies
// the current colours and Opacite to the selected objects and redraws.
void AppliquerCouleur();

} // namespace mod_Attributs

#endif
