// One row of the layers panel, kept with the document's other records.
#ifndef DOCUMENT_LIGNECALQUE_H
#define DOCUMENT_LIGNECALQUE_H

#include <cstdint>

// One row of the layers panel: a layer row (EstCalque set, Objet 0), an object
// row (the object's index and stacking number) or, in picture mode, a
// selection-shape row (Calque 0, Objet = Ordre = the shape's index).
struct LigneCalque {
    int16_t EstCalque = 0;
    int32_t Objet = 0;
    int32_t Calque = 0;
    int32_t Ordre = 0;
};

#endif
