#include "canvas/CanvasGraphics.h"

#include "platform/gdip_path.h"
#include "platform/image_part.h"
#include "platform/pool_team.h"

#include <QPolygonF>
#include <QSemaphore>
#include <QThread>
#include <QThreadPool>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <exception>
#include <numeric>

namespace {

// The canvas a pool thread is drawing a composition for, while the thread
// that holds that canvas's lock waits for it.
thread_local const CanvasGraphics* compositionPour = nullptr;

// The rectangle that stands for an unbounded clip.
constexpr double kInfiniGauche = -4194304.0;
constexpr double kInfiniTaille = 8388608.0;

// The order in which the pool takes the bands of a fill (their rectangles,
// top to bottom): those the outline's points crowd first, so that the
// longest fills start at once and the short ones fill the gaps.
std::vector<int> OrdreDesBandes(const std::vector<QRect>& bandes, const QPainterPath& chemin,
                                const QTransform& transformation) {
    std::vector<int> points(bandes.size(), 0), ordre(bandes.size());
    for (int i = 0; i < chemin.elementCount(); ++i) {
        const double y = transformation.map(QPointF(chemin.elementAt(i))).y();
        const auto b =
            std::partition_point(bandes.begin(), bandes.end(), [y](const QRect& r) { return r.bottom() + 1 <= y; });
        if (b != bandes.end() && b->top() <= y) ++points[size_t(b - bandes.begin())];
    }
    std::iota(ordre.begin(), ordre.end(), 0);
    std::stable_sort(ordre.begin(), ordre.end(),
                     [&points](int a, int b) { return points[size_t(a)] > points[size_t(b)]; });
    return ordre;
}

// Runs `dessin` on the painter in the buffer's own pixels: the world
// transform is set aside meanwhile, and the painter's state comes back after.
template <typename Dessin>
void EnPixels(QPainter* peintre, Dessin dessin) {
    if (!peintre) return;
    peintre->save();
    peintre->resetTransform();
    dessin(*peintre);
    peintre->restore();
}

QPainterPath CheminRect(const QRectF& rect) {
    QPainterPath chemin;
    chemin.addRect(rect.normalized());
    return chemin;
}

// The clip path is a plain rectangle (four distinct corners joined by
// straight sides, then closed): the painter then clips much faster.
std::optional<QRectF> RectangleSeul(const QPainterPath& chemin) {
    if (chemin.elementCount() != 5) return std::nullopt;
    const QRectF rect = chemin.boundingRect();
    for (int i = 1; i < 5; ++i)
        if (!chemin.elementAt(i).isLineTo()) return std::nullopt;
    if (QPointF(chemin.elementAt(4)) != QPointF(chemin.elementAt(0))) return std::nullopt;
    for (int i = 0; i < 4; ++i) {
        const QPointF p = chemin.elementAt(i), suivant = chemin.elementAt((i + 1) % 4);
        if ((p.x() != rect.left() && p.x() != rect.right()) || (p.y() != rect.top() && p.y() != rect.bottom()))
            return std::nullopt;
        if (p == suivant || (p.x() != suivant.x() && p.y() != suivant.y())) return std::nullopt;
    }
    // Neighbours differ already; opposite corners must too, or the path goes
    // out to a corner and back and encloses nothing.
    if (QPointF(chemin.elementAt(0)) == QPointF(chemin.elementAt(2)) ||
        QPointF(chemin.elementAt(1)) == QPointF(chemin.elementAt(3)))
        return std::nullopt;
    return rect;
}

} // namespace

CanvasGraphics::~CanvasGraphics() { Liberer(); }

std::unique_lock<std::recursive_mutex> CanvasGraphics::Verrouiller() {
    if (compositionPour == this) return {}; // the waiting caller holds it for us
    std::unique_lock<std::recursive_mutex> verrou(verrou_);
    // Taken back here rather than where a pixel is first touched: a
    // composition's tiles on the pool would each want the lock it holds.
    if (enRepos_) Reprendre();
    return verrou;
}

void CanvasGraphics::Composer(const std::function<void()>& dessin) {
    auto verrou = Verrouiller();
    QThreadPool* pool = QThreadPool::globalInstance();
    if (compositionPour == this || !pool || pool->contains(QThread::currentThread())) {
        dessin();
        return;
    }
    // The pool thread keeps the semaphore alive until it has let go of it.
    const auto fini = std::make_shared<QSemaphore>();
    std::exception_ptr erreur;
    const bool lance = pool->tryStart([this, &dessin, &erreur, fini] {
        compositionPour = this;
        try {
            dessin();
        } catch (...) {
            erreur = std::current_exception();
        }
        compositionPour = nullptr;
        fini->release();
    });
    if (!lance) {
        dessin();
        return;
    }
    fini->acquire();
    if (erreur) std::rethrow_exception(erreur);
}

void CanvasGraphics::Liberer() {
    // The lock alone: a rest ends with the rest, its pixels need not come back.
    std::unique_lock<std::recursive_mutex> verrou;
    if (compositionPour != this) verrou = std::unique_lock<std::recursive_mutex>(verrou_);
    painter_.reset();
    tampon_ = QImage();
    repos_ = QImage();
    enRepos_ = false;
}

// Outside a locked stretch, the lock is taken just to end a rest.
void CanvasGraphics::SortirDuRepos() {
    if (enRepos_) Verrouiller();
}

const QImage& CanvasGraphics::Tampon() {
    SortirDuRepos();
    return tampon_;
}

uchar* CanvasGraphics::PixelsEnPlace() {
    SortirDuRepos();
    return tampon_.isDetached() ? tampon_.bits() : nullptr;
}

QPainter* CanvasGraphics::Painter() {
    SortirDuRepos();
    return painter_.get();
}

// ---- Rest ---------------------------------------------------------------------------

bool CanvasGraphics::Reposer(const QImage& presentee) {
    if (enRepos_) return true;
    if (!painter_ || !tampon_.isDetached() || presentee.size() != tampon_.size() ||
        presentee.format() != tampon_.format() || presentee.bytesPerLine() != tampon_.bytesPerLine() ||
        std::memcmp(presentee.constBits(), tampon_.constBits(), size_t(tampon_.sizeInBytes())) != 0)
        return false;
    const QPainter& p = *painter_;
    etatRepos_ = {p.renderHints(), p.compositionMode(), p.opacity(),     p.pen(),
                  p.brush(),       p.font(),            p.brushOrigin(), p.background(),
                  p.backgroundMode()};
    painter_.reset();
    repos_ = presentee;
    tampon_ = QImage();
    enRepos_ = true;
    return true;
}

void CanvasGraphics::Reprendre() {
    // Pixels of its own: the presented picture changes apart from here on.
    tampon_ = repos_.copy();
    repos_ = QImage();
    enRepos_ = false;
    Commencer();
    const EtatPeintre& e = etatRepos_;
    painter_->setRenderHints(painter_->renderHints(), false);
    painter_->setRenderHints(e.conseils, true);
    painter_->setCompositionMode(e.mode);
    painter_->setOpacity(e.opacite);
    painter_->setPen(e.stylo);
    painter_->setBrush(e.brosse);
    painter_->setFont(e.police);
    painter_->setBrushOrigin(e.origineBrosse);
    painter_->setBackground(e.fond);
    painter_->setBackgroundMode(e.modeFond);
}

void CanvasGraphics::Commencer() {
    painter_ = std::make_unique<QPainter>(&tampon_);
    painter_->setRenderHint(QPainter::Antialiasing);
    painter_->setRenderHint(QPainter::TextAntialiasing);
    painter_->setRenderHint(QPainter::SmoothPixmapTransform);
    AppliquerClip();
    AppliquerTransformation();
}

void CanvasGraphics::Redimensionner(QSize taille) {
    if (taille.isEmpty()) {
        Liberer();
        return;
    }
    auto verrou = Verrouiller();
    if (taille == tampon_.size() && painter_) return;
    painter_.reset();
    QImage nouveau(taille, QImage::Format_ARGB32_Premultiplied);
    nouveau.fill(0xFF000000);
    if (!tampon_.isNull()) {
        QPainter copie(&nouveau);
        copie.setCompositionMode(QPainter::CompositionMode_Source);
        copie.drawImage(0, 0, tampon_);
    }
    tampon_ = std::move(nouveau);
    Commencer();
}

// ---- World transform ----------------------------------------------------------------

void CanvasGraphics::AppliquerTransformation() {
    if (painter_) painter_->setWorldTransform(transformation_);
}

void CanvasGraphics::DefinirTransformation(const QTransform& matrice) {
    transformation_ = matrice;
    AppliquerTransformation();
}

void CanvasGraphics::ResetTransform() { DefinirTransformation(QTransform()); }

void CanvasGraphics::ScaleTransform(double sx, double sy, qb::MatrixOrder ordre) {
    qb::ScaleMatrix(transformation_, sx, sy, ordre);
    AppliquerTransformation();
}

void CanvasGraphics::TranslateTransform(double dx, double dy, qb::MatrixOrder ordre) {
    qb::TranslateMatrix(transformation_, dx, dy, ordre);
    AppliquerTransformation();
}

void CanvasGraphics::MultiplyTransform(const QTransform& matrice, qb::MatrixOrder ordre) {
    qb::MultiplyMatrix(transformation_, matrice, ordre);
    AppliquerTransformation();
}

// ---- Saved states -------------------------------------------------------------------

int32_t CanvasGraphics::Save() {
    const int32_t jeton = prochainJeton_++;
    etats_.push_back({jeton, transformation_, clip_, region_});
    return jeton;
}

void CanvasGraphics::Restore(int32_t jeton) {
    for (size_t i = etats_.size(); i-- > 0;) {
        if (etats_[i].jeton != jeton) continue;
        transformation_ = etats_[i].transformation;
        clip_ = etats_[i].clip;
        region_ = etats_[i].region;
        etats_.resize(i);
        AppliquerClip();
        AppliquerTransformation();
        return;
    }
}

// ---- Clip ------------------------------------------------------------------------------

void CanvasGraphics::AppliquerClip() {
    if (!painter_) return;
    if (!clip_) {
        painter_->setClipping(false);
        return;
    }
    painter_->resetTransform();
    if (region_) {
        // Replacing an earlier rectangle clip with a region of several
        // rectangles leaves the raster engine clipping to the wrong pixels
        // (none of the region, or its holes too, depending on what was drawn
        // in between); intersecting the region with its bounding rectangle
        // sets it whole.
        painter_->setClipRect(region_->boundingRect(), Qt::ReplaceClip);
        painter_->setClipRegion(*region_, Qt::IntersectClip);
    } else if (const auto rect = RectangleSeul(*clip_))
        painter_->setClipRect(*rect, Qt::ReplaceClip);
    else
        painter_->setClipPath(*clip_, Qt::ReplaceClip);
    painter_->setWorldTransform(transformation_);
}

void CanvasGraphics::SetClipPath(const QPainterPath& chemin, ModeClip mode) {
    CombinerClip(transformation_.map(chemin), mode);
}

void CanvasGraphics::CombinerClip(const QPainterPath& pixels, ModeClip mode) {
    region_.reset();
    if (mode == ModeClip::Remplacer) {
        clip_ = pixels;
    } else if (mode == ModeClip::Union) {
        if (clip_) clip_ = clip_->united(pixels); // an infinite clip stays infinite
    } else if (mode == ModeClip::Intersection) {
        clip_ = clip_ ? clip_->intersected(pixels) : pixels;
    } else {
        QPainterPath tout = CheminRect(QRectF(kInfiniGauche, kInfiniGauche, kInfiniTaille, kInfiniTaille));
        clip_ = (clip_ ? *clip_ : tout).subtracted(pixels);
    }
    AppliquerClip();
}

void CanvasGraphics::SetClipRect(const QRectF& rect, ModeClip mode) {
    // Kept upright by the transform, the rectangle covers whole pixels, as
    // the raster engine makes a rectangle clip alone. Combined with a path it
    // would cover its edge pixels in part, and each draw through it blends
    // them in part again: a brush step draws the cached view, then its
    // stroke layer, and left a seam at every edge of the step.
    if (transformation_.type() <= QTransform::TxScale) {
        const QRectF pixels = transformation_.mapRect(rect.normalized());
        CombinerClip(CheminRect(QRectF(QPointF(std::round(pixels.left()), std::round(pixels.top())),
                                       QPointF(std::round(pixels.right()), std::round(pixels.bottom())))),
                     mode);
        return;
    }
    SetClipPath(CheminRect(rect), mode);
}

void CanvasGraphics::SetClipRegion(const QRegion& pixels) {
    QPainterPath chemin;
    chemin.addRegion(pixels);
    clip_ = chemin;
    region_ = pixels;
    AppliquerClip();
}

void CanvasGraphics::SetClipPathEntier(const QPainterPath& chemin) {
    QRegion pixels;
    for (const QPolygonF& polygone : transformation_.map(chemin).toFillPolygons())
        pixels += QRegion(polygone.toPolygon(), Qt::WindingFill);
    SetClipRegion(pixels);
}

void CanvasGraphics::ResetClip() {
    clip_.reset();
    region_.reset();
    AppliquerClip();
}

QRectF CanvasGraphics::GetClipBounds() const {
    if (!clip_) return QRectF(kInfiniGauche, kInfiniGauche, kInfiniTaille, kInfiniTaille);
    bool inversible = false;
    const QTransform inverse = transformation_.inverted(&inversible);
    if (!inversible) return QRectF();
    return inverse.mapRect(clip_->boundingRect());
}

// ---- Drawing ----------------------------------------------------------------------------

QPen CanvasGraphics::StyloEffectif(const QPen& stylo, UniteStylo unite) {
    QPen effectif = stylo;
    effectif.setCosmetic(unite == UniteStylo::Pixel);
    return effectif;
}

void CanvasGraphics::Clear(const QColor& couleur) {
    EnPixels(Painter(), [&](QPainter& p) {
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.fillRect(tampon_.rect(), couleur);
    });
}

void CanvasGraphics::DrawImagePixels(const QImage& image, QPointF point) {
    if (!image.isNull()) EnPixels(Painter(), [&](QPainter& p) { p.drawImage(point, image); });
}

void CanvasGraphics::FillPixels(const QRect& pixels, const QColor& couleur) {
    if (!pixels.isEmpty()) EnPixels(Painter(), [&](QPainter& p) { p.fillRect(pixels, couleur); });
}

void CanvasGraphics::DrawImage(const QImage& image, const QRectF& cible) {
    QPainter* const peintre = Painter();
    if (peintre && !image.isNull()) peintre->drawImage(cible, image);
}

void CanvasGraphics::FillPath(const QBrush& brosse, const QPainterPath& chemin) {
    QPainter* const peintre = Painter();
    if (peintre && brosse.style() != Qt::NoBrush) peintre->fillPath(chemin, brosse);
}

void CanvasGraphics::FillPathEnBandes(const QBrush& brosse, const QPainterPath& chemin, int hauteurBande) {
    auto verrou = Verrouiller();
    QPainter* const peintre = Painter();
    if (!peintre || brosse.style() == Qt::NoBrush) return;
    const QRectF bornes = transformation_.mapRect(chemin.controlPointRect()).adjusted(-1, -1, 1, 1) &
                          QRectF(tampon_.rect());
    // A brush or painter of no opacity goes to the one painter, which under
    // source-over skips such a fill at once; bands would still wake their
    // threads and make their painters.
    const bool sansEffet = brosse.color().alpha() == 0 || peintre->opacity() == 0;
    if (brosse.style() != Qt::SolidPattern || sansEffet || (clip_ && !region_) || hauteurBande < 1 ||
        !tampon_.isDetached() || !bornes.isValid()) {
        FillPath(brosse, chemin);
        return;
    }
    QRect zone = bornes.toAlignedRect();
    if (region_) zone &= region_->boundingRect();
    // Made here, not on the pool: making a part writes to the buffer's
    // picture (its detach count).
    struct Bande {
        qb::PartieImage partie;
        QRegion clip;
    };
    std::vector<Bande> bandes;
    std::vector<QRect> rectangles;
    for (int haut = zone.top() - zone.top() % hauteurBande; haut <= zone.bottom(); haut += hauteurBande) {
        const QRect rangees = QRect(zone.left(), haut, zone.width(), hauteurBande) & zone;
        QRegion clip;
        QRect rect = rangees;
        if (region_) {
            clip = *region_ & rangees;
            rect = clip.boundingRect();
            if (clip.isEmpty()) continue;
            clip.translate(-rect.topLeft());
        }
        bandes.push_back({qb::Partie(tampon_, rect), clip});
        rectangles.push_back(rect);
    }
    const std::vector<int> ordre = OrdreDesBandes(rectangles, chemin, transformation_);
    const QPainter::RenderHints conseils = peintre->renderHints();
    const QPainter::CompositionMode mode = peintre->compositionMode();
    const double opacite = peintre->opacity();
    const bool clippe = region_.has_value();
    qb::SurLePool(int(bandes.size()), [&](int k) {
        Bande& b = bandes[size_t(ordre[size_t(k)])];
        QPainter p(&b.partie.image);
        p.setRenderHints(conseils);
        p.setCompositionMode(mode);
        p.setOpacity(opacite);
        if (clippe) p.setClipRegion(b.clip);
        p.setWorldTransform(transformation_ * b.partie.versPartie);
        // A path builds the form the engine fills inside data its copies
        // share, without a lock: each band fills its own.
        p.fillPath(qb::CopieDetachee(chemin), brosse);
    });
}

void CanvasGraphics::DrawPath(const QPen& stylo, UniteStylo unite, const QPainterPath& chemin) {
    QPainter* const peintre = Painter();
    if (!peintre || stylo.style() == Qt::NoPen) return;
    peintre->setPen(StyloEffectif(stylo, unite));
    peintre->setBrush(Qt::NoBrush);
    peintre->drawPath(chemin);
}

void CanvasGraphics::DrawLine(const QPen& stylo, UniteStylo unite, QPointF a, QPointF b) {
    QPainter* const peintre = Painter();
    if (!peintre || stylo.style() == Qt::NoPen) return;
    peintre->setPen(StyloEffectif(stylo, unite));
    peintre->drawLine(a, b);
}

void CanvasGraphics::DrawRectangle(const QPen& stylo, UniteStylo unite, const QRectF& rect) {
    QPainter* const peintre = Painter();
    if (!peintre || stylo.style() == Qt::NoPen) return;
    peintre->setPen(StyloEffectif(stylo, unite));
    peintre->setBrush(Qt::NoBrush);
    peintre->drawRect(rect);
}

void CanvasGraphics::FillRectangle(const QBrush& brosse, const QRectF& rect) {
    QPainter* const peintre = Painter();
    if (peintre && brosse.style() != Qt::NoBrush) peintre->fillRect(rect, brosse);
}

void CanvasGraphics::FillEllipse(const QBrush& brosse, const QRectF& rect) {
    QPainter* const peintre = Painter();
    if (!peintre || brosse.style() == Qt::NoBrush) return;
    peintre->setPen(Qt::NoPen);
    peintre->setBrush(brosse);
    peintre->drawEllipse(rect);
}

void CanvasGraphics::DrawPolygon(const QPen& stylo, UniteStylo unite, const QPointF* points, int32_t nombre) {
    QPainter* const peintre = Painter();
    if (!peintre || stylo.style() == Qt::NoPen || nombre < 2) return;
    peintre->setPen(StyloEffectif(stylo, unite));
    peintre->setBrush(Qt::NoBrush);
    peintre->drawPolygon(points, nombre);
}

void CanvasGraphics::FillPolygon(const QBrush& brosse, const QPointF* points, int32_t nombre, Qt::FillRule regle) {
    QPainter* const peintre = Painter();
    if (!peintre || brosse.style() == Qt::NoBrush || nombre < 3) return;
    peintre->setPen(Qt::NoPen);
    peintre->setBrush(brosse);
    peintre->drawPolygon(points, nombre, regle);
}

void CanvasGraphics::DrawString(const QString& texte, const QFont& police, const QBrush& brosse,
                                const QRectF& rect) {
    QPainter* const peintre = Painter();
    if (!peintre || texte.isEmpty()) return;
    peintre->setFont(police);
    peintre->setPen(QPen(brosse, 1));
    peintre->drawText(rect, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, texte);
}

void AppliquerStyleTrait(QPen& stylo, int32_t style) {
    switch (style) {
    case 1: stylo.setDashPattern({3, 1}); break;
    case 2: stylo.setDashPattern({1, 1}); break;
    case 3: stylo.setDashPattern({3, 1, 1, 1}); break;
    case 4: stylo.setDashPattern({3, 1, 1, 1, 1, 1}); break;
    default: stylo.setStyle(Qt::SolidLine); break;
    }
}
