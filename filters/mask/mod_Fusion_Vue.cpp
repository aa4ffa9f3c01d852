// The blend layer over the canvas: the full and quick overlays of the current
// picture object filled with the layer, the cached views that the centre
// marker's drag redraws over, and the handle-drag placement of the layer
// texture.
#include "filters/mask/mod_Fusion.h"

#include "canvas/state_canvas.h"
#include "canvas/state_view.h"
#include "core/state_resources.h"
#include "document/ObjetDessin.h"
#include "document/page_objects.h"
#include "document/state_clipboard.h"
#include "document/state_editing.h"
#include "document/state_retouche.h"
#include "document/state_transformation.h"
#include "document/tool_modes.h"
#include "filters/mask/mask_overlay.h"
#include "filters/mask/state_mask.h"
#include "platform/vb_numbers.h"

#include <QTransform>

namespace mod_Fusion {

namespace {
namespace D = mod_Declaration;
using namespace tool_modes;
namespace O = mask_overlay;

// The layer overlay: its frame and handles in layer edit mode or while the
// texture is placed.
O::Surcouche SurcoucheCalque() {
    O::Surcouche s;
    s.texture = &D::FusionTexture;
    s.repetee = D::FusionTextureRepetee;
    s.cadre = vb::IsTrue(D::TransformerMasque) || (vb::IsTrue(D::EditionFusion) && D::SousModeOutil == RetoucheFusion);
    return s;
}

} // namespace

void DessinerFusion() {
    if (vb::IsTrue(D::DefilementPixel) || vb::IsTrue(D::ZoomDiffere) || vb::IsTrue(D::DessinMasqueSuspendu)) return;
    O::DessinerComplete(SurcoucheCalque());
}

void RedessinerFusionRapide() {
    if (vb::IsTrue(D::DessinMasqueSuspendu)) return;
    const QColor fond = vb::IsTrue(D::EditionMasque)   ? QColor(0, 40, 60)
                        : vb::IsTrue(D::EditionFusion) ? QColor(80, 0, 0)
                                                       : QColor(40, 40, 40);
    O::DessinerRapide(SurcoucheCalque(), fond);
}

void MettreEnCacheVueCalque() { O::MettreEnCache(D::FusionTexture, D::FusionTextureRepetee); }
void MettreEnCacheVueMasque() { O::MettreEnCache(D::MaskTexture, D::MaskTextureRepetee); }

void TransformerFusion(const QTransform& matrice) {
    if (D::FusionTexture.style() == Qt::NoBrush) return;
    D::FusionTextureRepetee = vb::IsTrue(D::TextureRepetee);
    const ObjetDessin* objet = page_objects::ObjetDeLaPage(D::ObjetCourant);
    const QTransform o = objet ? O::MatriceTexture(*objet) : QTransform();
    const QTransform oi = o.inverted();
    // The layer is always picture-sized: its own scale is the object's, and
    // it needs no centring shift or fitting ratio.
    const double k = O::EchelleObjet();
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
