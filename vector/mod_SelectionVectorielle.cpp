/*
 * Unselects the page's objects in one pass from index 1, leaving element 0 and the selection flags
 * of nodes untouched.
 */
#include "vector/mod_SelectionVectorielle.h"

#include "core/state_resources.h"
#include "document/state_transformation.h"
#include "platform/vb_numbers.h"

namespace mod_SelectionVectorielle {

void DeselectionnerTout() {
    auto& objets = mod_Declaration::Objets;
    for (size_t i = 1; i < objets.size(); ++i) objets[i].Selectionne = vb::False;
    mod_Declaration::MultiSelection = vb::False;
}

} // namespace mod_SelectionVectorielle
