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
#include <QLineF>
#include <QPainterPath>
#include <QPoint>
#include <QString>
#include <QPainter>
#include <QRect>
#include <QRegion>
#include <QSize>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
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
// Presents only that zone of the back buffer (canvas pixels, one rectangle
// or several under one lock and one repaint request), for previews that
// redraw a part of it; the whole buffer while nothing of its size has been
// presented yet.
void AfficherZoneTampon(const QRegion& zone);
// How many times the whole back buffer has been presented: a preview that
// paints a zone again knows by it whether something else drew meanwhile.
uint64_t NombrePresentationsEntieres();
// Copies the presented picture's zone onto the painter (the drawing box's
// paint event). Takes the presentation lock only. The canvas rests
// (ReposerCanvas) once the box has gone unpainted for kReposCanvasMs.
void PeindreImagePresentee(QPainter& painter, const QRect& zone);
// A copy of the presented picture.
QImage ImagePresentee();
// When nothing holds the canvas lock and the presented picture holds exactly
// the back buffer's pixels (no display transform), the buffer lets its own
// go until it is next used (CanvasGraphics::Reposer), and the spare picture
// of the presentation is freed: a resting canvas keeps one picture, not three.
// Called on the user-interface thread, which waits for it: what draws there
// without the lock is never under way meanwhile. Returns whether it rests.
bool ReposerCanvas();
inline constexpr int kReposCanvasMs = 2000;
// Makes the back buffer the drawing box's size (pixels); the cached views
// drawn at (0, 0) are dropped when the size changes.
void RedimensionnerCanvas(QSize taille);
// The canvas drawn again after its size changed. Picture editing's own
// redraws draw the working picture over the cached view, which the new size
// dropped: the view is taken again first, then the picture drawn over it.
void RedessinerApresRedimensionnement();
// The lock held by whoever draws into the back buffer (empty on the thread
// that draws a composition for the holder).
std::unique_lock<std::recursive_mutex> VerrouCanvas();
// How the back buffer's painter scales pictures: smooth (filtered) or
// the fast nearest pixel the drags use while the button is held.
void DefinirInterpolationCanvas(bool lisse);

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
// Empties the frame's handle regions (mod_Declaration::RegionsPoignees). The
// frame drawers start with it; an overlay that shows no frame calls it so
// that the hover test finds no handle the canvas does not show.
void LibererPoignees();
// Frame of the current object in the raster view (corner handles only).
void DessinerCadreCalqueImage();
// Selection frame of the current object, of a multi-selection, of the pixel selection.
void DessinerCadreObjet();
void DessinerCadreMultiSelection();
void DessinerCadreSelectionMatricielle();

// ---- Overlays and quick redraws of other parts of the canvas (not built yet) ----

// The raster view of picture editing: the cached view, the working picture
// (clipped to the object's outline unless ImageNonDecoupee), the pixel
// selection frame and the transparent-layer notice; presents.
void RedessinerImage();
// What a filter's preview draws over the view: its gizmo (in canvas pixels,
// after the selection outline) and the colour its probe shows (none: no probe).
struct SurcoucheApercu {
    std::function<void(CanvasGraphics&)> gizmo;
    std::optional<QRgb> couleurSonde;
};
// The same view with image (a filter's preview) drawn over the picture
// rectangle in place of the working picture; with surcouche, its overlay in
// place of the view's own probe.
void RedessinerImageAvec(const QImage& image, const SurcoucheApercu* surcouche = nullptr);
// The working picture is drawn whole: seam carving, or the filter sub-mode
// with the histogram shown, neither the mask filter nor mask editing open.
bool ImageNonDecoupee();
// Scroll and zoom steps of picture editing: the background of the edit
// state, the checkerboard and the outline (pen 5 x Zoom), then the reduced
// texture of the working picture or, without it, the picture; presents.
void RedessinerContourObjetVue();
// Panning with the mouse in picture editing: the background of the edit
// state, the checkerboard (not in seam carving) and the outline, then the
// outline filled with the reduced texture (only the checkerboard shows while
// there is none) and the pixel-selection outline; presents.
void RedessinerContourObjet();
// The plain view (cached view and working picture, no overlay) composed and
// kept as ImageInstantanee for the marker drag that follows a grab of the
// colour probe (Clip) or of the filter's centre marker (Clip2); does not present.
void RedessinerImageClip();
void RedessinerImageClip2();
// The channel view: the cached view and the channel picture CanalCourant
// names (0 grey, 1 red, 2 green, 3 blue; any other value draws none); presents.
void RedessinerFiltre();
// The three stored views that stand in for the raster view for one redraw:
// the picture before seam carving (DataRoot.dat), as the edit began
// (SAVDAT0.dat of the picture undo folder) and the parked picture (Box.dat).
// Each gives false, draws nothing and clears its view flag when the file is
// missing, damaged or of another size; the caller then draws the current
// picture.
bool AfficherOriginalSC();
bool AfficherImageDepart();
bool AfficherImageMemorisee();
// Reads the raw pixel file of the picture before seam carving: a header of
// width and height, then exactly their pixels (with or without the spare
// byte); false, with the outputs untouched, for any other length or a size
// outside the picture limits.
bool LireImageAvantSC(const QString& chemin, std::vector<uint8_t>& pixels, int32_t& largeur, int32_t& hauteur);
// The pixel selection's outline in document coordinates: the active shapes of
// the group in force, each under its matrix (a drawn shape also under the
// picture rectangle's offset and the current object's matrix).
QPainterPath ContourSelectionMatricielle();

// ---- Colour probe of the filter preview (canvas pixels) ----
// Drawn flipped half a turn about its centre when the canvas height minus
// its top is below 320; the point it samples lies 49 (flipped) or 11 pixels
// below its top, 20 right of its left.
bool SondeRetournee(int32_t hauteurCanvas, int32_t sondeY);
QPoint PointEchantillonSonde(int32_t hauteurCanvas, int32_t sondeX, int32_t sondeY);
// The spread of a colour's channels: the standard deviation of R, G and B
// about their mean, rounded to one decimal (half to even).
float EcartSonde(int32_t rouge, int32_t vert, int32_t bleu);
// What the probe draws for a spread d: the white 2-pixel line (d > 1), the
// black line (d > 0.5), and the value shown (0 at or below 0.5).
struct TraitsSonde {
    bool ligneBlanche = false;
    bool ligneNoire = false;
    float valeur = 0;
};
TraitsSonde TraitsPourEcart(float d);
// The probe over the presented frame's colour at its sample point (or the
// sample the filter preview kept), or over couleur when given; the caller
// resets the transform.
void DessinerSonde(std::optional<QRgb> couleur = std::nullopt);

// ---- The whole canvas, layer by layer, without the cached views ----
// Passes until the gutter drawn equals RepereGouttiere (a change during a
// pass gives one more pass with the value then current); presents after each
// pass and lowers ActionEnCours at the end. The gutter slider of the guides
// dialog calls it, directly or as worker job 120.
void RedessinerTout();
// Its pass loop: runs passe until the gutter it ran for is the current one;
// the number of passes.
int32_t PassesGouttiere(const std::function<void()>& passe);
void RedessinerApercuImage(); // cut-out preview of picture editing
void RedessinerBezier();
void DessinerGrillePage();
void DessinerInfoPagination();
void DessinerEditionCellule(); // the caret and guides of the edited table cell
void ConstruireCacheEdition();

// ---- Text editing (tool mode 11) and table-cell editing (mode 12) ----
// All draw in document units under the view transform their caller set, in
// the object's own space mapped through its matrix, so they turn and scale
// with the frame.

// The quick redraws of editing: the editing backdrop (CacheFondEdition),
// then the edited object and its overlays, then presentation. Nothing while
// RedessinSuspendu is set. The Souris forms serve a middle-button pan, when
// the backdrop no longer matches the offsets: a blank (or, while page
// numbers are edited, grey) ground, the page frame and the edited object.
void RedessinerTexteEdite();
void RedessinerTexteEditeSouris();
void RedessinerTableauEdite();
void RedessinerTableauEditeSouris();
// The full-canvas crosshair through the pointer while selected text is
// dragged outside every text object.
void DessinerReticuleGlisser();
// The page's shadow lines and its frame (not in picture retouching).
void DessinerOmbreEtCadrePage();
// The band along the top edge of the edited text's frame, the indent handle
// on it (red under the pointer or while dragged, else blue) and, while it is
// dragged, the dashed guide at the indent.
void DessinerPoigneeCadre();
// The caret of the edited text (nothing during a selection with the button
// up, in the hidden blink phase or while a key is held); during a drag of
// selected text, the drop caret instead.
void DessinerEditionTexte();
// The dotted drop caret at the drop pair (DepotRunFin, DepotPosFin).
void DessinerCaretDepot();
// The lines those two draw, in document space; none when nothing is drawn.
std::optional<QLineF> LigneCaret();
std::optional<QLineF> LigneCaretDepot();
// The light-blue bands behind the selected characters of the edited text,
// one per row, and a dot on each selected empty row; the caller draws the
// characters afterwards.
void DessinerSelectionTexte();
// The same for the current cell of the edited table.
void DessinerSelectionCellule();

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

// Worker job 20 (or inline): the untouched picture with the last stroke laid
// over it at Attenuation percent, one more pass while the value moved;
// MettreEnCacheImageRacine bakes the untouched picture into VueEnCache (once
// per slider drag, while CacheFondValide is false).
void RedessinerAttenuation();
void MettreEnCacheImageRacine();

} // namespace mod_Tracer

#endif
