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
};

#endif
