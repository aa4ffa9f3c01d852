// A ruler guide of the canvas: its place and the path of its line.
#ifndef DOCUMENT_REPERE_H
#define DOCUMENT_REPERE_H

#include "document/ObjetDessin.h"
#include "platform/vb_numbers.h"

#include <cstdint>

struct Repere {
    int32_t Position = 0; // x of a vertical guide, y of a horizontal one
    int32_t Reserve1 = 0;
    PathHandle Chemin;    // the guide's line; empty when there is none
    int32_t Reserve2 = 0;
    vb::Bool16 EnDeplacement = vb::False;
};

#endif
