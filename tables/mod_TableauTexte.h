// Text of table cells. Not built yet: only what the canvas calls.
#ifndef TABLES_MOD_TABLEAUTEXTE_H
#define TABLES_MOD_TABLEAUTEXTE_H

#include <cstdint>
#include <QString>

class QPainter;

namespace mod_TableauTexte {

// Draws the laid-out text of every cell of table n on the canvas, under the
// table's matrix. Not built: draws nothing.
void DessinerTexteCellules(int32_t n);
// Draws the text of every cell of table n on a painter other than the
// canvas (a page thumbnail). Not built: draws nothing.
void DessinerTexteTableauExport(QPainter& graphics, int32_t n);

// Builds the font, brush and string format of character r of the current
// cell of table n. Not built: does nothing.
void AppliquerFormatCaracteres(int32_t n, int32_t r, bool attributsSeuls);
// Prepares and lays out the text of the current cell of table n. Not built.
void PreparerTexteCellule(int32_t n);
void MettreEnPageTexteTableau(int32_t n);
// Lays out and measures every cell of the current table. Not built.
void MettreEnPageToutesCellules();
// The regions of every cell of the current table. Not built.
void CalculerRegionsCellules();
// Measures the characters of the current cell of table n. Not built.
void MesurerCaracteresCellule(int32_t n);

// The clipboard commands while a cell of table n is being edited: copy, cut
// or paste its selected characters, select every cell of the current table.
// Not built: change nothing.
void CopierSelectionCellule(int32_t n);
void CouperSelectionCellule(int32_t n);
void CollerCellule(int32_t n);
void SelectionnerToutesCellules();


// Cell attribute operations on the selected cells, or the selection of the current
// cell (not built yet).
void AppliquerTailleTexteCellules();
void AppliquerPoliceCellules();
void AppliquerGrasCellules();
void AppliquerItaliqueCellules();
void AppliquerSoulignementCellules();
void AppliquerAlignementCellules();
void AppliquerPositionVerticaleCellules();

// Editing at the caret of the current cell of table n, as mod_Texte does for
// a text object. Not built yet.
void DeplacerInsertionDroite(int32_t n);
void DeplacerInsertionGauche(int32_t n);
void DeplacerInsertionHaut(int32_t n);
void DeplacerInsertionBas(int32_t n);
void DeplacerInsertionDebut(int32_t n);
void DeplacerInsertionFin(int32_t n);
void DeplacerInsertionMotDroite(int32_t n);
void DeplacerInsertionMotGauche(int32_t n);
void EtendreSelectionMotDroite(int32_t n);
void EtendreSelectionMotGauche(int32_t n);
void SupprimerCaractereAvant(int32_t n, QString& supprime);
void SupprimerSelectionTexte(int32_t n, QString& supprime);
void InsererChaine(int32_t n, const QString& s, bool ligature);
void RemplacerSelectionTexte(int32_t n, const QString& s);
// Applies the pending format at the caret of the cell.
void EditerTexteCellule(int32_t n);
// Appends an empty run to the current cell and gives its index.
int32_t AjouterRunCellule(int32_t n);
// Lays the whole table out again after its text changed.
void RecalculerTexteTableau();
// A colour picked on the main window's strips while a table is edited
// (the fill colour holds it): the selected cells' fill, the table's lines,
// or, for the pick that ends a drag, the cell text, after the table colour
// window's choice. sansUndo: a drag step, no snapshot of the fill.
void AppliquerCouleurCellules(bool sansUndo);
// The fill colour to the selected characters of the current cell or to the
// text of every selected cell, or the format the next typed characters take.
// Not built.
void AppliquerCouleurTexteCellules();

} // namespace mod_TableauTexte

#endif
