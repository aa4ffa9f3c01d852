#include "document/mod_Tableau.h"

#include "app/mod_Declaration.h"
#include "document/ObjetDessin.h"

namespace mod_Tableau {

void ReinitialiserCellules(ObjetDessin& objet) {
    // Assigning fresh arrays drops the old cells and edge paths; the handles
    // they held are released unless another record still shares them.
    objet.Cellules.assign(1, CelluleTableau{});
    CelluleTableau& cellule = objet.Cellules[0];
    cellule.Lignes.assign(1, LigneTexte{});
    cellule.Caracteres.assign(1, RunTexte{});
    cellule.RegionsCaracteres.assign(1, RegionHandle{});
    objet.CheminsColonnes.assign(1, PathHandle{});
    objet.CheminsLignes.assign(1, PathHandle{});
}

void ReinitialiserCellules(int16_t index) {
    auto& objets = mod_Declaration::Objets;
    if (index < 0 || static_cast<size_t>(index) >= objets.size()) return;
    ReinitialiserCellules(objets[static_cast<size_t>(index)]);
}

} // namespace mod_Tableau
