// The mask over the canvas: the full and quick overlays of the current
// picture object filled with the mask texture, and the handle-drag placement
// of that texture.
#include "filters/mask/mod_Mask.h"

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
#include "filters/mask/frm_MaskFiltre.h"
#include "filters/mask/mask_overlay.h"
#include "filters/mask/state_mask.h"
#include "platform/vb_numbers.h"

#include <QTransform>

#include <algorithm>

namespace mod_Mask {

namespace {
namespace D = mod_Declaration;
namespace O = mask_overlay;
using namespace tool_modes;

bool MasqueEdite() { return vb::IsTrue(D::EditionMasque) && D::SousModeOutil == RetoucheFusion; }

// The mask overlay: the frame and handles while the texture is placed or the
// mask is edited with transform handles; the gradient handles of the
// gradient kinds otherwise.
O::Surcouche SurcoucheMasque() {
    O::Surcouche s;
    s.texture = &D::MaskTexture;
    s.repetee = D::MaskTextureRepetee;
    const bool transformer = vb::IsTrue(D::TransformerMasque);
    s.cadre = transformer || MasqueEdite();
    s.poigneesGradient = !vb::IsTrue(D::EditionMasque) && !transformer && (D::TypeMasque == 3 || D::TypeMasque == 4);
    return s;
}

// The canvas colour of the quick overlays: mask editing, layer editing, else.
QColor FondRapide() {
    if (vb::IsTrue(D::EditionMasque)) return QColor(0, 40, 60);
    if (vb::IsTrue(D::EditionFusion)) return QColor(80, 0, 0);
    return QColor(40, 40, 40);
}

// The size of the picture behind the mask texture: the working picture's
// while the panel is open or in sub-mode 9 (the mask is picture-sized then).
QSizeF TailleTexture(bool pleineImage) {
    const QImage motif = D::MaskTexture.textureImage();
    if (pleineImage || motif.isNull()) return QSizeF(D::ImageLargeur, D::ImageHauteur);
    return QSizeF(motif.size());
}

// The fitting ratio and centring shift of a texture of size t on the
// working picture, by the orientations of both.
struct Ajustement {
    double r, dx, dy;
};
Ajustement AjusterTexture(QSizeF t) {
    const double w = D::ImageLargeur, h = D::ImageHauteur;
    Ajustement a{1, (w - t.width()) / 2, (h - t.height()) / 2};
    const double moyenne = (w / t.width() + h / t.height()) / 2;
    const bool croise = w > h ? t.width() < t.height() : t.width() > t.height();
    if (croise) {
        a.r = moyenne;
        if (w > h) a.dy = (a.dx + a.dy) / 2;
        else a.dx = (a.dx + a.dy) / 2;
        a.dx = std::max(0.0, a.dx);
        a.dy = std::max(0.0, a.dy);
    } else {
        a.r = w > h ? w / t.width() : h / t.height();
    }
    a.r = std::max(1.0, a.r);
    return a;
}

} // namespace

void DessinerMasque() {
    if (vb::IsTrue(D::DefilementPixel) || vb::IsTrue(D::ZoomDiffere) || vb::IsTrue(D::DessinMasqueSuspendu)) return;
    O::DessinerComplete(SurcoucheMasque());
}

void RedessinerMasqueRapide() {
    if (vb::IsTrue(D::DessinMasqueSuspendu)) return;
    O::DessinerRapide(SurcoucheMasque(), FondRapide());
}

void RedessinerMasqueEditionRapide() {
    if (!vb::IsTrue(D::TransformerMasque) || D::MaskImage.isNull()) return;
    O::Surcouche s;
    s.texture = &D::MaskTexture;
    s.repetee = D::MaskTextureRepetee;
    s.noirSiAbsente = false;
    s.cadre = true;
    s.detourSelection = false;
    O::DessinerRapide(s, FondRapide());
}

void TransformerMasque(const QTransform& matrice) {
    if (D::MaskTexture.style() == Qt::NoBrush) return;
    D::MaskTextureRepetee = vb::IsTrue(D::TextureRepetee);
    const double echelleObjet = O::EchelleObjet();
    const bool pleineImage = vb::IsTrue(D::FiltreMasqueOuvert) || D::SousModeOutil == RetoucheFusion;
    if (pleineImage) D::EchelleTextureMasque = echelleObjet;
    const double m = std::min(1.0, std::max(double(D::EchelleTextureMasque), echelleObjet));
    D::EchelleTextureMasque = m;
    const double k = std::min(1.0, echelleObjet);
    const ObjetDessin* objet = page_objects::ObjetDeLaPage(D::ObjetCourant);
    const QTransform o = objet ? O::MatriceTexture(*objet) : QTransform();
    const QTransform oi = o.inverted();
    QTransform pas;
    if (D::TypePoignee == PoigneeObjet) {
        pas = o * QTransform::fromScale(k, k) * matrice * QTransform::fromScale(1 / k, 1 / k) * oi;
    } else if (D::TypePoignee == PoigneeContour && vb::IsTrue(D::ModeRotationCadre)) {
        // A turn about the marker: the texture's own picture is fitted to the
        // working picture first, and put back after.
        const Ajustement a = AjusterTexture(TailleTexture(pleineImage));
        pas = QTransform::fromTranslate(-a.dx, -a.dy) * QTransform::fromScale(a.r * m, a.r * m) * o * matrice * oi *
              QTransform::fromScale(1 / (m * a.r), 1 / (m * a.r)) * QTransform::fromTranslate(a.dx, a.dy);
    } else {
        pas = o * matrice * oi;
    }
    D::MaskTexture.setTransform(D::MaskTexture.transform() * pas);
    D::MaskMatrix = D::MaskMatrix * pas;
    DessinerMasque();
}

void FermerFenetreFiltreMasque() { frm_MaskFiltre::Decharger(); }

} // namespace mod_Mask
