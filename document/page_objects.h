// Checked access to the drawing objects of the page being edited.
#ifndef DOCUMENT_PAGE_OBJECTS_H
#define DOCUMENT_PAGE_OBJECTS_H

#include "core/state_resources.h"
#include "document/ObjetDessin.h"

#include <cstdint>

namespace page_objects {

// Object `index` of mod_Declaration::Objets, or nullptr when there is none.
inline ObjetDessin* ObjetAt(int32_t index) {
    auto& objets = mod_Declaration::Objets;
    if (index < 0 || static_cast<size_t>(index) >= objets.size()) return nullptr;
    return &objets[static_cast<size_t>(index)];
}

// Object `index` of the page from 1, or nullptr: element 0 is the blank
// record that stands for "no object".
inline ObjetDessin* ObjetDeLaPage(int32_t index) { return index >= 1 ? ObjetAt(index) : nullptr; }

} // namespace page_objects

#endif
