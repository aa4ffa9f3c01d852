// Where a new drawing object goes in an object array: the last element when
// it is free (and not element 0), otherwise a new element at the end.
#ifndef DOCUMENT_OBJECT_SLOTS_H
#define DOCUMENT_OBJECT_SLOTS_H

#include "document/ObjetDessin.h"

#include <vector>

namespace object_slots {

// Returns the index of the slot for a new object. A reused slot is released
// and starts as a blank record, like a grown one: nothing of the object it
// held survives. The slot gets its run, line, character-region and gradient
// profile arrays (one blank element each) and its table arrays reset; its
// nodes are left to the creator. Element 0 is made when the array has none.
int32_t PrendreEmplacement(std::vector<ObjetDessin>& objets);

} // namespace object_slots

#endif
