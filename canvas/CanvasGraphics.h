// The canvas back buffer and the drawing state kept on it between routines.
//
// The drawing routines of the canvas rely on state that outlives each call:
// the world transform (to which steps are appended or prepended), saved and
// restored states, a clip that one routine sets and later ones draw under,
// and two kinds of pens: pixel pens keep their width on screen whatever the
// transform, world pens are scaled with the drawing. QPainter alone keeps a
// stack but no union of clips and no pixel-width pen unit, so this object
// keeps the state itself and hands it to one painter that stays open on the
// buffer.
//
// The buffer follows the size of the canvas widget. Every composition takes
// the lock (Verrou) for its whole length, so that a job on the worker thread
// and the user-interface thread never draw into the buffer at the same time.
#ifndef CANVAS_CANVASGRAPHICS_H
#define CANVAS_CANVASGRAPHICS_H

#include "platform/gdip_matrix.h"

#include <QBrush>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QRectF>
#include <QRegion>
#include <QSize>
#include <QTransform>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

// Unit of a pen's width: device pixels, or document units under the world transform.
enum class UniteStylo { Pixel, Monde };

// How a new clip combines with the one in force.
enum class ModeClip { Remplacer, Intersection, Union, Exclusion };

class CanvasGraphics {
public:
    CanvasGraphics() = default;
    ~CanvasGraphics();
    CanvasGraphics(const CanvasGraphics&) = delete;
    CanvasGraphics& operator=(const CanvasGraphics&) = delete;

    // ---- Buffer ----
    // Makes the buffer that size (opaque black at first; the pixels that both
    // sizes share are kept). An empty size frees it. State is kept.
    void Redimensionner(QSize taille);
    void Liberer();
    bool EstPret() const { return painter_ != nullptr || enRepos_; }
    QSize Taille() const { return enRepos_ ? repos_.size() : tampon_.size(); }
    const QImage& Tampon();
    // The buffer's pixels to write in place beside the painter, which draws
    // straight into them; none while another picture shares them (writing
    // would then part the buffer from the painter).
    uchar* PixelsEnPlace();
    QPainter* Painter();

    // ---- Rest ----
    // While the canvas rests, the presented picture holds the buffer's
    // pixels: the buffer lets its own go, and takes them back from that
    // picture, with the painter's state, the first time it is drawn in or
    // read again. Reposer does so only when `presentee` has exactly the
    // buffer's pixels; the caller holds the lock. Returns whether it rests.
    bool Reposer(const QImage& presentee);
    bool EnRepos() const { return enRepos_; }
    // Held by every composition and by the presentation while it reads the buffer.
    std::recursive_mutex& Verrou() { return verrou_; }
    // Takes the lock, and ends a rest; on the thread that draws a composition
    // for the thread holding it (Composer), returns an empty lock instead of
    // waiting for it.
    std::unique_lock<std::recursive_mutex> Verrouiller();
    // Runs a composition synchronously under the lock. The drawing itself runs
    // on a thread of Qt's global pool while the caller waits: Qt's raster
    // engine hands large batches of translucent and gradient spans to that pool
    // unless the painting thread belongs to it, and for a page of many small
    // shapes the hand-offs cost more than the fills. When no pool thread is
    // free, or the caller is a pool thread already, it draws in the caller.
    void Composer(const std::function<void()>& dessin);

    // ---- World transform (document to canvas pixels) ----
    const QTransform& Transformation() const { return transformation_; }
    void DefinirTransformation(const QTransform& matrice);
    void ResetTransform();
    void ScaleTransform(double sx, double sy, qb::MatrixOrder ordre);
    void TranslateTransform(double dx, double dy, qb::MatrixOrder ordre);
    void MultiplyTransform(const QTransform& matrice, qb::MatrixOrder ordre);

    // ---- Saved states (transform and clip) ----
    // Save returns a token; Restore(token) brings back that state and drops it
    // and every state saved after it.
    int32_t Save();
    void Restore(int32_t jeton);

    // ---- Clip ----
    // Paths and rectangles are given under the current world transform and
    // kept in canvas pixels, so later transform changes do not move the clip.
    void SetClipPath(const QPainterPath& chemin, ModeClip mode);
    void SetClipRect(const QRectF& rect, ModeClip mode);
    // Replaces the clip with these whole pixels, whatever the transform: the
    // painter clips to their rectangles at once, where a clip path of many
    // rectangles is rasterised first.
    void SetClipRegion(const QRegion& pixels);
    // Replaces the clip with the whole pixels the path covers under the
    // current world transform: each draw through it sets those pixels
    // entirely, so a step drawing a view and then a picture over it leaves no
    // blend of the view at the path's edge, as a soft path clip would.
    void SetClipPathEntier(const QPainterPath& chemin);
    void ResetClip();
    bool ClipInfini() const { return !clip_.has_value(); }
    // The clip in canvas pixels (none = the whole buffer).
    const std::optional<QPainterPath>& ClipPixels() const { return clip_; }
    // Bounds of the clip under the current world transform; for no clip,
    // the very large rectangle that stands for "infinite".
    QRectF GetClipBounds() const;

    // ---- Drawing ----
    // Fills the whole buffer with the colour, inside the clip, whatever the transform.
    void Clear(const QColor& couleur);
    // Draws a picture at a point in canvas pixels, inside the clip, whatever the transform.
    void DrawImagePixels(const QImage& image, QPointF point);
    // Fills a rectangle of canvas pixels with an opaque colour, inside the
    // clip, whatever the transform: what drawing a picture of that one colour
    // there gives, without reading the picture.
    void FillPixels(const QRect& pixels, const QColor& couleur);
    void DrawImage(const QImage& image, const QRectF& cible);
    void FillPath(const QBrush& brosse, const QPainterPath& chemin);
    // Leaves the pixels FillPath leaves, the path's rows cut into bands of
    // `hauteurBande` rows that threads of Qt's pool fill at once, each with a
    // painter of its own on a picture that is its band (the same hints,
    // composition mode, opacity, transform and clip). Qt's raster engine
    // works a fill out over its whole paint device, so a long outline costs
    // a painter on the whole buffer the same under any clip. The bands that
    // hold most of the outline's points are handed out first. A solid brush
    // under no clip or a clip of whole pixels (SetClipRegion) is filled so;
    // anything else, and a buffer another picture shares, as FillPath does.
    // Takes the lock for its length; the band painters do not take it.
    void FillPathEnBandes(const QBrush& brosse, const QPainterPath& chemin, int hauteurBande);
    void DrawPath(const QPen& stylo, UniteStylo unite, const QPainterPath& chemin);
    void DrawLine(const QPen& stylo, UniteStylo unite, QPointF a, QPointF b);
    void DrawRectangle(const QPen& stylo, UniteStylo unite, const QRectF& rect);
    void FillRectangle(const QBrush& brosse, const QRectF& rect);
    void FillEllipse(const QBrush& brosse, const QRectF& rect);
    void DrawPolygon(const QPen& stylo, UniteStylo unite, const QPointF* points, int32_t nombre);
    void FillPolygon(const QBrush& brosse, const QPointF* points, int32_t nombre, Qt::FillRule regle);
    // Text from the top left of the layout rectangle, wrapped inside it.
    void DrawString(const QString& texte, const QFont& police, const QBrush& brosse, const QRectF& rect);

    // The pen that draws: a pixel pen keeps its width in canvas pixels.
    static QPen StyloEffectif(const QPen& stylo, UniteStylo unite);

private:
    struct Etat {
        int32_t jeton = 0;
        QTransform transformation;
        std::optional<QPainterPath> clip;
        std::optional<QRegion> region;
    };
    // What a caller may have set on the painter itself, kept over a rest.
    struct EtatPeintre {
        QPainter::RenderHints conseils;
        QPainter::CompositionMode mode = QPainter::CompositionMode_SourceOver;
        double opacite = 1;
        QPen stylo;
        QBrush brosse;
        QFont police;
        QPointF origineBrosse;
        QBrush fond;
        Qt::BGMode modeFond = Qt::TransparentMode;
    };
    void AppliquerTransformation();
    void AppliquerClip();
    // Combines a clip given in canvas pixels with the clip in force.
    void CombinerClip(const QPainterPath& pixels, ModeClip mode);
    void Commencer();
    // Takes the buffer and the painter back after a rest, under the lock.
    void Reprendre();
    void SortirDuRepos();

    QImage tampon_;
    std::unique_ptr<QPainter> painter_;
    // During a rest: the presented picture (shared) and the painter's state.
    QImage repos_;
    EtatPeintre etatRepos_;
    std::atomic<bool> enRepos_{false};
    QTransform transformation_;
    std::optional<QPainterPath> clip_;
    // Set while the clip is exactly the pixels of SetClipRegion.
    std::optional<QRegion> region_;
    std::vector<Etat> etats_;
    int32_t prochainJeton_ = 1;
    std::recursive_mutex verrou_;
};

// Dash pattern of a border style: 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot,
// anything else solid. Lengths are in pen widths, as the drawing code expects.
void AppliquerStyleTrait(QPen& stylo, int32_t style);

#endif
