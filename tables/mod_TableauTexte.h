// Text of table cells. Not built yet: only what the canvas calls.
#ifndef TABLES_MOD_TABLEAUTEXTE_H
#define TABLES_MOD_TABLEAUTEXTE_H

#include <cstdint>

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

} // namespace mod_TableauTexte

#endif
