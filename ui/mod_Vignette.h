// The layers panel: the objects of the page grouped in numbered layers, the
// rows the panel shows (mod_Declaration::ListeCalques), the row operations of
// the panel, its drawing, the stacking order and the new-layer command.
//
// The model lives in mod_Declaration: each object's stacking number
// (ObjetDessin::Rang, 1 = bottom) and layer number (ObjetDessin::Calque, from
// 1), one expanded flag per layer (EtatsCalques, upper bound = layer count),
// the links that keep empty layers in place (TableCalques[0][k] = the layer
// whose row follows empty layer k, 20000 at the end of the list;
// TableCalques[1][k] = the empty layer whose row sits directly above k's),
// and the current layer (CalqueCourant). The objects of one layer hold
// consecutive stacking numbers.
#ifndef UI_MOD_VIGNETTE_H
#define UI_MOD_VIGNETTE_H

#include "document/LigneCalque.h"

#include <QString>
#include <cstdint>

namespace mod_Vignette {

// The end marker of TableCalques[0][k]: empty layer k is the last layer row.
inline constexpr int32_t FinListeCalques = 20000;
// The most layers a page holds: project files renumber layer numbers 1 to
// 100 only.
inline constexpr int32_t NombreMaxCalques = 100;

// ---- Model ------------------------------------------------------------------

// Rebuilds the rows of the panel from the objects and the layer arrays. A
// stacking numbering that is not the permutation 1..n, or a layer whose
// objects are not consecutive, is repaired from the objects' order: the
// numbers are renumbered in their order and every layer is kept.
void ActualiserListeCalques();
// Records in TableCalques where the empty layers of the current rows sit
// (layers 1..nombreCalques met in rows 1..nombreLignes).
void ActualiserTableCalques(int32_t nombreCalques, int32_t nombreLignes);
// The layer of the first layer row after k's layer row within rows 1..lignes;
// 0 when none or k has no layer row.
int32_t CalqueSuivant(int32_t lignes, int32_t k);
// The layer of the last layer row before k's layer row; 0 when k's row is the
// first layer row or k has no layer row.
int32_t CalquePrecedent(int32_t lignes, int32_t k);
// The upper bound of EtatsCalques (0 when it holds nothing).
int32_t NombreCalques();
// Renumbers the layers of the page's objects 1, 2, ... without gaps, in the
// order of their numbers; returns the layer count (at least 1). Layer 0 stays 0.
int32_t CompacterNumerosCalques();
// After a page was read: no object selected, no current object, the current
// layer within the layer count.
void ReinitialiserSelection();
// Removes the current layer when no object has its number (the layers above
// it move down one number); a layer that holds objects only loses its links.
// The current layer becomes 1. With redessiner the panel is drawn.
void SupprimerCalqueVide(bool redessiner);

// ---- Rows -------------------------------------------------------------------

// Height of row i in panel pixels: 20 for a layer row, 50 for an object row
// of an expanded layer (and rows of layer 0), 0 for a collapsed one.
int32_t HauteurLigne(int32_t i);
// The row under panel y (scroll offset DecalageCalques applied); the count
// when y lies below every row.
int32_t TrouverLigneSousSouris(int32_t nombreLignes, float y);
// Top and height of the span from the first to the last row of a selected
// object, in list coordinates; sets PremiereLigneSelection and DerniereLigneSelection.
void EtendueLignesSelection(int32_t nombreLignes, float& haut, float& hauteur);
// Top and height (50) of the current object's row.
void EtendueLigneCourante(int32_t nombreLignes, float& haut, float& hauteur);
// Where the rename box goes: 4 pixels below the top of the current object's row.
int32_t PositionLigneCourante();
// A click on the name of layer p's row: selects all its objects (rows
// premiere..derniere), or deselects them when all were selected.
void BasculerSelectionCalque(int32_t p, int32_t premiere, int32_t derniere, int32_t nombreObjets);
// Clears the selection flags of objects 1..nombreObjets and the multi-selection.
void RazSelectionCalques(int32_t nombreObjets);
// Renames the selected objects (rename dialog) or opens the panel's name box
// on the current object.
void RenommerCalque();
// Lock or unlock the current and the selected objects.
void VerrouillerCalques();
void DeverrouillerCalques();
// Clears the marks of the selection shapes of picture mode.
void EffacerMarquesCalques();

// ---- Drawing ----------------------------------------------------------------

// Paints the whole panel from the rows. During a row drag: the row under the
// pointer, the pointer's y and whether that row is a layer row; forcerDefilement
// sets the scroll range even when it looks unchanged. (0, 0, false, false) is a
// plain redraw.
void DessinerCalques(int32_t ligneSurvolee, float y, bool estCalque, bool forcerDefilement);
// The panel in picture mode: rows marked by their selection shape.
void DessinerCalquesPeinture(int32_t ligneSurvolee, float y, bool estCalque, bool forcerDefilement);
// The size line of an object row, in the unit of the page.
QString TexteTailleObjet(int32_t index);
// The picture line of a picture row: its memory size and its pixel size.
QString TexteImageObjet(int32_t index);

// ---- Stacking order ----------------------------------------------------------

// Moves the current object, or the selected objects, in the stack: 0 to the
// front, 1 forward, 2 backward, 3 to the back. Redraws and takes an undo
// snapshot when something moved.
void ChangerOrdreCalque(int16_t direction);
// The multi-selection part of ChangerOrdreCalque.
void ChangerOrdreSelection(int16_t direction);
// Puts object `index`, just appended, on top of the current layer.
void AjouterObjetAuCalque(int32_t index);
// Puts new object `nouveau` directly above object `reference`, in its layer.
void InsererAuDessus(int32_t nouveau, int32_t reference);

// ---- New layer ---------------------------------------------------------------

// Adds an empty layer above the current one, or splits the current layer at
// the edges of the selection; refused with a message past NombreMaxCalques.
void NouveauCalque();
// Adds `combien` layers, expanded, after the last; false (with a message) when
// the page would hold more than NombreMaxCalques.
bool AjouterCalques(int32_t combien);


} // namespace mod_Vignette

#endif
