// Small helpers shared by the sources of mod_Vignette: bounded access to the
// objects, the rows and the layer links, so that a number out of range skips
// one step instead of reaching outside an array.
#ifndef UI_LAYERS_INTERNAL_H
#define UI_LAYERS_INTERNAL_H

#include "core/state_resources.h"
#include "document/LigneCalque.h"
#include "document/ObjetDessin.h"
#include "document/state_clipboard.h"
#include "document/state_editing.h"

#include <cstdint>
#include <vector>

namespace layers_internal {

namespace D = mod_Declaration;

// Upper bound of the objects (0 when none).
inline int32_t NombreObjets() { return D::Objets.empty() ? 0 : int32_t(D::Objets.size()) - 1; }
// Upper bound of the rows (0 when none).
inline int32_t NombreLignes() { return D::ListeCalques.empty() ? 0 : int32_t(D::ListeCalques.size()) - 1; }

inline ObjetDessin* Objet(int32_t i) {
    return i >= 1 && i < int32_t(D::Objets.size()) ? &D::Objets[size_t(i)] : nullptr;
}
inline LigneCalque* Ligne(int32_t i) {
    return i >= 1 && i < int32_t(D::ListeCalques.size()) ? &D::ListeCalques[size_t(i)] : nullptr;
}

// Entry (colonne, k) of the layer links; 0 outside the table.
inline int32_t Lien(int colonne, int32_t k) {
    const std::vector<int32_t>& c = D::TableCalques[size_t(colonne & 1)];
    return k >= 0 && k < int32_t(c.size()) ? c[size_t(k)] : 0;
}
// Sets entry (colonne, k); a k outside the table is skipped.
inline void FixerLien(int colonne, int32_t k, int32_t valeur) {
    std::vector<int32_t>& c = D::TableCalques[size_t(colonne & 1)];
    if (k >= 0 && k < int32_t(c.size())) c[size_t(k)] = valeur;
}

inline bool CalqueOuvert(int32_t c) {
    return c >= 0 && c < int32_t(D::EtatsCalques.size()) && D::EtatsCalques[size_t(c)] != 0;
}

// The layer row of layer c; 0 when none.
inline int32_t LigneDuCalque(int32_t c) {
    for (int32_t i = 1; i <= NombreLignes(); ++i) {
        const LigneCalque& l = D::ListeCalques[size_t(i)];
        if (l.EstCalque != 0 && l.Calque == c) return i;
    }
    return 0;
}
// The first layer row after row h; 0 when none.
inline int32_t CalqueApres(int32_t h) {
    for (int32_t i = h + 1; i <= NombreLignes(); ++i)
        if (D::ListeCalques[size_t(i)].EstCalque != 0) return i;
    return 0;
}

// Grows or shrinks the layer flags and links to layers 0..calques, keeping
// their contents; new flags are false and new links 0.
inline void RedimensionnerCalques(int32_t calques) {
    D::EtatsCalques.resize(size_t(calques) + 1, 0);
    for (std::vector<int32_t>& c : D::TableCalques) c.resize(size_t(calques) + 1, 0);
}

} // namespace layers_internal

#endif
