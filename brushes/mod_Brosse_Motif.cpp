// The motif brush's stroke step: under each dab the motif layer's pixels
// (DataRoot) show, tint or adjust the layer of the stroke, weighted by the tip
// and by the pointer's speed; the layer then goes into the stroke layer inside
// the rectangle the segment touched.
#include "brushes/mod_Brosse.h"

#include "brushes/brush_stroke.h"
#include "brushes/brush_view.h"
#include "brushes/state_brushes.h"
#include "brushes/state_stroke.h"
#include "canvas/CanvasGraphics.h"
#include "canvas/mod_Tracer.h"
#include "canvas/state_canvas.h"
#include "canvas/state_view.h"
#include "core/state_resources.h"
#include "document/state_clipboard.h"
#include "document/state_editing.h"
#include "document/state_retouche.h"
#include "document/state_transformation.h"
#include "platform/gdip_path.h"
#include "platform/vb_numbers.h"
#include "tarnwick/tarnwick.h"
#include "ui/state_dialogs.h"
#include "ui/state_ribbon.h"
#include "ui/state_shell.h"

#include <QPainter>
#include <cmath>
#include <cstring>

namespace mod_Brosse {

namespace D = mod_Declaration;

int32_t EffetMotif() {
    const int32_t mode = D::ModeMotif;
    if ((mode == 1 || mode == 2) && vb::IsTrue(D::MotifInverser)) return mode + 10;
    if (mode == 3 || mode == 4) {
        int32_t e = mode;
        if (vb::IsTrue(D::MotifMoinsPlus)) e += 10;
        if (vb::IsTrue(D::MotifPlus)) e += 20;
        return e;
    }
    return mode;
}

double QuantiteMotif(double dx, double dy, double opacite) {
    const double q = dx * dx + dy * dy;
    return opacite * (q < 10 ? q * 0.1 : 1) / 2;
}

int32_t NombreTamponsMotif(double dx, double dy, int32_t rayon) {
    const double a = std::fabs(dy) >= std::fabs(dx) ? std::fabs(dy) : std::fabs(dx);
    return 2 * int32_t(std::nearbyint(a / rayon + 1));
}

namespace {

size_t TailleImage() { return size_t(std::max(0, D::ImageLargeur)) * size_t(std::max(0, D::ImageHauteur)) * 4; }

// The layer each step writes: made again when a stroke's end freed it (every
// step fills its rectangle from the motif first, so its content never matters).
bool CoucheMotifPrete() {
    if (D::DataRoot.size() < TailleImage() || D::ImageLargeur <= 0 || D::ImageHauteur <= 0) return false;
    if (D::CalquePinceau.format() != QImage::Format_ARGB32 || D::CalquePinceau.width() != D::ImageLargeur ||
        D::CalquePinceau.height() != D::ImageHauteur)
        D::CalquePinceau = QImage(D::ImageLargeur, D::ImageHauteur, QImage::Format_ARGB32);
    return !D::CalquePinceau.isNull();
}

// The layer starts every step from the motif, in the rectangle only: the
// dabs of one step act on the unchanged motif, the steps pile up in the
// stroke layer.
void RepartirDuMotif(const QRect& r) {
    const size_t ligne = size_t(D::ImageLargeur) * 4;
    for (int32_t y = r.top(); y <= r.bottom(); ++y)
        std::memcpy(D::CalquePinceau.scanLine(y) + size_t(r.left()) * 4,
                    D::DataRoot.data() + size_t(y) * ligne + size_t(r.left()) * 4, size_t(r.width()) * 4);
}

void Afficher(const QRect& r) {
    {
        auto verrou = mod_Tracer::VerrouCanvas();
        CanvasGraphics& g = D::GraphicsCanvas;
        if (!g.EstPret()) return;
        g.ResetTransform();
        brush_view::AppliquerVueObjet(g, brush_view::ObjetCourant());
        g.SetClipRect(brush_stroke::RectangleCadre(r), ModeClip::Remplacer);
        const int32_t jeton = g.Save();
        g.ResetTransform();
        if (!D::VueImageEnCache.isNull()) g.DrawImagePixels(D::VueImageEnCache, QPointF(0, 0));
        g.Restore(jeton);
        if (QPainter* p = g.Painter(); p && !D::curImageTemp.isNull()) {
            p->save();
            p->setOpacity(std::clamp(D::AttributsOpacitePinceau, 0.0, 1.0));
            brush_stroke::DessinerPixels(*p, D::curImageTemp, r);
            p->restore();
        }
        g.ResetTransform();
        g.ResetClip();
    }
    mod_Tracer::AfficherTampon();
}

} // namespace

void TracerPinceauMotif() {
    const QPointF p0 = brush_view::VersImage(QPointF(D::SourisPrecedenteX, D::SourisPrecedenteY));
    const QPointF p1 = brush_view::VersImage(QPointF(D::SourisX, D::SourisY));
    // Small moves add up until they pass one frame unit.
    if (std::fabs(p1.x() - p0.x()) <= 1 && std::fabs(p1.y() - p0.y()) <= 1) return;
    const brush_stroke::Pressions f = brush_stroke::FacteursPression();
    const auto u = float(QuantiteMotif(D::SourisX - D::SourisPrecedenteX, D::SourisY - D::SourisPrecedenteY, f.opacite));
    const int32_t R = std::max(1, int32_t(std::nearbyint(double(D::EchelleImageX) * D::TaillePinceau)) / 2);
    const double dispersion = f.dispersion * D::NiveauDispersion;
    const double x0 = std::nearbyint((p0.x() - D::ImagePositionX) * D::EchelleImageX);
    const double y0 = std::nearbyint((p0.y() - D::ImagePositionY) * D::EchelleImageY);
    const double x1 = std::nearbyint((p1.x() - D::ImagePositionX) * D::EchelleImageX);
    const double y1 = std::nearbyint((p1.y() - D::ImagePositionY) * D::EchelleImageY);
    const int32_t n = NombreTamponsMotif(x1 - x0, y1 - y0, R);
    const double sx = (x1 - x0) / n, sy = (y1 - y0) / n;
    const QRect r = brush_stroke::RectangleTouche(p0, p1, R * 1.1 + dispersion);
    const size_t cote = size_t(2) * size_t(R);
    const bool limite = vb::IsTrue(D::SelectionPresente) && vb::IsTrue(D::Option3001);
    // Tarnwick reads a tip of side 2R and, when limited, a mask of the picture's size.
    const bool pret = CoucheMotifPrete() && !r.isEmpty() && D::MasqueCurseur.size() >= cote * cote * 4 &&
                      (!limite || D::PixelSelected.size() >= TailleImage());
    if (pret) {
        RepartirDuMotif(r);
        const int32_t e = EffetMotif();
        const QRect image(0, 0, D::ImageLargeur, D::ImageHauteur);
        for (int32_t k = 0; k < n; ++k) {
            double ox = 0, oy = 0;
            if (vb::IsTrue(D::DispersionActive)) {
                ox = dispersion * (2 * double(Hasard()()) / 4294967296.0 - 1);
                oy = dispersion * (2 * double(Hasard()()) / 4294967296.0 - 1);
            }
            const auto cx = int32_t(std::nearbyint(x0 + k * sx + ox));
            const auto cy = int32_t(std::nearbyint(y0 + k * sy + oy));
            const QRect disque = QRect(QPoint(cx - R, cy - R), QPoint(cx + R, cy + R)).intersected(image).intersected(r);
            if (disque.isEmpty()) continue;
            BR_Motif(D::CalquePinceau.bits(), D::DataRoot.data(), D::MasqueCurseur.data(),
                     limite ? D::PixelSelected.data() : nullptr, brush_stroke::TableNormalisation().data(), u,
                     D::ImageLargeur, cx, cy, disque.left() - cx, disque.top() - cy, disque.right() - cx,
                     disque.bottom() - cy, D::RougeRemplissage, D::VertRemplissage, D::BleuRemplissage, R,
                     limite ? 1 : 0, e);
        }
        if (QPainter* g = D::curImageTempGraphics.get()) {
            g->save();
            g->resetTransform();
            g->setClipRect(r);
            g->drawImage(r.topLeft(), D::CalquePinceau, r);
            g->restore();
        }
        Afficher(r);
    }
    D::SourisPrecedenteX = int32_t(std::nearbyint(D::SourisX));
    D::SourisPrecedenteY = int32_t(std::nearbyint(D::SourisY));
}

} // namespace mod_Brosse
