// The mask brush of the mask filter: strokes painted into the working mask,
// the working picture mixed again through it where the stroke went.
#include "filters/mask/mod_Mask.h"

#include "brushes/brush_step_frame.h"
#include "brushes/mod_Pinceau.h"
#include "brushes/state_brushes.h"
#include "canvas/CanvasGraphics.h"
#include "canvas/input/state_input.h"
#include "canvas/mod_Tracer.h"
#include "canvas/state_canvas.h"
#include "core/state_resources.h"
#include "document/page_objects.h"
#include "document/state_clipboard.h"
#include "document/state_editing.h"
#include "document/state_retouche.h"
#include "document/state_transformation.h"
#include "filters/mask/mask_stamp.h"
#include "filters/mask/state_mask.h"
#include "filters/state_filters.h"
#include "platform/gdip_region.h"
#include "platform/vb_numbers.h"
#include "tarnwick/tarnwick.h"
#include "ui/state_dialogs.h"

#include <QPainter>
#include <QPainterPathStroker>

#include <algorithm>
#include <cmath>
#include <random>

namespace mod_Mask {

namespace D = mod_Declaration;

namespace {

double Diametre() { return D::TaillePinceau; }

// Canvas to object units: offset and zoom are undone first, then the object's matrix through its
// inverse. Without an inverse the document point is returned as it is, and a zero zoom counts as
// 1.
QPointF VersObjet(double x, double y) {
    const double zoom = D::Zoom != 0 ? D::Zoom : 1;
    const QPointF document((x - D::DecalageX) / zoom, (y - D::DecalageY) / zoom);
    return D::MatriceInverse ? D::MatriceInverse->map(document) : document;
}

// The generator is seeded once and kept, so successive stamps continue one random sequence.
double Hasard() {
    static std::mt19937 generateur{std::random_device{}()};
    return std::uniform_real_distribution<double>(0.0, 1.0)(generateur);
}

// The size of one stamp with the size dynamics.
double TailleTampon(double d, bool pleine) {
    // Mask view asks for full-size stamps, which bypasses the dynamics.
    if (pleine || !vb::IsTrue(D::TailleActive)) return d;
    const double f = vb::IsTrue(D::TaillePression) ? D::PressionStylet : 1.0;
    const double v = D::NiveauTaille;
    // With level 40 and full pressure the size falls between 0.6 d and d. Lower pressure narrows
    // that spread towards d.
    if (vb::IsTrue(D::TailleAleatoire)) return d * (1 - f * v / 100 + Hasard() * v * f / 100);
    // The level is the size left at zero pressure: level 40 at pressure 0.5 gives 0.5 × 0.6 + 0.4,
    // so 0.7 d. Without pressure control f is 1 and the size is d.
    return d * (f * (1 - v / 100) + v / 100);
}

// The current position becomes the start of the next segment, so successive steps join without a
// gap.
void FinirPas() {
    D::SourisPrecedenteX = D::SourisPixelX = vb::CLng(D::SourisX);
    D::SourisPrecedenteY = D::SourisPixelY = vb::CLng(D::SourisY);
    D::TraitCommence = vb::True;
}

// The mask's painter adds nothing of its own (no clip, no opacity, no other
// composition, no smoothing), and writing the mask's pixels directly reaches
// the buffer it paints on.
bool TamponsDirects(const QPainter& peintre) {
    // The detached test matters because a QImage sharing its pixels copies them on the first
    // direct write, and the painter would go on with the old buffer.
    return D::TexturePointe.style() == Qt::TexturePattern && D::curImageBlanche.format() == QImage::Format_ARGB32 &&
           D::curImageBlanche.isDetached() && !peintre.hasClipping() && peintre.opacity() == 1 &&
           peintre.compositionMode() == QPainter::CompositionMode_SourceOver &&
           !peintre.testRenderHint(QPainter::Antialiasing) && !peintre.testRenderHint(QPainter::SmoothPixmapTransform);
}

// Stamps the tip into the working mask.
void Tamponner(const PlanTrait& plan) {
    // Without an open painter on the mask, or without a tip, there is nothing to stamp.
    QPainter* peintre = D::curImageBlancheGraphics.get();
    if (!peintre || D::TexturePointe.style() == Qt::NoBrush) return;
    const double d = Diametre();
    const double ex = D::EchelleImageX, ey = D::EchelleImageY;
    // Direct path: the stamps are scaled to mask pixels by hand, since no painter transform is
    // involved. The tip's scale joins the stamp's share of the diameter with the picture scale.
    if (TamponsDirects(*peintre)) {
        const QImage pointe = D::TexturePointe.textureImage();
        for (const QRectF& t : plan.tampons)
            mask_stamp::Tamponner(D::curImageBlanche, pointe,
                                  QRectF(t.x() * ex, t.y() * ey, t.width() * ex, t.height() * ey),
                                  t.width() / d * ex, t.width() / d * ey);
        return;
    }
    // The painter carries the picture scale here, so the rectangles stay in the plan's units.
    peintre->setTransform(QTransform::fromScale(ex, ey));
    for (const QRectF& t : plan.tampons) {
        QBrush pointe = D::TexturePointe;
        // The tip is shrunk first and then moved to the stamp's corner; the other order would
        // shrink the offset too. With diameter 20 and a stamp 10 wide at x 5, the tip's right edge
        // goes from 20 to 10 to 15, the stamp's own right edge.
        pointe.setTransform(QTransform::fromScale(t.width() / d, t.width() / d) *
                            QTransform::fromTranslate(t.x(), t.y()));
        peintre->fillRect(t, pointe);
    }
    peintre->resetTransform();
}

// The picture rectangle of the plan in the object's own units.
QRectF RectangleObjet(const PlanTrait& plan) {
    // Undoes the mapping of PlanifierTrait: pixels are divided by the picture scale and the
    // picture's position is added back.
    const double ex = D::EchelleImageX, ey = D::EchelleImageY;
    return QRectF(plan.gauche / ex + D::ImagePositionX, plan.haut / ey + D::ImagePositionY,
                  (plan.droite - plan.gauche) / ex, (plan.bas - plan.haut) / ey);
}

// The forward counterpart of VersObjet. The object's matrix is prepended, so it applies before
// zoom and offset.
void TransformationObjet(CanvasGraphics& g, const ObjetDessin& objet) {
    g.ResetTransform();
    g.ScaleTransform(D::Zoom, D::Zoom, qb::MatrixOrder::Append);
    g.TranslateTransform(D::DecalageX, D::DecalageY, qb::MatrixOrder::Append);
    if (objet.Matrice) g.MultiplyTransform(*objet.Matrice, qb::MatrixOrder::Prepend);
}

// The pixel selection's outline, under the picture's transform, when raster
// work is limited to the selection and strokes are not replayed.
void DessinerContourSelection(CanvasGraphics& g) {
    if (brush_step_frame::SelectionLimite() && D::CheminSelection)
        g.DrawPath(D::PenDetourage, UniteStylo::Pixel, D::CheminSelection->toQPainterPath());
}

// The working picture mixed again through the working mask inside the
// plan's rectangle only: both pictures are read and written in place.
bool MelangerRectangle(const PlanTrait& plan) {
    // Returns false, without mixing, when a picture or buffer does not match the picture size.
    // Each buffer needs four bytes per pixel: 100 by 50 asks for 20000. The factors are widened
    // before multiplying, so large pictures do not overflow.
    const int32_t w = D::ImageLargeur, h = D::ImageHauteur;
    const size_t octets = size_t(w) * 4 * size_t(h);
    if (D::curImage.size() != QSize(w, h) || D::curImageBlanche.size() != QSize(w, h) ||
        D::DataCopie.size() < octets || D::DataRoot.size() < octets)
        return false;
    // The working picture may be converted on the spot, but a mask in another format refuses the
    // mix.
    if (D::curImage.format() != QImage::Format_ARGB32) D::curImage.convertTo(QImage::Format_ARGB32);
    if (D::curImageBlanche.format() != QImage::Format_ARGB32) return false;
    RE_MaskFiltrePinceau(D::curImage.bits(), D::DataCopie.data(), D::DataRoot.data(), D::curImageBlanche.constBits(),
                         w, h, D::NiveauFiltreMasque.load(), plan.gauche, plan.droite, plan.haut, plan.bas);
    return true;
}

// The canvas pixels a rectangle of the current transform covers: only they
// are presented again.
QRect ZoneEcran(const CanvasGraphics& g, const QRectF& rect) {
    return g.Transformation().mapRect(rect).toAlignedRect().adjusted(-1, -1, 1, 1);
}

// The region the tip's disc sweeps from p0 to p1 included, from the
// picture's top left: the segment stroked as wide as the tip, round ends.
QPainterPath RegionBrossee(QPointF p0, QPointF p1) {
    const double d = Diametre();
    const QPointF origine(D::ImagePositionX, D::ImagePositionY);
    QPainterPath region;
    // A press without movement has no segment to stroke, so the disc is added directly.
    if (p0 == p1) {
        region.addEllipse(p0 - origine, d / 2, d / 2);
        return region;
    }
    QPainterPath segment(p0 - origine);
    segment.lineTo(p1 - origine);
    QPainterPathStroker trait;
    trait.setWidth(d);
    trait.setCapStyle(Qt::RoundCap);
    return trait.createStroke(segment);
}

// The backdrop and the new mix inside the brushed region, clipped to the object.
void RedessinerRegion(const ObjetDessin& objet, const QPainterPath& brosse, const PlanTrait& plan, bool melange) {
    // Declared outside the block because the zone is presented once the canvas lock is released.
    QRect ecran;
    {
        auto verrou = mod_Tracer::VerrouCanvas();
        CanvasGraphics& g = D::GraphicsCanvas;
        if (!g.EstPret()) return;
        TransformationObjet(g, objet);
        // The brushed region is measured from the picture's top left; adding the position puts it
        // back in object units. The object's region goes through the inverse matrix so both shapes
        // can be intersected in the same units.
        QPainterPath zone = brosse.translated(D::ImagePositionX, D::ImagePositionY);
        if (objet.Region && D::MatriceInverse)
            zone = zone.intersected(D::MatriceInverse->map(objet.Region->toQPainterPath()));
        // Zone and clip are both taken while the object's transform is set; the reset below would
        // change their meaning.
        ecran = ZoneEcran(g, zone.boundingRect());
        g.SetClipPathEntier(zone);
        const int32_t jeton = g.Save();
        // The cached view is already in canvas pixels, so it is drawn untransformed at the origin.
        // Restoring brings the object's transform back for the mix.
        g.ResetTransform();
        if (!D::VueEnCache.isNull()) g.DrawImagePixels(D::VueEnCache, QPointF(0, 0));
        g.Restore(jeton);
        if (melange)
            g.DrawImage(D::curImage.copy(plan.gauche, plan.haut, plan.droite - plan.gauche, plan.bas - plan.haut),
                        RectangleObjet(plan));
        DessinerContourSelection(g);
        // The canvas is shared, so it is left without this step's transform and clip.
        g.ResetTransform();
        g.ResetClip();
    }
    mod_Tracer::AfficherZoneTampon(ecran);
}

} // namespace

// Lays out the stamps of one segment and the pixel rectangle they touch, without painting. A
// diameter of zero or less returns the default plan, which also avoids the divisions by d.
PlanTrait PlanifierTrait(QPointF p0, QPointF p1, bool pleine) {
    PlanTrait plan;
    const double d = Diametre();
    if (d <= 0) return plan;
    const double h = d * 0.5;
    // The radius plus a tenth, in picture pixels. The horizontal scale serves both directions.
    const double marge = float(h * D::EchelleImageX * 1.1);
    const double dx = p1.x() - p0.x(), dy = p1.y() - p0.y();
    // Ten stamps per diameter along the longer direction: a move of 100 by 30 with diameter 20
    // gives 50 stamps, each 2 by 0.6 further on.
    int32_t n = vb::CLng(std::max(std::abs(dx), std::abs(dy)) * 10 / d);
    // A press without movement still leaves one stamp.
    if (n == 0) n = 1;
    plan.pas = QPointF(dx / n, dy / n);
    // The top left of the full-size tip at p0, from the picture's corner and rounded to whole
    // units.
    const double ox = vb::CLng(p0.x() - D::ImagePositionX - h), oy = vb::CLng(p0.y() - D::ImagePositionY - h);
    for (int32_t k = 1; k <= n; ++k) {
        const double s = TailleTampon(d, pleine);
        // Stamps run from p0 to one step short of p1, where the next segment starts. Half the
        // missing size is added, so a reduced stamp stays centred.
        const double x = plan.pas.x() * (k - 1) + ox + (d - s) / 2, y = plan.pas.y() * (k - 1) + oy + (d - s) / 2;
        plan.tampons.emplace_back(x, y, s, s);
    }
    const double ex = D::EchelleImageX, ey = D::EchelleImageY;
    auto bord = [](double v, double decalage, double echelle, double m) {
        return vb::CLng(vb::CLng((v - decalage) * echelle) + m);
    };
    // Edges are cut to the picture, with right and bottom exclusive. For x 50, position 10, scale
    // 2 and diameter 20, the centre is at pixel 80, the margin 22 and the left edge 58.
    plan.gauche = std::max(0, bord(std::min(p0.x(), p1.x()), D::ImagePositionX, ex, -marge));
    plan.haut = std::max(0, bord(std::min(p0.y(), p1.y()), D::ImagePositionY, ey, -marge));
    plan.droite = std::min(D::ImageLargeur, bord(std::max(p0.x(), p1.x()), D::ImagePositionX, ex, marge));
    plan.bas = std::min(D::ImageHauteur, bord(std::max(p0.y(), p1.y()), D::ImagePositionY, ey, marge));
    return plan;
}

// Smoothing is off on the canvas for the length of the stroke and comes back in TerminerTrait. The
// press point becomes the start of the first segment.
void DebuterTrait() {
    if (QPainter* p = D::GraphicsCanvas.Painter()) p->setRenderHint(QPainter::SmoothPixmapTransform, false);
    D::SourisPrecedenteX = vb::CLng(D::SourisX);
    D::SourisPrecedenteY = vb::CLng(D::SourisY);
}

void PeindreMasque() {
    if (!vb::IsTrue(D::SourisEnfoncee)) return;
    // Set before the two views part, so strokes made in mask view count as changes as well.
    D::MasqueTravailModifie = vb::True;
    if (vb::IsTrue(D::MasqueVisible)) {
        PeindreMasqueVue();
        return;
    }
    const QPointF p0 = VersObjet(D::SourisPrecedenteX, D::SourisPrecedenteY), p1 = VersObjet(D::SourisX, D::SourisY);
    const PlanTrait plan = PlanifierTrait(p0, p1, false);
    Tamponner(plan);
    // The order is fixed: the mix reads the mask just stamped, and the redraw shows that mix. An
    // empty plan is not mixed.
    const bool melange = !plan.Vide() && MelangerRectangle(plan);
    // Without a current object the mask and picture are still updated; only the redraw is left
    // out.
    if (const ObjetDessin* objet = page_objects::ObjetDeLaPage(D::ObjetCourant))
        RedessinerRegion(*objet, RegionBrossee(p0, p1), plan, melange);
    FinirPas();
}

// The step while the mask itself is shown: full-size stamps and the mask drawn to the canvas, with
// no mix of the working picture.
void PeindreMasqueVue() {
    const QPointF p0 = VersObjet(D::SourisPrecedenteX, D::SourisPrecedenteY), p1 = VersObjet(D::SourisX, D::SourisY);
    const PlanTrait plan = PlanifierTrait(p0, p1, true);
    Tamponner(plan);
    const ObjetDessin* objet = page_objects::ObjetDeLaPage(D::ObjetCourant);
    if (objet && !plan.Vide()) {
        QRect ecran;
        {
            auto verrou = mod_Tracer::VerrouCanvas();
            CanvasGraphics& g = D::GraphicsCanvas;
            if (g.EstPret()) {
                TransformationObjet(g, *objet);
                ecran = ZoneEcran(g, RectangleObjet(plan));
                // The whole mask is drawn below, but the clip limits the change to the plan's
                // rectangle.
                g.SetClipRect(RectangleObjet(plan), ModeClip::Remplacer);
                g.DrawImage(D::curImageBlanche,
                            QRectF(D::ImagePositionX, D::ImagePositionY, D::ImageAffLargeur, D::ImageAffHauteur));
                DessinerContourSelection(g);
                g.ResetTransform();
                g.ResetClip();
            }
        }
        mod_Tracer::AfficherZoneTampon(ecran);
    }
    FinirPas();
}

void TerminerTrait() {
    D::SourisEnfoncee = vb::False;
    // The painter on the working picture is ended before the brush layer is set up again.
    D::curImageGraphics.reset();
    mod_Pinceau::InitialiserCalquePinceau();
    if (QPainter* p = D::GraphicsCanvas.Painter()) p->setRenderHint(QPainter::SmoothPixmapTransform, true);
}

} // namespace mod_Mask
