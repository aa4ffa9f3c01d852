// The canvas's backdrop caches: pictures of what stays still while the user
// works on one part of the page, so that a frame copies them instead of
// drawing every object again.
//
// Drags. While objects are dragged (selection and path tools), what lies
// under the dragged objects and what lies over them does not change. The
// first frame of a drag renders both layers once: the lower one opaque, with
// the backdrop, the page and the objects below; the upper one on a
// transparent ground, with the objects above. Each later frame copies the
// lower layer inside the drag's clip, draws the objects that move, lays the
// upper layer over them and then draws the tool overlays. The layers belong
// to one drag at one view: any other redraw, a new drag, a zoom, a scroll or
// a change of the canvas size drops them, and a change of an object they
// show has them rendered again.
//
// Text and table editing. mod_Tracer::ConstruireCacheEdition renders the
// backdrop, the page, the every-page objects, every visible object but the
// edited text or table and the layout guides into
// mod_Declaration::CacheFondEdition, which the quick redraws of editing copy.
#ifndef CANVAS_BACKDROP_CACHE_H
#define CANVAS_BACKDROP_CACHE_H

#include <QImage>
#include <QPainterPath>
#include <QRect>
#include <QRegion>
#include <cstdint>
#include <vector>

class CanvasGraphics;
class QPainter;

namespace backdrop_cache {

// ---- Drags ----

// The ranks (Rang) of the objects a drag frame draws live: from the lowest
// to the highest rank of the objects that move. Empty when no drag is under
// way that the layers can serve. Inside it, the middle ranks (empty but in
// envelope drags) hold only objects that stay still: the most numerous run
// of them between two moving objects, kept in a middle layer.
struct Tranche {
    int32_t premier = 1;
    int32_t dernier = 0;
    int32_t milieuPremier = 1;
    int32_t milieuDernier = 0;
    bool Vide() const { return premier > dernier; }
    bool MilieuVide() const { return milieuPremier > milieuDernier; }
};
Tranche TrancheGlissee();
// The drag under way is one of a guide of envelope editing (tool mode 16):
// it moves the guides and deforms every participant while the button is held.
bool GlissementEnveloppe();

// The layers hold this drag's picture at the current view, with every object
// outside the tranche as it is now.
bool AJour(const Tranche& tranche);
// The pictures the first frame of a drag renders the layers into, and a
// spare one for what the buffer held before. Their storage is kept from one
// drag to the next: a fresh picture of the buffer's size costs every page of
// it again on first write.
QImage& Dessous();
QImage& Dessus();
QImage& Milieu();
QImage& Reserve();
// Copies the picture into the one given, in its storage when it fits.
void CopierDans(QImage& cible, const QImage& source);
// The layers now hold this drag's picture (the upper one only when
// avecDessus: nothing lies above otherwise; the middle one when the tranche
// has middle ranks).
void Garder(const Tranche& tranche, bool avecDessus);
// Copies the lower layer into the back buffer inside its clip, and lays the
// middle or the upper one over what is there; all at (0, 0) in canvas pixels
// whatever the world transform, which they leave as they find it. Given a
// region of canvas pixels (`zone`), they draw the layer there whatever the
// clip, in calls a band composition plays in tiles.
void CopierDessous(CanvasGraphics& g, const QRegion* zone = nullptr);
void PoserMilieu(CanvasGraphics& g, const QRegion* zone = nullptr);
void PoserDessus(CanvasGraphics& g, const QRegion* zone = nullptr);
// Envelope drags. The canvas pixels this frame must draw again: around each
// object drawn live whose drawing changed since the last frame, where it was
// and where it is; the handles' rectangles of the last frame and of this one
// (`poignees`); the rulers' strips. The whole canvas on the first frame over
// these layers, or when a changed object's drawing has no bounds known here
// (texts, tables, line markers, the vector brush's preview). Keeps this
// frame's state for the next.
QRegion ZoneEnveloppe(const Tranche& tranche, const std::vector<QRect>& poignees);
// The drawing of object k, one drawn live in the last ZoneEnveloppe, can
// reach the zone (always when its bounds are not known).
bool Touche(int32_t k, const QRegion& zone);
// The canvas pixels outside `zone` that the objects drawn live in the last
// ZoneEnveloppe can paint when those reaching it are drawn whole, unclipped:
// all of the canvas outside it when one of them has no bounds known here.
QRegion Debord(const QRegion& zone);
// The pixels of a picture (whole bytes a pixel) inside a region, kept to be
// put back on it.
class PixelsGardes {
public:
    PixelsGardes(const QImage& image, const QRegion& region);
    // Onto a picture of the same size and format, not shared with another
    // (a picture a painter works on is not).
    void Remettre(QImage& image) const;

private:
    QRegion region_;
    int octetsPixel_ = 4;
    std::vector<uchar> octets_;
};
// Copies a picture of the buffer's size over the whole buffer, whatever the
// clip and the world transform (which it leaves as they are).
void Remettre(CanvasGraphics& g, const QImage& image);
// Draws `zone` of a picture of the canvas's size at the same place of the
// painter's device, in bands of rows: the painter hands a large picture to
// its thread pool and waits for it, which costs a frame more than the copy
// itself on a busy machine; each band blends exactly as the whole picture
// would, pixel by pixel at the same place.
void DessinerZoneParBandes(QPainter& p, const QImage& image, const QRect& zone);
// Drops the layers (their storage stays for the next drag).
void Oublier();
// The layers are held (for tests).
bool Present();

// ---- Text and table editing ----

// The current object is part of the editing backdrop: it is left out only
// when it is a text object or a table.
bool InclureObjetCourant();
// The page's objects in rank order into the editing backdrop, under the view
// transform the caller set: shadows, borders and fills, text frames with
// their text, tables' text. inclureCourant false leaves the current object out.
void DessinerObjetsCache(CanvasGraphics& g, bool inclureCourant);
// The text of text object `index` into g, under the object's matrix put in
// front of g's transform; g's transform is left as it was. Any other kind of
// object paints nothing. No selection highlight is painted here.
void DessinerObjetTexte(int32_t index, CanvasGraphics& g);
// The laid-out entries of text object `index`, under the object's transform
// that the caller applied: each in its run's font, with the object's fill
// brush across all entries when it has one (else the run's brush),
// translucent black where the outline leaves no room, spaces of justified
// text not painted.
void DessinerTexte(int32_t index, CanvasGraphics& g);

} // namespace backdrop_cache

#endif
