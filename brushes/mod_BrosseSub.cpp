#include "brushes/mod_BrosseSub.h"

#include "brushes/brush_stroke.h"
#include "brushes/brush_view.h"
#include "brushes/mod_Brosse.h"
#include "brushes/state_brushes.h"
#include "brushes/state_stroke.h"
#include "canvas/CanvasGraphics.h"
#include "canvas/input/state_input.h"
#include "canvas/mod_Tracer.h"
#include "canvas/state_canvas.h"
#include "core/state_resources.h"
#include "document/mod_Matrice.h"
#include "document/state_clipboard.h"
#include "document/state_retouche.h"
#include "document/state_transformation.h"
#include "document/tool_modes.h"
#include "platform/gdip_path.h"
#include "platform/not_built.h"
#include "platform/vb_numbers.h"
#include "ui/state_ribbon.h"

#include <QPainter>
#include <QTransform>
#include <algorithm>

namespace mod_BrosseSub {

namespace D = mod_Declaration;

void TransformerMotif(const QTransform& matrice) {
    Q_UNUSED(matrice);
    QB_NOT_BUILT();
}

namespace {

// Picture pixels of the active shapes, each shape with its own fill rule,
// overlaps united.
QPainterPath UnionFormesActives() {
    QPainterPath r;
    const int32_t n = std::min<int32_t>(D::NombreSelectionsMatricielles,
                                        int32_t(D::SelectionsMatricielles.size()) - 1);
    for (int32_t i = 1; i <= n; ++i) {
        const FormeSelection& forme = D::SelectionsMatricielles[size_t(i)];
        if (!vb::IsTrue(forme.Active) || !forme.Chemin) continue;
        QTransform m = forme.Matrice ? *forme.Matrice : QTransform();
        if (i <= D::LimiteSelectionsMatricielles) {
            // Document shapes: into the picture object's space, then relative to the picture's corner.
            if (D::MatriceInverse) m *= *D::MatriceInverse;
            m *= QTransform::fromTranslate(-D::ImagePositionX, -D::ImagePositionY);
        }
        m *= QTransform::fromScale(D::EchelleImageX, D::EchelleImageY);
        r = r.united(m.map(forme.Chemin->toQPainterPath()));
    }
    return r;
}

void DefinirClip(QPainter* g, const std::optional<QPainterPath>& clip) {
    if (!g || !g->isActive()) return;
    if (!clip) {
        g->setClipping(false);
        return;
    }
    const QTransform m = g->worldTransform();
    g->resetTransform();
    g->setClipPath(*clip, Qt::ReplaceClip);
    g->setWorldTransform(m);
}

} // namespace

std::optional<QPainterPath> ClipSelection() {
    if (!vb::IsTrue(D::SelectionPresente) || !vb::IsTrue(D::Option3001)) return std::nullopt;
    QPainterPath r = UnionFormesActives();
    if (vb::IsTrue(D::Option3002)) {
        QPainterPath image;
        image.addRect(QRectF(0, 0, D::ImageLargeur, D::ImageHauteur));
        r = image.subtracted(r);
    }
    return r;
}

void DefinirClipSelection() {
    if (D::SousModeOutil != tool_modes::RetouchePinceau) return;
    const std::optional<QPainterPath> clip = ClipSelection();
    DefinirClip(D::curImageGraphics.get(), clip);
    DefinirClip(D::curImageTempGraphics.get(), clip);
}

void DefinirOpaciteTrait() {
    const int32_t a = D::SousModeOutil == tool_modes::RetoucheSeamCarving ? D::OpaciteMarques : D::OpacitePinceau;
    D::AttributsOpacitePinceau = std::clamp(a, 0, 255) / 255.0;
}

void RedessinerCacheCanevas() {
    auto verrou = mod_Tracer::VerrouCanvas();
    CanvasGraphics& g = D::GraphicsCanvas;
    if (!g.EstPret()) return;
    g.ResetTransform();
    if (!D::VueEnCache.isNull()) g.DrawImagePixels(D::VueEnCache, QPointF(0, 0));
    brush_view::AppliquerVueObjet(g, brush_view::ObjetCourant());
    if (!D::curImage.isNull()) g.DrawImage(D::curImage, brush_view::RectangleImage());
    g.ResetTransform();
    g.ResetClip();
    D::VueImageEnCache = g.Tampon().copy();
}

QImage CreerEmpreinteDynamique(const QImage& forme) {
    const int32_t S = forme.width();
    if (forme.isNull() || forme.height() != S) return QImage();
    constexpr double Pi = 3.14159265358979;
    auto tirage = [] { return double(mod_Brosse::Hasard()()) / 4294967296.0; };
    const double p = D::PressionStylet;
    const double kR = vb::IsTrue(D::RotationPression) ? p : 1;
    const double kT = vb::IsTrue(D::TaillePression) || vb::IsTrue(D::RejeuTrace) ? p : 1;
    QImage empreinte(S, S, QImage::Format_ARGB32);
    if (empreinte.isNull()) return empreinte;
    empreinte.fill(Qt::transparent);
    QTransform m;
    if (tirage() < 0.5 && vb::IsTrue(D::PinceauFlipX)) m *= QTransform(-1, 0, 0, 1, 0, 0) * QTransform::fromTranslate(S, 0);
    if (tirage() < 0.5 && vb::IsTrue(D::PinceauFlipY)) m *= QTransform(1, 0, 0, -1, 0, 0) * QTransform::fromTranslate(0, S);
    if (vb::IsTrue(D::RotationActive)) {
        double angle = kR * Pi * D::NiveauRotation / 100;
        if (vb::IsTrue(D::RotationAleatoire)) angle *= 2 * tirage() - 1;
        mod_Matrice::TournerMatricePoint(m, float(angle), float(S / 2), float(S / 2));
    }
    QPainter g(&empreinte);
    g.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    g.setTransform(m);
    if (!vb::IsTrue(D::TailleActive)) {
        g.drawImage(QPointF(0, 0), forme);
        return empreinte;
    }
    const bool aleatoire = vb::IsTrue(D::TailleAleatoire);
    const float cote = float(brush_stroke::CoteVariable(S, kT, D::NiveauTaille, aleatoire, aleatoire ? tirage() : 0));
    const float o = (float(S) - cote) / 2;
    const QRectF carre(o, o, cote, cote);
    // The border round the reduced tip is opaque white, turned with the tip.
    QPainterPath bord;
    bord.addRect(QRectF(0, 0, S, S));
    QPainterPath interieur;
    interieur.addRect(carre);
    g.setClipPath(bord.subtracted(interieur));
    g.fillRect(QRectF(0, 0, S, S), Qt::white);
    g.setClipRect(carre);
    g.drawImage(carre, forme);
    return empreinte;
}

} // namespace mod_BrosseSub
