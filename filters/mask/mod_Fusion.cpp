/*
 * Holds the blend layer in two forms, a texture brush and a picture filled from it at the working
 * picture's size. The white tile and the picture loader set the brush and its repeat flag first,
 * then RecreerCalque fills the picture from both and draws the overlay. The raw file goes the
 * other way: the picture is read and stretched, then the brush is made from it, with no redraw.
 */
#include "filters/mask/mod_Fusion.h"

#include "core/state_resources.h"
#include "core/state_startup.h"
#include "document/state_clipboard.h"
#include "document/mod_PreparationFinir.h"
#include "document/state_retouche.h"
#include "filters/mask/mask_pictures.h"
#include "filters/mask/state_mask.h"
#include "platform/vb_numbers.h"

#include <QString>

#include <QTransform>

namespace mod_Fusion {

namespace {
namespace D = mod_Declaration;
namespace P = mask_pictures;

void LibererCalque() {
    D::FusionTexture = QBrush();
    D::FusionImage = QImage();
    D::FusionMatrix = QTransform();
}

// The scale is multiplied on the right, so it applies after the existing placement and stretches
// its offset too: a texture shifted by 10 sits at 20 after a factor of 2. FusionImage is not
// refilled here.
void MettreCalqueALEchelle(double facteur) {
    if (D::FusionTexture.style() != Qt::TexturePattern) return;
    D::FusionTextureRepetee = vb::IsTrue(D::TextureRepetee);
    const QTransform echelle = QTransform::fromScale(facteur, facteur);
    D::FusionTexture.setTransform(D::FusionTexture.transform() * echelle);
    D::FusionMatrix = D::FusionMatrix * echelle;
    DessinerFusion();
}
} // namespace

void AgrandirTextureCalque() { MettreCalqueALEchelle(2); }
void ReduireTextureCalque() { MettreCalqueALEchelle(0.5); }

void RecreerCalque() {
    D::FusionImage = P::ImageRemplie(D::FusionTexture, D::FusionTextureRepetee, D::ImageLargeur, D::ImageHauteur,
                                     vb::IsTrue(D::MasqueFondNoir));
    DessinerFusion();
}

void CreerCalqueBlanc() {
    if (!D::DemarrageTermine) return;
    D::FusionTexture = QBrush(P::Tuile(qRgb(255, 255, 255)));
    D::FusionTextureRepetee = true;
    RecreerCalque();
}

void CopierCalqueDansImage() {
    QImage image(D::ImageLargeur, D::ImageHauteur, QImage::Format_ARGB32);
    if (!image.isNull()) {
        // A new QImage holds uninitialised pixels, so it is cleared before the texture is drawn.
        image.fill(Qt::transparent);
        const bool repetee = vb::IsTrue(D::TextureRepetee);
        P::Remplir(image, D::FusionTexture, D::FusionTextureRepetee, !repetee, vb::IsTrue(D::MasqueFondNoir));
    }
    mod_PreparationFinir::RemplacerImageCourante(image);
    LibererCalque();
}

void ChargerImageCalque(bool garderMatrice) {
    if (!D::DemarrageTermine || D::FichierCalque.isEmpty()) return;
    D::FusionTexture = QBrush();
    const QImage reduite = P::ImageReduite(D::FichierCalque);
    if (reduite.isNull()) return;
    D::FusionTexture = QBrush(reduite);
    D::FusionTexture.setTransform(P::PlacementChargement(reduite, vb::IsTrue(D::ImageEtiree), garderMatrice,
                                                         D::FusionMatrix, D::ImageLargeur, D::ImageHauteur));
    D::FusionTextureRepetee = false;
    RecreerCalque();
}

void SauverDataFusion() { P::SauverBrut(D::FusionImage, P::CheminDataFusion()); }

void ChargerDataFusion() {
    QImage lue;
    if (P::LireBrut(P::CheminDataFusion(), lue) != P::Lecture::Lu) return;
    // Frees the old layer only once the read has succeeded. FusionMatrix returns to identity,
    // which suits the new brush: its picture is already stretched and needs no transform.
    LibererCalque();
    D::FusionImage = mod_PreparationFinir::Reechantillonner(lue, D::ImageLargeur, D::ImageHauteur);
    D::FusionTexture = QBrush(D::FusionImage);
    D::FusionTextureRepetee = false;
}

} // namespace mod_Fusion
