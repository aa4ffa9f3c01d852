// The canvas: composing the page, its objects and the tool overlays into the
// back buffer (mod_Declaration::GraphicsCanvas), and presenting it on the
// drawing box.
//
// Composition is synchronous: Redessiner composes in its caller, and what it
// leaves behind (the handle regions, the selection frame, the cached view) is
// ready when it returns. Requests made while something else owns the canvas
// are dropped, not queued; the owner asks again when it lets go. Only the
// presentation is coalesced: AfficherTampon builds the presented picture
// under a lock and asks the drawing box to repaint; the box's paint event
// only copies that picture.
//
// Drawing routines draw in document coordinates under the view transform
// their caller set (scale by Zoom, then translate by DecalageX, DecalageY).
// Code that draws into the back buffer holds VerrouCanvas() while it does
// (Redessiner draws on a thread of Qt's pool while its caller holds it and
// waits: see CanvasGraphics::Composer).
#ifndef CANVAS_MOD_TRACER_H
#define CANVAS_MOD_TRACER_H

#include <QImage>
#include <QString>
#include <QPainter>
#include <QRect>
#include <QSize>
#include <cstdint>
#include <mutex>
#include <vector>

class CanvasGraphics;

namespace mod_Tracer {

// ---- Redraw-everything, its clip and the object pass ----

// Composes the whole canvas. capture False: ends on the screen; True: leaves
// out the tool overlays and keeps the result as mod_Declaration::VueEnCache.
void Redessiner(bool capture);
// Restricts the canvas to the neighbourhood of a dragged object or selection;
// outside a drag, the clip is reset to the whole canvas.
void DefinirZoneRedessin();
// Draws every object of the page bottom to top, then the hover outline.
void DessinerObjets(bool capture);
// Indices of the objects in drawing order: those whose rank (Rang) lies in
// 1 to the upper bound of the array, by rank, equal ranks by index.
std::vector<int32_t> OrdreDessin();

// ---- Presentation ----

// Builds the presented picture from the back buffer (through the display
// colour transform when one is set) and asks the drawing box to repaint.
void AfficherTampon();
// Copies the presented picture's zone onto the painter (the drawing box's
// paint event). Takes the presentation lock only.
void PeindreImagePresentee(QPainter& painter, const QRect& zone);
// A copy of the presented picture.
QImage ImagePresentee();
// Makes the back buffer the drawing box's size (pixels); the cached views
// drawn at (0, 0) are dropped when the size changes.
void RedimensionnerCanvas(QSize taille);
// The lock held by whoever draws into the back buffer (empty on the thread
// that draws a composition for the holder).
std::unique_lock<std::recursive_mutex> VerrouCanvas();

// ---- Objects of subsystem 6 drawn by the pass ----

void DessinerObjetTexte(int32_t index);
void DessinerObjetTableau(int32_t index);
// The 3D-effect view of picture editing: cached view, preview picture,
// corners or layer frame; presents.
void DessinerCalqueImage();

// ---- Frames and handles ----

// One handle glyph (kinds 0 to 7) centred on (x, y), document units.
void DessinerFlechePoignee(int32_t genre, float x, float y, bool surbrillance);
// The twelve points of a glyph of that kind for unit u (document units).
std::vector<QPointF> PointsFlechePoignee(int32_t genre, float x, float y, float unite);
// Frame of the current object in the raster view (corner handles only).
void DessinerCadreCalqueImage();
// Selection frame of the current object, of a multi-selection, of the pixel selection.
void DessinerCadreObjet();
void DessinerCadreMultiSelection();
void DessinerCadreSelectionMatricielle();

// ---- Overlays and quick redraws of other parts of the canvas (not built yet) ----

void RedessinerImage(); // raster view of picture editing
void RedessinerApercuImage(); // cut-out preview of picture editing
void RedessinerBezier();
void RedessinerTexteEdite();
void RedessinerTableauEdite();
void DessinerGrillePage();
void DessinerInfoPagination();
void DessinerPoigneeCadre();
void DessinerEditionTexte();
void DessinerEditionCellule();
void DessinerSelectionTexte();
void DessinerSelectionCellules();
void ConstruireCacheEdition();

// ---- Tool overlays (document units, under the caller's view transform) ----
// None presents the back buffer, but DessinerFormeEnCours, which composes the
// whole mouse-move frame of the shape tools over the cached view itself.

// The shape being dragged out (modes 3 to 7, 11, 12) over the cached view,
// the shape hint, presentation and the size readout.
void DessinerFormeEnCours();
// The rubber band of a selection drag.
void DessinerRectangleElastique();
// The line from the end of the freehand stroke to the pointer.
void DessinerLigneElastique();
// The calligraphy nib at the pointer, joined to the stroke.
void DessinerPlumeElastique();
// Node handles of the current object and the hover highlight.
void DessinerPoigneesNoeuds();
// The point of a path under the pointer while a path is drawn.
void DessinerMarqueursConstruction();
// The two text-flow handles of the current text object, and during a drag
// from one of them those of every text object.
void DessinerPoigneesFlot();
// Handles of the fill gradient (mode 13) and the transparency gradient (mode 14).
void DessinerPoigneesDegrade();
void DessinerPoigneesTransparence();
// Node handles of the two envelope guides and the arc handles (mode 16).
void DessinerPoigneesTNL();
// Layout guides (rows, columns, gutters, frame) on the given graphics.
void DessinerReperes(CanvasGraphics& g);
// Guides pulled from the rulers, across the whole visible canvas.
void DessinerGuides();
// The document size label of page-numbering editing (canvas pixels).
void DessinerTailleDocument();
// Its text: caption 166, a line break, then the size, unit, paper and resolution.
QString ComposerTexteTaille();

// Worker job 20: the cached view with the last stroke's layer at
// Attenuation percent, again while the value moves. Not built.
void RedessinerAttenuation();

} // namespace mod_Tracer

#endif
