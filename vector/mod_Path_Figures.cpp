// Figure bounds within a node list: the path commands and the node drags
// find the joints of a figure through them.
#include "vector/mod_Path.h"

#include "core/state_resources.h"

#include <algorithm>

namespace D = mod_Declaration;

namespace mod_Path {

namespace {

const ObjetDessin* Objet(int16_t index) {
    if (index < 1 || static_cast<size_t>(index) >= D::Objets.size()) return nullptr;
    return &D::Objets[static_cast<size_t>(index)];
}

} // namespace

int32_t IndexPointSuivant(int16_t index, int32_t noeud) {
    const ObjetDessin* objet = Objet(index);
    if (!objet) return 0;
    const auto dernier = static_cast<int32_t>(objet->Noeuds.size()) - 1;
    for (int32_t k = std::max<int32_t>(noeud + 1, 0); k <= dernier; ++k)
        if (objet->Noeuds[static_cast<size_t>(k)].DebutFigure != 0) return k - 1;
    return dernier;
}

int32_t IndexPointPrecedent(int16_t index, int32_t noeud) {
    const ObjetDessin* objet = Objet(index);
    if (!objet) return 0;
    const auto dernier = static_cast<int32_t>(objet->Noeuds.size()) - 1;
    for (int32_t k = std::min<int32_t>(noeud - 1, dernier); k >= 0; --k)
        if (objet->Noeuds[static_cast<size_t>(k)].DebutFigure != 0) return k;
    return 0;
}

} // namespace mod_Path
