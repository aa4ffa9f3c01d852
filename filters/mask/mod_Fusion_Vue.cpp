// The blend layer over the canvas: the overlay of the current picture object
// filled with the layer, the cached views that the centre marker's drag
// redraws over, and the handle-drag placement of the layer texture.
#include "filters/mask/mod_Fusion.h"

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
#include "filters/mask/state_mask.h"
#include "platform/gdip_matrix.h"
#include "platform/gdip_path.h"
#include "platform/vb_numbers.h"
#include "ui/state_ribbon.h"

#include <QPainterPath>
#include <QPen>
#include <QTransform>

namespace mod_Fusion {

namespace {
namespace D = mod_Declaration;
using namespace tool_modes;

// The scale of the picture object's reduced texture: the layer and the mask
// are placed in picture pixels, the object's texture matrix starts from it.
double EchelleObjet() {
    return mod_PreparationFinir::EchelleReduite(D::ImageLargeur, D::ImageHauteur, 0.7 + 0.3 * D::ResolutionAffichage);
}

QTransform MatriceTexture(const ObjetDessin& objet) {
    return objet.MatriceTexture ? *objet.MatriceTexture : QTransform();
}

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
const QBrush& TextureOuNoir(QBrush& texture) {
    if (texture.style() == Qt::NoBrush) texture = QBrush(Qt::black);
    return texture;
}

void TransformationVue(CanvasGraphics& g) {
    g.ResetTransform();
    g.ScaleTransform(D::Zoom, D::Zoom, qb::MatrixOrder::Append);
    g.TranslateTransform(D::DecalageX, D::DecalageY, qb::MatrixOrder::Append);
}

// A picture brush always tiles: one that stops at its edge fills only the
// part of the outline its mapped picture covers.
void RemplirTexture(CanvasGraphics& g, const QPainterPath& contour, const QBrush& texture, bool repetee) {
    if (repetee || texture.style() != Qt::TexturePattern) {
        g.FillPath(texture, contour);
        return;
    }
    QPainterPath bord;
    bord.addPolygon(texture.transform().map(QPolygonF(QRectF(texture.textureImage().rect()))));
    bord.closeSubpath();
    g.FillPath(texture, contour.intersected(bord));
}

// The object's outline filled with the ground (unless the texture repeats),
// the texture, then the half-transparent picture when it is asked for.
void RemplirObjet(CanvasGraphics& g, const QPainterPath& contour, const ObjetDessin& objet, const QBrush& texture,
                  bool repetee) {
    if (!vb::IsTrue(D::TextureRepetee))
        g.FillPath(vb::IsTrue(D::MasqueFondNoir) ? QBrush(Qt::black) : QBrush(Qt::white), contour);
    RemplirTexture(g, contour, TextureSurcouche(texture, objet), repetee);
    if (vb::IsTrue(D::Option3926) && D::AncCurImageTexture.style() != Qt::NoBrush)
        RemplirTexture(g, contour, TextureSurcouche(D::AncCurImageTexture, objet), false);
}

QPainterPath Contour(const ObjetDessin& objet) {
    return objet.Chemin ? objet.Chemin->toQPainterPath() : QPainterPath();
}

// The marker about which frame handles turn the texture: the ring while the
// pointer is over it, its picture, and a cross through the whole view.
void DessinerMarqueur(CanvasGraphics& g) {
    if (!vb::IsTrue(D::ModeRotationCadre) || D::Zoom <= 0) return;
    const double x = D::CentreRotationX, y = D::CentreRotationY, l = 2000 / D::Zoom;
    if (D::TypePoignee == PoigneeCentre) {
        QPainterPath anneau;
        anneau.addEllipse(QRectF(x - 12, y - 12, 24, 24));
        g.DrawPath(QPen(QColor(240, 0, 0), 1), UniteStylo::Pixel, anneau);
    }
    if (!D::ImageCentreRotation.isNull()) g.DrawImage(D::ImageCentreRotation, QRectF(x - 21, y - 21, 42, 42));
    const QPen noir(QColor(0, 0, 0), 1);
    g.DrawLine(noir, UniteStylo::Pixel, {x - l, y}, {x + l, y});
    g.DrawLine(noir, UniteStylo::Pixel, {x, y - l}, {x, y + l});
}

// The overlay drawn over the cached view; the cached view is then made of
// the result, so that a drag draws only its marker over it.
void MettreEnCacheVue(QBrush& texture, bool repetee) {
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
    RemplirObjet(g, contour, *objet, TextureOuNoir(texture), repetee);
    g.ResetTransform();
    g.ResetClip();
    D::VueEnCache = g.Tampon().copy();
}

} // namespace

void DessinerFusion() {
    if (vb::IsTrue(D::DefilementPixel) || vb::IsTrue(D::ZoomDiffere) || vb::IsTrue(D::DessinMasqueSuspendu)) return;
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
        if (objet) {
            RemplirObjet(g, Contour(*objet), *objet, TextureOuNoir(D::FusionTexture), D::FusionTextureRepetee);
            if (vb::IsTrue(D::TransformerMasque) || (vb::IsTrue(D::EditionFusion) && D::SousModeOutil == RetoucheFusion))
                mod_Tracer::DessinerCadreObjet();
        }
        TransformationVue(g);
        DessinerMarqueur(g);
        g.ResetTransform();
        peintre->setRenderHint(QPainter::SmoothPixmapTransform, lisse);
    }
    mod_Tracer::AfficherTampon();
}

void MettreEnCacheVueCalque() { MettreEnCacheVue(D::FusionTexture, D::FusionTextureRepetee); }
void MettreEnCacheVueMasque() { MettreEnCacheVue(D::MaskTexture, D::MaskTextureRepetee); }

void TransformerFusion(const QTransform& matrice) {
    if (D::FusionTexture.style() == Qt::NoBrush) return;
    D::FusionTextureRepetee = vb::IsTrue(D::TextureRepetee);
    const ObjetDessin* objet = page_objects::ObjetDeLaPage(D::ObjetCourant);
    const QTransform o = objet ? MatriceTexture(*objet) : QTransform();
    const QTransform oi = o.inverted();
    // The layer is always picture-sized: its own scale is the object's, and
    // it needs no centring shift or fitting ratio.
    const double k = EchelleObjet();
    const QTransform echelle = QTransform::fromScale(k, k), inverse = QTransform::fromScale(1 / k, 1 / k);
    QTransform pas;
    if (D::TypePoignee == PoigneeObjet)
        pas = o * echelle * matrice * inverse * oi;
    else if (D::TypePoignee == PoigneeContour && vb::IsTrue(D::ModeRotationCadre))
        pas = echelle * o * matrice * oi * inverse;
    else
        pas = o * matrice * oi;
    D::FusionTexture.setTransform(D::FusionTexture.transform() * pas);
    D::FusionMatrix = D::FusionMatrix * pas;
    DessinerFusion();
}

} // namespace mod_Fusion
