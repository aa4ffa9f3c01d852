// The mouse in the text being edited (text tool): the press that places the
// caret or starts a move of the selected text, the drag steps (selection end,
// drop point, frame move, indent marker, right and bottom edges) and the
// release, with the hit tests that turn the pointer into a text position.
// Pointer coordinates are canvas pixels, as the mouse events deliver them.
#ifndef TEXT_MOD_TEXTE_SOURIS_H
#define TEXT_MOD_TEXTE_SOURIS_H

#include "document/ObjetDessin.h"

#include <QPointF>
#include <QRectF>
#include <QString>
#include <QTransform>
#include <cstdint>

namespace mod_Texte {

// A selection record laid out like SelRunDebut, SelRunFin, SelPosDebut,
// SelPosFin: anchor run, moving-end run, anchor offset, moving-end offset.
struct SelectionRef {
    int32_t& RunDebut;
    int32_t& RunFin;
    int32_t& PosDebut;
    int32_t& PosFin;
};

// ---- Hit tests ----
// Drag of selected text: the drop pair's moving end (DepotRunFin,
// DepotPosFin) follows the character under the pointer. Rebuilds the
// current text's regions when ObjetCourantSauve names another object.
void PlacerFinDepot(float x, float y);
// A pointer in no character region: the record's moving end from the line
// geometry (its anchor is never written); unchanged in a stretched gap of
// justified text. n is the last character position of the object.
void PlacerFinSelectionHorsCaracteres(int32_t indexObjet, int32_t n, float x, float y, SelectionRef sel);
// A press in no character region: the caret (both ends) from the line
// geometry; unchanged when the text starts more than 20 units right of the
// pointer below the last line's top.
void PlacerInsertionHorsCaracteres(int32_t indexObjet, int32_t n, float x, float y);
// The same, line by line, for a pointer at or above the last line's top.
void PlacerInsertionParLigne(int32_t indexObjet, int32_t n, float x, float y);
// A caret end at offset 0 of a run after the first stands at the end of the
// run before.
void RamenerFinDeRun(int32_t n, int32_t& run, int32_t& pos);

// ---- Press, drag, release ----
// The press in text mode: chooses the text, then places the caret, starts a
// move of the selected text, or hands over to the indent marker.
void CliquerTexte(float x, float y);
// The indent-marker press: the caret's paragraph becomes runs of its own so
// that its indent can change alone; a selection is widened to whole lines.
// True when the press goes on to its common ending (caret column, redraw);
// false when a split already redrew or nothing is to be done.
bool CliquerRetraitTexte();
// One drag step other than the right and bottom edges.
void GlisserSelectionTexte(float& x, float& y);
// One step of the frame's move handle: x and y become SourisX, SourisY.
void DeplacerObjetTexte(float& x, float& y);
// One step of the indent marker along the frame's own x axis.
void GlisserRetraitTexte(float x, float y);
// One step of the right (PoigneeLargeur) or bottom (PoigneeHauteur) edge.
void DeplacerCadreTexte(float x, float y);
// The release in text mode.
void RelacherTexte(float x, float y);
// The ribbon shows the format of the run at the caret's anchor.
void ActualiserControlesTexte();
// What the size box shows for a run of that size: its whole points, rounded down.
QString TexteBoiteTaille(float taille);

namespace souris_detail {
QPointF PointDocumentSouris(float x, float y);
QTransform InverseMatrice(const ObjetDessin& objet);
QPointF PointMiseEnPage(const ObjetDessin& objet, float x, float y);
// The upper bound of the object's character regions.
int32_t DernierePosition(const ObjetDessin& objet);
// The first of the regions 0 to n - 1 that holds the document point, or -1.
int32_t RegionSousPointeur(const ObjetDessin& objet, int32_t n, QPointF document);
// The box's middle is at or right of px (Singles): the pointer is before it.
bool MilieuAGauche(const QRectF& boite, float px);
} // namespace souris_detail

} // namespace mod_Texte

#endif
