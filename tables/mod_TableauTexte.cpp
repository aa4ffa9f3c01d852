/*
 * Gives the text services of tables their entry points, which leave their arguments unused and
 * only invoke QB_NOT_BUILT, except for AppliquerCouleurCellules. That one sends a picked colour to
 * mod_Tableau or to the cell text, as two mode flags in mod_Declaration decide.
 */
#include "tables/mod_TableauTexte.h"

#include "document/mod_Tableau.h"
#include "platform/not_built.h"
#include "platform/vb_numbers.h"
#include "ui/state_shell.h"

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

// With neither mode flag set, a call with sansUndo true changes nothing, and one with sansUndo
// false colours the text.
void AppliquerCouleurCellules(bool sansUndo) {
    namespace D = mod_Declaration;
    // The fill is tested first, so it wins if both flags are set; any nonzero value counts as set.
    if (vb::IsTrue(D::ModeCouleurCellules)) {
        mod_Tableau::AppliquerCouleurFondCellules(sansUndo);
    } else if (vb::IsTrue(D::ModeCouleurTraitsTableau)) {
        // The lines take the colour in the same way for a drag step and for the final pick.
        mod_Tableau::AppliquerCouleurTableau();
    } else if (!sansUndo) {
        // A drag colours no text: only the pick at its end does.
        AppliquerCouleurTexteCellules();
    }
}

} // namespace mod_TableauTexte
