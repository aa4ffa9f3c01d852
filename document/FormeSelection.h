// A shape of the matrix selection of picture-editing mode.
#ifndef DOCUMENT_FORMESELECTION_H
#define DOCUMENT_FORMESELECTION_H

#include "document/ObjetDessin.h"

// One shape of the matrix selection of picture-editing mode: its path (for
// the first group, the outline of the object of the same index), the matrix
// still to apply to it, and whether it takes part in transformations.
struct FormeSelection {
    PathHandle Chemin;
    MatrixHandle Matrice;
    vb::Bool16 Active = vb::False;
    // A traced shape that also holds the current object's outline (the mask
    // covered the picture's whole border).
    vb::Bool16 AvecContourObjet = vb::False;
    // The figures are open polylines (recorded strokes): a conversion of the
    // selection into objects keeps them open.
    vb::Bool16 Ouverte = vb::False;
    // Built from a stored custom shape: a conversion into objects skips it.
    vb::Bool16 FormePersonnalisee = vb::False;
};

#endif
