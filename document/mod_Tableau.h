// Table arrays of the drawing objects. Every record keeps its table arrays
// dimensioned, a table or not.
#ifndef DOCUMENT_MOD_TABLEAU_H
#define DOCUMENT_MOD_TABLEAU_H

#include <cstdint>

struct CelluleTableau;
struct ObjetDessin;
class QPainter;

namespace mod_Tableau {

// Gives object `index` of mod_Declaration::Objets one blank cell (with one
// blank line, one blank run and one empty character region) and one-element
// cell-edge path arrays. What the arrays held is dropped, their graphics
// objects with it. An index outside the array changes nothing.
void ReinitialiserCellules(int16_t index);
void ReinitialiserCellules(ObjetDessin& objet);
// Column and row, from 0, of cell `cellule` of the table mod_Declaration::ObjetCourant;
// 0 when the number is no cell of that table.
int32_t ColonneDeCellule(int32_t cellule);
int32_t LigneDeCellule(int32_t cellule);
// The cell of the table at (ligne, colonne), from 0; null outside its grid
// or past its cells.
CelluleTableau* CelluleDuTableau(ObjetDessin& table, int32_t ligne, int32_t colonne);
// Draws the cell fills and the grid of table n on a painter other than the
// canvas (a page thumbnail). Not built: draws nothing.
void DessinerTableauExport(QPainter& graphics, int32_t n);
// Draws the cell fills and the grid of table n on the canvas, under the
// view transform. Not built: draws nothing.
void DessinerTableau(int32_t n);

// Table editing's cursors and its cell selection, reset when the table
// tool is entered. Not built.
void PreparerCurseursTableau();
void ReinitialiserSelectionTableau();

// The cell commands of table-cell editing, on the current table. The cells
// they change are the current cell, even unselected, and every selected one;
// a table without cells changes nothing and takes no snapshot.
// No fill (-1) for those cells, then one undo snapshot.
void TransparenceCellules();
// The current fill colour with the current opacity as their fill; opaque
// white is stored with alpha 254, since -1 means no fill. One undo snapshot
// unless sansAnnulation (a colour strip being dragged).
void AppliquerCouleurFondCellules(bool sansAnnulation);
// The table's line colour from the current border colour and opacity, then
// one undo snapshot (every call, drags included).
void AppliquerCouleurTableau();
// The colour banner shown again for the cells' fill (or the table's lines):
// colour picks then go there until it is closed.
void AfficherPaletteCellule(bool traitsTableau);
// The attributes pane made the active pane, on its cell group (the other
// group closed), or on its table group.
void AfficherPanneauTableau(bool groupeCellule);
// Line button 0 to 5 of the pane switched over and applied to the selected
// block; preset 6 to 8 (no line, outline only, every line) applied. Neither
// takes a snapshot or redraws.
void BasculerBordure(int32_t bouton);
void CliquerBordure(int32_t bouton);
// Whether the selected block can be merged: it cuts through no merged cell.
bool PeutFusionnerSelection();
// Whether the selection is exactly one merged cell: its first cell heads a
// merge, and neither the cell right of its top row nor the one below its
// left column is selected.
bool ParcourirCellules();

// Services later work builds; each does nothing yet.
// Table operations on the current table and cell.
void AjouterColonneGauche();
void AjouterColonneDroite();
void SupprimerColonne();
void RepartirColonnes(bool toutes);
void RedimensionnerLargeurTableau(float facteur);
void AjouterLigneHaut();
void AjouterLigneBas();
void SupprimerLigne();
void RepartirLignes(bool toutes);
void RedimensionnerHauteurTableau(float facteur);
void FusionnerCellules(bool flag);
void DefusionnerCellules();
// Copies the current table settings into the attributes pane.
void ActualiserPanneauTableau();
// A press in the table tool at (x, y), canvas pixels: the cell, border or
// character under the pointer, by the last hover answer.
void SourisEnfonceeTableau(float x, float y);

} // namespace mod_Tableau

#endif
