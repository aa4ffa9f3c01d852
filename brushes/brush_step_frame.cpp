/*
 * Carries one brush step from pointer to screen. The last two pointer positions become a segment
 * in picture space, the pixels it touches are bounded, the picture is painted, and the canvas is
 * redrawn under a lock and then presented. All state sits in mod_Declaration, so FinDuPas has to
 * come after the segment is read: it overwrites the previous position, and a later SegmentDuPas
 * would give almost no length.
 */
#include "brushes/brush_step_frame.h"

#include "brushes/brush_stroke.h"
#include "brushes/brush_view.h"
#include "brushes/state_brushes.h"
#include "canvas/CanvasGraphics.h"
#include "canvas/mod_Tracer.h"
#include "canvas/state_canvas.h"
#include "core/state_resources.h"
#include "document/state_clipboard.h"
#include "document/state_editing.h"
#include "document/state_retouche.h"
#include "document/state_transformation.h"
#include "platform/gdip_path.h"
#include "platform/vb_numbers.h"
#include "ui/state_ribbon.h"

#include <QPainter>
#include <cmath>
#include <memory>

namespace brush_step_frame {

namespace D = mod_Declaration;

Segment SegmentDuPas() {
    return {brush_view::VersImage(QPointF(D::SourisPrecedenteX, D::SourisPrecedenteY)),
            brush_view::VersImage(QPointF(D::SourisX, D::SourisY))};
}

// RectangleTouche already cuts to the picture, so limite only matters when smaller. With
// LimiteImage, a 100 x 80 picture keeps columns 0 to 98 and rows 0 to 78.
QRect RectangleSale(const Segment& s, double h, QSize limite) {
    return brush_stroke::RectangleTouche(s.p0, s.p1, h).intersected(QRect(QPoint(0, 0), limite));
}

QSize LimiteImage() { return QSize(std::max(0, D::ImageLargeur - 1), std::max(0, D::ImageHauteur - 1)); }

bool SelectionLimite() {
    return vb::IsTrue(D::SelectionPresente) && vb::IsTrue(D::Option3001) && !vb::IsTrue(D::RejeuTrace);
}

void Afficher(const std::function<void(CanvasGraphics&)>& dessin) {
    {
        // The inner block ends the life of verrou before AfficherTampon runs.
        auto verrou = mod_Tracer::VerrouCanvas();
        CanvasGraphics& g = D::GraphicsCanvas;
        // Returns from the whole function, so a canvas that is not ready is not presented either.
        if (!g.EstPret()) return;
        g.ResetTransform();
        // Only the transform is reset beforehand; dessin applies the view itself, and the
        // selection outline below is drawn under the transform and clip it leaves.
        dessin(g);
        if (SelectionLimite() && D::CheminSelection)
            g.DrawPath(D::PenDetourage, UniteStylo::Pixel, D::CheminSelection->toQPainterPath());
        g.ResetTransform();
        g.ResetClip();
    }
    mod_Tracer::AfficherTampon();
}

void DessinerVueEnCache(CanvasGraphics& g) {
    const int32_t jeton = g.Save();
    g.ResetTransform();
    if (!D::VueEnCache.isNull()) g.DrawImagePixels(D::VueEnCache, QPointF(0, 0));
    g.Restore(jeton);
}

void ClipRegion(CanvasGraphics& g, const QPainterPath& region) {
    const QPainterPath place = region.translated(D::ImagePositionX, D::ImagePositionY);
    g.SetClipPathEntier(place.intersected(brush_view::RegionObjetImage(brush_view::ObjetCourant())));
}

void DessinerRectangle(CanvasGraphics& g, const QRect& pixels) {
    if (QPainter* p = g.Painter(); p && !pixels.isEmpty() && !D::curImage.isNull())
        p->drawImage(brush_stroke::RectangleCadre(pixels), D::curImage, QRectF(pixels));
}

void DessinerImage(CanvasGraphics& g) {
    if (!D::curImage.isNull()) g.DrawImage(D::curImage, brush_view::RectangleImage());
}

void PeindreImage(const std::function<void(QPainter&)>& peinture) {
    if (D::curImage.isNull()) return;
    // Qt allows one active painter per image, so an open one is borrowed, and save and restore
    // give its owner back the same state.
    if (QPainter* ouvert = D::curImageGraphics.get(); ouvert && ouvert->isActive()) {
        ouvert->save();
        peinture(*ouvert);
        ouvert->restore();
        return;
    }
    QPainter p(&D::curImage);
    if (p.isActive()) peinture(p);
}

void FinDuPas() {
    // Halves go to even: 10.5 is kept as 10, 11.5 as 12.
    D::SourisPrecedenteX = int32_t(std::nearbyint(D::SourisX));
    D::SourisPrecedenteY = int32_t(std::nearbyint(D::SourisY));
    D::PremierPointFait = vb::True;
}

} // namespace brush_step_frame
