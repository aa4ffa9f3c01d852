#include "canvas/CanvasGraphics.h"

#include "platform/gdip_path.h"
#include "platform/image_part.h"
#include "platform/pool_team.h"

#include <QSemaphore>
#include <QThread>
#include <QThreadPool>
#include <exception>

namespace {

// The canvas a pool thread is drawing a composition for, while the thread
// that holds that canvas's lock waits for it.
thread_local const CanvasGraphics* compositionPour = nullptr;

// The rectangle that stands for an unbounded clip.
constexpr double kInfiniGauche = -4194304.0;
constexpr double kInfiniTaille = 8388608.0;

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
    return std::unique_lock<std::recursive_mutex>(verrou_);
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
    auto verrou = Verrouiller();
    painter_.reset();
    tampon_ = QImage();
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
    auto verrou = Verrouiller();
    if (taille.isEmpty()) {
        Liberer();
        return;
    }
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
    region_.reset();
    const QPainterPath pixels = transformation_.map(chemin);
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

void CanvasGraphics::SetClipRect(const QRectF& rect, ModeClip mode) { SetClipPath(CheminRect(rect), mode); }

void CanvasGraphics::SetClipRegion(const QRegion& pixels) {
    QPainterPath chemin;
    chemin.addRegion(pixels);
    clip_ = chemin;
    region_ = pixels;
    AppliquerClip();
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
    if (!painter_) return;
    painter_->save();
    painter_->resetTransform();
    painter_->setCompositionMode(QPainter::CompositionMode_Source);
    painter_->fillRect(tampon_.rect(), couleur);
    painter_->restore();
}

void CanvasGraphics::DrawImagePixels(const QImage& image, QPointF point) {
    if (!painter_ || image.isNull()) return;
    painter_->save();
    painter_->resetTransform();
    painter_->drawImage(point, image);
    painter_->restore();
}

void CanvasGraphics::FillPixels(const QRect& pixels, const QColor& couleur) {
    if (!painter_ || pixels.isEmpty()) return;
    painter_->save();
    painter_->resetTransform();
    painter_->fillRect(pixels, couleur);
    painter_->restore();
}

void CanvasGraphics::DrawImage(const QImage& image, const QRectF& cible) {
    if (painter_ && !image.isNull()) painter_->drawImage(cible, image);
}

void CanvasGraphics::FillPath(const QBrush& brosse, const QPainterPath& chemin) {
    if (painter_ && brosse.style() != Qt::NoBrush) painter_->fillPath(chemin, brosse);
}

void CanvasGraphics::FillPathEnBandes(const QBrush& brosse, const QPainterPath& chemin, int hauteurBande) {
    auto verrou = Verrouiller();
    if (!painter_ || brosse.style() == Qt::NoBrush) return;
    const QRectF bornes = transformation_.mapRect(chemin.controlPointRect()).adjusted(-1, -1, 1, 1) &
                          QRectF(tampon_.rect());
    // A brush or painter of no opacity goes to the one painter, which under
    // source-over skips such a fill at once; bands would still wake their
    // threads and make their painters.
    const bool sansEffet = brosse.color().alpha() == 0 || painter_->opacity() == 0;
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
    }
    const QPainter::RenderHints conseils = painter_->renderHints();
    const QPainter::CompositionMode mode = painter_->compositionMode();
    const double opacite = painter_->opacity();
    const bool clippe = region_.has_value();
    qb::SurLePool(int(bandes.size()), [&](int k) {
        Bande& b = bandes[size_t(k)];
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
    if (!painter_ || stylo.style() == Qt::NoPen) return;
    painter_->setPen(StyloEffectif(stylo, unite));
    painter_->setBrush(Qt::NoBrush);
    painter_->drawPath(chemin);
}

void CanvasGraphics::DrawLine(const QPen& stylo, UniteStylo unite, QPointF a, QPointF b) {
    if (!painter_ || stylo.style() == Qt::NoPen) return;
    painter_->setPen(StyloEffectif(stylo, unite));
    painter_->drawLine(a, b);
}

void CanvasGraphics::DrawRectangle(const QPen& stylo, UniteStylo unite, const QRectF& rect) {
    if (!painter_ || stylo.style() == Qt::NoPen) return;
    painter_->setPen(StyloEffectif(stylo, unite));
    painter_->setBrush(Qt::NoBrush);
    painter_->drawRect(rect);
}

void CanvasGraphics::FillRectangle(const QBrush& brosse, const QRectF& rect) {
    if (painter_ && brosse.style() != Qt::NoBrush) painter_->fillRect(rect, brosse);
}

void CanvasGraphics::FillEllipse(const QBrush& brosse, const QRectF& rect) {
    if (!painter_ || brosse.style() == Qt::NoBrush) return;
    painter_->setPen(Qt::NoPen);
    painter_->setBrush(brosse);
    painter_->drawEllipse(rect);
}

void CanvasGraphics::DrawPolygon(const QPen& stylo, UniteStylo unite, const QPointF* points, int32_t nombre) {
    if (!painter_ || stylo.style() == Qt::NoPen || nombre < 2) return;
    painter_->setPen(StyloEffectif(stylo, unite));
    painter_->setBrush(Qt::NoBrush);
    painter_->drawPolygon(points, nombre);
}

void CanvasGraphics::FillPolygon(const QBrush& brosse, const QPointF* points, int32_t nombre, Qt::FillRule regle) {
    if (!painter_ || brosse.style() == Qt::NoBrush || nombre < 3) return;
    painter_->setPen(Qt::NoPen);
    painter_->setBrush(brosse);
    painter_->drawPolygon(points, nombre, regle);
}

void CanvasGraphics::DrawString(const QString& texte, const QFont& police, const QBrush& brosse,
                                const QRectF& rect) {
    if (!painter_ || texte.isEmpty()) return;
    painter_->setFont(police);
    painter_->setPen(QPen(brosse, 1));
    painter_->drawText(rect, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, texte);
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
