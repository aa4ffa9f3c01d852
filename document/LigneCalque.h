// One row of the layers panel, kept with the document's other records.
#ifndef DOCUMENT_LIGNECALQUE_H
#define DOCUMENT_LIGNECALQUE_H

#include <cstdint>

// One row of the layers panel: a layer header or one object of a layer.
struct LigneCalque {
    int16_t EnTete = 0;
    int32_t Index = 0;
    int32_t Calque = 0;
    int32_t Rang = 0;
};

#endif
