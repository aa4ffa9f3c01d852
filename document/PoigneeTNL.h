// One handle of the arc envelope (envelope kind 2): its centre, its square
// hit region and whether the pointer is over it.
#ifndef DOCUMENT_POIGNEETNL_H
#define DOCUMENT_POIGNEETNL_H

#include "document/ObjetDessin.h"
#include "platform/vb_numbers.h"

#include <cstdint>

struct PoigneeTNL {
    float X = 0; // centre, document units
    float Y = 0;
    RegionHandle Region;
    int16_t Reserve = 0;
    // The pointer, moving with no button held in the envelope tool, is on the
    // handle; its value at the press decides which handle is dragged.
    vb::Bool16 Survol = vb::False;
};

#endif
