// Pixel selections kept as transformed paths. Only the release that the
// close needs, and what the transformations of picture mode call, are here so far.
#ifndef DOCUMENT_MOD_SELECTIONMATRICIELLE_H
#define DOCUMENT_MOD_SELECTIONMATRICIELLE_H

#include "document/ObjetDessin.h"

// One shape of the matrix selection of picture-editing mode: its path (for
// the first group, the outline of the object of the same index), the matrix
// still to apply to it, and whether it takes part in transformations.
struct FormeSelection {
    PathHandle Chemin;
    MatrixHandle Matrice;
    vb::Bool16 Active = vb::False;
};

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
