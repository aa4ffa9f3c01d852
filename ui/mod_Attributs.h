// Colour and opacity of the selected objects. Not built yet: each service does nothing.
#ifndef UI_MOD_ATTRIBUTS_H
#define UI_MOD_ATTRIBUTS_H

namespace mod_Attributs {

// Job 100 (run on the user-interface thread, it changes objects): applies
// the current colours and Opacite to the selected objects and redraws.
void AppliquerCouleur();

} // namespace mod_Attributs

#endif
