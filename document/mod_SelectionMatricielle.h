// The pixel selection of picture mode as a list of transformed outlines
// (SelectionsMatricielles): entries 1 to LimiteSelectionsMatricielles stand
// for the page's objects (their own paths, shared), the entries after them
// are free shapes in picture-local coordinates. Each entry accumulates its
// own matrix; the stored paths never change. CheminSelection is the union of
// the selected entries of the group in force, in the picture's space.
#ifndef DOCUMENT_MOD_SELECTIONMATRICIELLE_H
#define DOCUMENT_MOD_SELECTIONMATRICIELLE_H

#include "document/FormeSelection.h"

#include <QRectF>

namespace mod_SelectionMatricielle {

// Builds the list from the page's objects: one entry each, identity
// matrices, only the current object's entry marked, the object group in
// force. A previous list is released first.
void CreerMatriceSelection();
// Releases the matrices and the free shapes' paths (never an object's own
// path) and leaves entry 0 alone, with a count of 0.
void LibererSelection();
// Rebuilds CheminSelection from the marked entries of the group in force.
void TransformerSelection();

// Drags of sub-mode 0 (x, y: the pointer in canvas pixels). The move takes
// the pointer step since (SourisPixelX, SourisPixelY) and stores the pointer
// there; the handle drags work on the handle PoigneeSurvolee of the frame.
void DeplacerSelection();
void RedimensionnerSelection(float x, float y);
void PivoterSelection(float x, float y);
// Press hooks of the frame handles: they do nothing; the hit test of the
// selection itself finds nothing.
void DebutSelection();
bool TesterPoint(float x, float y);
// The release: the button is up; with a selection the paint mask is rebuilt.
void FinSelection();

// The seven fixed commands on the selection, taking no undo state.
void InverserHorizontalement();
void InverserVerticalement();
void Tourner90();
void ReduireMoitie();
void AgrandirDouble();
void AgrandirPas();
void ReduirePas();

// The bounds of the marked free shapes, or of all marked entries, in the
// picture's space (the frame the handle drags work on).
QRectF CadreFormes(bool toutes);

} // namespace mod_SelectionMatricielle

#endif
