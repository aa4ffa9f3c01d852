// The Bezier pen (tool mode 10): the object slots every stroke tool shares,
// the press, drag and release that place nodes and pull their handles, the
// commit of the path, the pen's keys and commands and its construction
// overlay. The path under construction is mod_Declaration::DernierObjetCree.
#ifndef VECTOR_MOD_BEZIER_H
#define VECTOR_MOD_BEZIER_H

#include "document/ObjetDessin.h"

#include <QPoint>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace mod_Bezier {

// Below 2 the overlay shows its hint beside the newest node; every commit
// sets it to 10, so the hint only shows during the first construction.
inline int32_t CompteurEtiquette = 0;

// Appends one blank record to mod_Declaration::Objets (one node, one run,
// line, character region and mask byte, one empty table cell) and makes it
// DernierObjetCree, with DernierNoeud 0. A free last record is not reused:
// the callers that may take one over test it first.
void AjouterObjetVide();
// Drops the last record of mod_Declaration::Objets (never element 0) after
// releasing its handles; the new last record becomes DernierObjetCree and
// DernierNoeud the upper bound of its nodes.
void SupprimerDernierObjet();

// Starts a construction at document point p: a path continued from the
// hovered cut point or end (mod_Declaration::TypePoignee 11, 28, 29) or a new
// path object; its first anchor gets a hit square of side `cote`.
void DemarrerConstruction(PointF p, float cote);
// Ends a construction without a path: its new object is dropped, a path it
// continued comes back as it was.
void AbandonnerConstruction();
// The press (canvas pixels): starts a path (new, or continued from a cut
// point or either end of a hovered path), closes it on its first anchor, or
// appends a node at the newest end anchor.
void PlacerNoeud(float& X, float& Y);
// A pointer move with the button held (or between clicks): pulls the handle
// of the anchor just placed, or moves the end of the live segment.
void DeplacerNoeud(float& X, float& Y);
// The release: fixes the outgoing handle and lets the live segment follow
// the pointer. True when the pen took the release.
bool RelacherNoeud(float& X, float& Y);
// Takes back the newest anchor; with a single node left the construction is
// abandoned and its object dropped.
void SupprimerDernierNoeud();
// Commits the path under construction (Enter, the double-click, leaving the
// tool): the live segment is dropped, joined to the first anchor or mirrored.
// A construction of one node is left as it is.
void TerminerChemin();

// The pen's key and command codes (virtual-key codes; the ribbon's sub-mode
// commands send 48 to 51).
void ExecuterCommandeBezier(int32_t KeyCode);
// The canvas point the pen last sent the mouse pointer to.
QPointF CibleCurseur();
// The screen position of the canvas's client origin; (0, 0) without a canvas.
QPoint LirePositionCurseur();
// Sends the mouse pointer to canvas point c (CurseurEcranX, CurseurEcranY
// keep the screen target, rounded halves to even). False where the platform
// refused: the pointer did not move and the caller goes on from the target.
bool PlacerPointeur(QPointF c);
// The arc centre proposed after segment `precedent`: 100 document pixels
// from its end, square to the direction of its incoming handle.
QPointF CentreArcPropose(const NoeudChemin& precedent);
// Stores the pen's pointer position (mod_Declaration::SourisX, SourisY) in
// the arc and axis sub-modes.
void AjusterPositionCurseur(float& x, float& y);
// The Delete key of the arc sub-mode: cuts the path back to the node at which
// its last construction step began (mod_Declaration::NoeudsArcs), makes that
// end the next arc's centre and sends the pointer there; with nothing left to
// cut the construction is dropped.
void SupprimerDerniereEtape();
// Stores the pointer (canvas pixels) as the pen's position; with angle
// snapping on, turned about the start of the node under construction onto a
// multiple of 30 or 45 degrees lying within one degree, at the same distance.
void AimanterAngleCurseur(float& x, float& y);
// The pen's position on the circle of radius r about (cx, cy), at the angle
// (radians, counter-clockwise on the screen).
void PlacerSourisSurCercle(float cx, float cy, float r, float angle);
// True when the two values differ by less than 1.
bool EgalAUnPixelPres(float a, float b);
// The direction from `de` to `vers` in radians, counter-clockwise as seen on
// the screen (y pointing down), in [0, 2π); 0 when the points coincide.
float Direction(PointF de, PointF vers);
// The snapping angle (radians) of a direction in degrees: the first multiple
// of 30 or 45 degrees from 0 to 360 within one degree (360 gives 0).
std::optional<float> AngleAimante(float degres);
// Completes the path with its mirror image about the vertical line through
// its first anchor: from the mirrored end back to the first anchor, then
// forwards along the path. The nodes' handles are released first, so no
// copy shares one. True when the two halves join (the end lies less than 2
// from the axis): the end is then put on the first anchor.
bool CompleterParMiroir(ObjetDessin& objet);

// One mark of the construction overlay, in document units.
struct TraceConstruction {
    enum class Forme { Ligne, Carre, CarrePlein, Cercle, RegionPleine, Texte };
    enum class Outil { Detour, NoirLeger, Cyan, Rouge, Noir };
    Forme forme;
    Outil outil;
    QPointF a, b;       // a line's ends
    QRectF rect;        // a square's or circle's box, a text's layout box
    QString texte;
    int taillePolice = 0;
};
// The marks of the path under construction (also stores NoeudConstruction,
// here DernierNoeud); nothing in the arc sub-mode.
std::vector<TraceConstruction> TracesConstruction();
// Draws them over the canvas, under its world transform.
void DessinerConstruction();
// The point in the document's own unit (the page measured in it).
PointF UniteDocument(PointF p);
// The mark size: 8 / (zoom + 0.5) document units, 8 canvas pixels at large zooms.
float TailleMarque(float zoom);
// The read-out of the straight sub-mode: "length px  / direction°".
QString TexteMesure(float longueur, float degres);
// The direction from anchor a to end e in degrees, counter-clockwise as seen
// on the screen, in [0, 360).
float DirectionDegres(PointF a, PointF e);
// The direction lies within a pixel of one of the snapping angles.
bool DirectionAimantee(float degres);

// Node propagation (mod_Bezier_Propagation.cpp), while ribbon command 4030
// is on: spreads the move (dX, dY) of the anchor of node `noeud` that the
// drag of handle kind TypePoignee grabbed (1 a start anchor, 4 the end
// anchor of the last node) over the object's nodes: a closed shape (Ferme)
// over the figure of the node, any other object over all its nodes as one
// open chain. Moves points only; the caller rebuilds the outline and keeps
// the hit regions on them. An object or node index outside the arrays
// changes nothing.
void PropagerDeplacementNoeud(int16_t index, int32_t noeud, float dX, float dY);
// The closed-figure walk; with ribbon command 4031 on, the variant below.
void PropagerDeplacementFigure(int16_t index, int32_t noeud, float dX, float dY);
// The closed-figure walk whose handles move rigidly with their anchors.
void PropagerDeplacementFigureVariante(int16_t index, int32_t noeud, float dX, float dY);

} // namespace mod_Bezier

#endif
