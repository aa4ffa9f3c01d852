// Table arrays of the drawing objects. Every record keeps its table arrays
// dimensioned, a table or not.
#ifndef DOCUMENT_MOD_TABLEAU_H
#define DOCUMENT_MOD_TABLEAU_H

#include <cstdint>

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
void CommandeTransparenceCellules();
void AfficherPaletteCellule();
// The current colour and opacity to the fill of the selected cells; redraw
// when asked.
void AppliquerCouleurFondCellules(bool redessiner);
// Selects pane 3 and opens the second table group of the attributes pane.
void AfficherPanneauTableau();
void AfficherPanneauTableau1();
void AfficherPanneauTableau2();
void AfficherPanneauTableau3();
// Border button 0 to 5 toggled and clicked; button 6 to 8 clicked.
void BasculerBordure(int32_t bouton);
void CliquerBordure(int32_t bouton);
void FusionnerCellules(bool flag);
void DefusionnerCellules();
// Copies the current table settings into the attributes pane.
void ActualiserPanneauTableau();
// A press in the table tool at (x, y), canvas pixels: the cell, border or
// character under the pointer, by the last hover answer.
void SourisEnfonceeTableau(float x, float y);

} // namespace mod_Tableau

#endif
