// Pixel selections kept as transformed paths. Only the release that the
// close needs, and what the transformations of picture mode call, are here so far.
#ifndef DOCUMENT_MOD_SELECTIONMATRICIELLE_H
#define DOCUMENT_MOD_SELECTIONMATRICIELLE_H

#include "document/FormeSelection.h"

namespace mod_SelectionMatricielle {

// Rebuilds the pixel selection's path from the active shapes of the group shown.
void TransformerSelection();
// Picture-mode twins of the fixed transformations of the object selection.
void InverserHorizontalement();
void InverserVerticalement();
void Tourner90();
void ReduireMoitie();
void AgrandirDouble();
void AgrandirPas();
void ReduirePas();

// Frees the matrix and the path of every entry of the pixel-selection list.
void LibererSelection();

} // namespace mod_SelectionMatricielle

#endif
