/*
 * Finds room for a new object at the end of an array, reusing a free last element or growing by
 * one.
 */
#include "document/object_slots.h"

#include "document/mod_CouperCopierColler.h"
#include "document/mod_Tableau.h"

namespace object_slots {

int32_t PrendreEmplacement(std::vector<ObjetDessin>& objets) {
    if (objets.empty()) objets.resize(1);
    if (objets.size() > 1 && objets.back().Utilise == 0) {
        mod_CouperCopierColler::DetruireObjet(objets.back(), vb::True);
        objets.back() = ObjetDessin{};
    } else {
        objets.emplace_back();
    }
    // Taken after the array has grown, since emplace_back may move the elements and leave earlier
    // references dangling.
    ObjetDessin& objet = objets.back();
    objet.Runs.assign(1, RunTexte{});
    objet.Lignes.assign(1, LigneTexte{});
    objet.RegionsCaracteres.assign(1, RegionHandle{});
    objet.ProfilGradient.assign(1, 0);
    mod_Tableau::ReinitialiserCellules(objet);
    return static_cast<int32_t>(objets.size() - 1);
}

} // namespace object_slots
