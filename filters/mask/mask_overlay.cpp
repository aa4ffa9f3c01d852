#include "filters/mask/mask_overlay.h"

#include "canvas/CanvasGraphics.h"
#include "canvas/mod_Tracer.h"
#include "canvas/state_canvas.h"
#include "canvas/state_view.h"
#include "core/state_resources.h"
#include "document/ObjetDessin.h"
#include "document/mod_PreparationFinir.h"
#include "document/page_objects.h"
#include "document/state_clipboard.h"
#include "document/state_editing.h"
#include "document/state_retouche.h"
#include "document/state_transformation.h"
#include "document/tool_modes.h"
#include "filters/mask/mod_Mask.h"
#include "platform/gdip_matrix.h"
#include "platform/gdip_path.h"
#include "platform/vb_numbers.h"
#include "ui/state_ribbon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>

namespace mask_overlay {

namespace {
namespace D = mod_Declaration;

// A clone of the texture brought to the reduced texture space, then mapped
// to the page exactly like the picture itself.
QBrush TextureSurcouche(const QBrush& texture, const ObjetDessin& objet) {
    QBrush t = texture;
    const double s = EchelleObjet();
    t.setTransform(t.transform() * QTransform::fromScale(s, s) * MatriceTexture(objet));
    return t;
}

// An absent texture shows the object black, and stays black until a layer
// or a mask is made.
const QBrush& Texture(const Surcouche& s) {
    if (s.noirSiAbsente && s.texture->style() == Qt::NoBrush) *s.texture = QBrush(Qt::black);
    return *s.texture;
}

void TransformationVue(CanvasGraphics& g) {
    g.ResetTransform();
    g.ScaleTransform(D::Zoom, D::Zoom, qb::MatrixOrder::Append);
    g.TranslateTransform(D::DecalageX, D::DecalageY, qb::MatrixOrder::Append);
}

// A picture brush always tiles: one that stops at its edge fills only the
// part of the outline its mapped picture covers.
void RemplirTexture(CanvasGraphics& g, const QPainterPath& contour, const QBrush& texture, bool repetee) {
    if (texture.style() == Qt::NoBrush) return;
    if (repetee || texture.style() != Qt::TexturePattern) {
        g.FillPath(texture, contour);
        return;
    }
    QPainterPath bord;
    bord.addPolygon(texture.transform().map(QPolygonF(QRectF(texture.textureImage().rect()))));
    bord.closeSubpath();
    g.FillPath(texture, contour.intersected(bord));
}

bool Transparent() { return vb::IsTrue(D::Option3926) && D::AncCurImageTexture.style() != Qt::NoBrush; }

// The object's outline filled with the ground (unless the texture repeats),
// the texture, then the half-transparent picture when it is asked for.
void RemplirObjet(CanvasGraphics& g, const QPainterPath& contour, const ObjetDessin& objet, const QBrush& texture,
                  bool repetee, bool transparent) {
    if (!vb::IsTrue(D::TextureRepetee))
        g.FillPath(vb::IsTrue(D::MasqueFondNoir) ? QBrush(Qt::black) : QBrush(Qt::white), contour);
    RemplirTexture(g, contour, TextureSurcouche(texture, objet), repetee);
    if (transparent) RemplirTexture(g, contour, TextureSurcouche(D::AncCurImageTexture, objet), false);
}

QPainterPath Contour(const ObjetDessin& objet) {
    return objet.Chemin ? objet.Chemin->toQPainterPath() : QPainterPath();
}

// The pixel selection's outline, in picture coordinates under the object's
// matrix, when raster work is limited to it.
void DessinerDetourSelection(CanvasGraphics& g, const ObjetDessin& objet) {
    if (!vb::IsTrue(D::SelectionPresente) || !vb::IsTrue(D::Option3001) || vb::IsTrue(D::RejeuTrace) ||
        !D::CheminSelection)
        return;
    if (objet.Matrice) g.MultiplyTransform(*objet.Matrice, qb::MatrixOrder::Prepend);
    g.DrawPath(D::PenDetourage, UniteStylo::Pixel, D::CheminSelection->toQPainterPath());
    TransformationVue(g);
}

// The marker about which frame handles turn the texture: the ring while the
// pointer is over it, its picture, and a cross through the whole view.
void DessinerMarqueur(CanvasGraphics& g) {
    if (!vb::IsTrue(D::ModeRotationCadre) || D::Zoom <= 0) return;
    const double x = D::CentreRotationX, y = D::CentreRotationY, l = 2000 / D::Zoom;
    if (D::TypePoignee == tool_modes::PoigneeCentre) {
        QPainterPath anneau;
        anneau.addEllipse(QRectF(x - 12, y - 12, 24, 24));
        g.DrawPath(QPen(QColor(240, 0, 0), 1), UniteStylo::Pixel, anneau);
    }
    if (!D::ImageCentreRotation.isNull()) g.DrawImage(D::ImageCentreRotation, QRectF(x - 21, y - 21, 42, 42));
    const QPen noir(QColor(0, 0, 0), 1);
    g.DrawLine(noir, UniteStylo::Pixel, {x - l, y}, {x + l, y});
    g.DrawLine(noir, UniteStylo::Pixel, {x, y - l}, {x, y + l});
}

// The object filled, then its frame, the gradient handles and the selection
// outline as `s` asks, in document units.
void DessinerObjet(CanvasGraphics& g, const Surcouche& s, const ObjetDessin& objet, bool transparent) {
    RemplirObjet(g, Contour(objet), objet, Texture(s), s.repetee, transparent);
    if (s.cadre) {
        mod_Tracer::DessinerCadreObjet();
        TransformationVue(g);
    }
    if (s.poigneesGradient) mod_Mask::DessinerPoigneesGradient();
    if (s.detourSelection) DessinerDetourSelection(g, objet);
}

} // namespace

double EchelleObjet() {
    return mod_PreparationFinir::EchelleReduite(D::ImageLargeur, D::ImageHauteur, 0.7 + 0.3 * D::ResolutionAffichage);
}

QTransform MatriceTexture(const ObjetDessin& objet) {
    return objet.MatriceTexture ? *objet.MatriceTexture : QTransform();
}

void DessinerComplete(const Surcouche& s) {
    const ObjetDessin* objet = page_objects::ObjetDeLaPage(D::ObjetCourant);
    {
        auto verrou = mod_Tracer::VerrouCanvas();
        CanvasGraphics& g = D::GraphicsCanvas;
        if (!g.EstPret()) return;
        QPainter* peintre = g.Painter();
        const bool lisse = peintre->testRenderHint(QPainter::SmoothPixmapTransform);
        if (vb::IsTrue(D::Option3926)) peintre->setRenderHint(QPainter::SmoothPixmapTransform, true);
        g.ResetTransform();
        if (!D::VueEnCache.isNull()) g.DrawImagePixels(D::VueEnCache, QPointF(0, 0));
        TransformationVue(g);
        if (objet) DessinerObjet(g, s, *objet, Transparent());
        TransformationVue(g);
        DessinerMarqueur(g);
        g.ResetTransform();
        peintre->setRenderHint(QPainter::SmoothPixmapTransform, lisse);
    }
    mod_Tracer::AfficherTampon();
}

void DessinerRapide(const Surcouche& s, QColor fond) {
    const ObjetDessin* objet = page_objects::ObjetDeLaPage(D::ObjetCourant);
    {
        auto verrou = mod_Tracer::VerrouCanvas();
        CanvasGraphics& g = D::GraphicsCanvas;
        if (!g.EstPret()) return;
        g.ResetTransform();
        g.Clear(fond);
        TransformationVue(g);
        if (objet) {
            const QPainterPath contour = Contour(*objet);
            g.FillPath(D::BrushDamier, contour);
            g.DrawPath(QPen(fond, 5 * D::Zoom), UniteStylo::Monde, contour);
            DessinerObjet(g, s, *objet, false);
        }
        g.ResetTransform();
    }
    mod_Tracer::AfficherTampon();
}

void MettreEnCache(QBrush& texture, bool repetee) {
    mod_Tracer::Redessiner(true);
    const ObjetDessin* objet = page_objects::ObjetDeLaPage(D::ObjetCourant);
    if (!objet) return;
    auto verrou = mod_Tracer::VerrouCanvas();
    CanvasGraphics& g = D::GraphicsCanvas;
    if (!g.EstPret()) return;
    g.ResetTransform();
    if (!D::VueEnCache.isNull()) g.DrawImagePixels(D::VueEnCache, QPointF(0, 0));
    TransformationVue(g);
    const QPainterPath contour = Contour(*objet);
    if (vb::IsTrue(D::LimiterAuContour)) g.SetClipPath(contour, ModeClip::Remplacer);
    RemplirObjet(g, contour, *objet, Texture({&texture, repetee}), repetee, Transparent());
    g.ResetTransform();
    g.ResetClip();
    D::VueEnCache = g.Tampon().copy();
}

} // namespace mask_overlay
