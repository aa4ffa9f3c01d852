// Ending a pixel selection. Not built yet: each service does nothing.
#ifndef VECTOR_MOD_SELECTION_H
#define VECTOR_MOD_SELECTION_H

#include <cstdint>

namespace mod_Selection {

// Ends the current selection for the selection mode and tool and sets the selection clip.
void TerminerSelection();

// Makes the current library shape file (FichierFormeCourant) the pixel
// selection's outline.
void ChargerFormeSelection();

} // namespace mod_Selection

#endif
