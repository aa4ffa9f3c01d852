#include "tables/mod_TableauTexte.h"

#include "platform/not_built.h"

namespace mod_TableauTexte {

void DessinerTexteCellules(int32_t n) {
    (void)n;
    QB_NOT_BUILT();
}

void DessinerTexteTableauExport(QPainter& graphics, int32_t n) {
    (void)graphics;
    (void)n;
    QB_NOT_BUILT();
}

void AppliquerFormatCaracteres(int32_t n, int32_t r, bool attributsSeuls) {
    (void)n;
    (void)r;
    (void)attributsSeuls;
    QB_NOT_BUILT();
}

void PreparerTexteCellule(int32_t n) {
    (void)n;
    QB_NOT_BUILT();
}

void MettreEnPageTexteTableau(int32_t n) {
    (void)n;
    QB_NOT_BUILT();
}

void MettreEnPageToutesCellules() { QB_NOT_BUILT(); }

void MesurerCaracteresCellule(int32_t n) {
    (void)n;
    QB_NOT_BUILT();
}

void CopierSelectionCellule(int32_t n) {
    (void)n;
    QB_NOT_BUILT();
}

void CouperSelectionCellule(int32_t n) {
    (void)n;
    QB_NOT_BUILT();
}

void CollerCellule(int32_t n) {
    (void)n;
    QB_NOT_BUILT();
}

void SelectionnerToutesCellules() { QB_NOT_BUILT(); }

} // namespace mod_TableauTexte
