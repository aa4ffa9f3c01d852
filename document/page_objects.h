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

// The identity of an object, given on first request (the text undo store and
// the transparent layer of picture editing find their object by it).
inline uint64_t IdentiteDe(ObjetDessin& objet) {
    static uint64_t prochaine = 1;
    if (objet.Identite.Valeur == 0) objet.Identite.Valeur = prochaine++;
    return objet.Identite.Valeur;
}

// The index of the object of that identity, 0 when there is none.
inline int32_t IndexDeIdentite(uint64_t identite) {
    if (identite == 0) return 0;
    const auto& objets = mod_Declaration::Objets;
    for (size_t i = 1; i < objets.size(); ++i)
        if (objets[i].Identite.Valeur == identite) return int32_t(i);
    return 0;
}

} // namespace page_objects

#endif
