/*
 * Resets a table record to one blank cell and converts between a cell's number and its line and
 * column. Cells are numbered line after line from 0, and the conversions share that order with the
 * Cellules array.
 */
#include "document/mod_Tableau.h"

#include "core/state_resources.h"
#include "document/ObjetDessin.h"
#include "platform/not_built.h"

namespace mod_Tableau {

// NbLignes and NbColonnes are left as they are, so afterwards the grid they describe can be larger
// than Cellules. Pointers obtained earlier from CelluleDuTableau are no longer valid.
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
    // The sign is tested first because a negative index would become a huge size_t.
    if (index < 0 || static_cast<size_t>(index) >= objets.size()) return;
    ReinitialiserCellules(objets[static_cast<size_t>(index)]);
}

namespace {

// The table that mod_Declaration::ObjetCourant names, when `cellule` is one of
// its NbLignes x NbColonnes cells.
const ObjetDessin* TableDeCellule(int32_t cellule) {
    QB_NOT_BUILT();
    const auto& objets = mod_Declaration::Objets;
    const int32_t courant = mod_Declaration::ObjetCourant;
    if (courant <= 0 || static_cast<size_t>(courant) >= objets.size()) return nullptr;
    const ObjetDessin& table = objets[static_cast<size_t>(courant)];
    if (table.NbColonnes <= 0 || cellule < 0) return nullptr;
    // The product is taken in 64 bits so that large counts cannot overflow.
    if (static_cast<int64_t>(cellule) >= static_cast<int64_t>(table.NbColonnes) * table.NbLignes) return nullptr;
    return &table;
}

} // namespace

int32_t ColonneDeCellule(int32_t cellule) {
    const ObjetDessin* table = TableDeCellule(cellule);
    // 0 also stands for no table, so a caller cannot tell that case from the first column.
    return table ? cellule % table->NbColonnes : 0;
}

int32_t LigneDeCellule(int32_t cellule) {
    const ObjetDessin* table = TableDeCellule(cellule);
    return table ? cellule / table->NbColonnes : 0;
}

CelluleTableau* CelluleDuTableau(ObjetDessin& table, int32_t ligne, int32_t colonne) {
    if (ligne < 0 || colonne < 0 || ligne >= table.NbLignes || colonne >= table.NbColonnes) return nullptr;
    const size_t k = size_t(ligne) * size_t(table.NbColonnes) + size_t(colonne);
    // After a reset only cell 0 exists, whatever the counts say, so any other cell gives null
    // here.
    return k < table.Cellules.size() ? &table.Cellules[k] : nullptr;
}

void DessinerTableauExport(QPainter& graphics, int32_t n) {
    (void)graphics;
    (void)n;
    QB_NOT_BUILT();
}

void PreparerCurseursTableau() { QB_NOT_BUILT(); }
void ReinitialiserSelectionTableau() { QB_NOT_BUILT(); }

} // namespace mod_Tableau
