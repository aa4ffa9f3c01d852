#include "filters/mask/mod_Mask.h"

#include "brushes/mod_BrosseSub.h"
#include "canvas/state_view.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "document/state_clipboard.h"
#include "document/state_project.h"
#include "document/mod_PreparationFinir.h"
#include "document/mod_Remplissage.h"
#include "document/mod_UndoRedoImage.h"
#include "document/state_retouche.h"
#include "document/state_transformation.h"
#include "document/undo_files.h"
#include "filters/mask/mask_pictures.h"
#include "filters/mask/state_mask.h"
#include "i18n/captions_propres.h"
#include "platform/dialogs.h"
#include "platform/not_built.h"

#include <QString>
#include <QTransform>

namespace mod_Mask {

namespace D = mod_Declaration;
namespace P = mask_pictures;

namespace {

bool FondNoir() { return vb::IsTrue(D::MasqueFondNoir); }
bool Repetee() { return vb::IsTrue(D::TextureRepetee); }

void LibererMasqueSeul() {
    D::MaskTexture = QBrush();
    D::MaskImage = QImage();
    D::sMaskImage = QImage();
    D::MaskMatrix = QTransform();
}

// The mask texture: a picture, repeating or stopped, placed by its matrix.
void DefinirTexture(const QImage& image, bool repetee, const QTransform& placement = QTransform()) {
    D::MaskTexture = QBrush(image);
    D::MaskTexture.setTransform(placement);
    D::MaskTextureRepetee = repetee;
}

void CreerMasqueSolide(QRgb couleur) {
    if (!D::DemarrageTermine) return;
    DefinirTexture(P::Tuile(couleur), true);
    RecreerMasque();
}

// The mask from a picture of any size read from a raw file: stretched to the
// working picture, with a stopped texture of its own.
void MasqueDepuisImageBrute(const QImage& lue) {
    LibererMasqueSeul();
    D::MaskImage = mod_PreparationFinir::Reechantillonner(lue, D::ImageLargeur, D::ImageHauteur);
    DefinirTexture(D::MaskImage, false);
    D::MaskMatrix = QTransform();
    D::MasqueDepuisDonnees = vb::True;
}

void LibererVuesCanaux() {
    for (QImage* vue : {&D::curImageRed, &D::curImageGreen, &D::curImageBlue, &D::curImageGrey}) *vue = QImage();
}

} // namespace

void TransformerMasque(const QTransform& matrice) {
    Q_UNUSED(matrice);
    QB_NOT_BUILT();
}

void FermerEditionMasque() { QB_NOT_BUILT(); }
void DessinerMasque() { QB_NOT_BUILT(); }
void FermerFenetreFiltreMasque() { QB_NOT_BUILT(); }

void OuvrirMasque(const QString& path) {
    Q_UNUSED(path);
    QB_NOT_BUILT();
}

void CreerMasqueNoir() { CreerMasqueSolide(qRgb(0, 0, 0)); }

void CreerMasqueUniforme(int32_t niveau) {
    const int g = niveau & 0xFF;
    CreerMasqueSolide(qRgb(g, g, g));
}

void CreerMasqueBlanc() { CreerMasqueSolide(qRgb(255, 255, 255)); }

void RecreerMasque() {
    D::sMaskImage = QImage();
    D::MaskImage = P::ImageRemplie(D::MaskTexture, D::MaskTextureRepetee, D::ImageLargeur, D::ImageHauteur,
                                   FondNoir());
    if (vb::IsTrue(D::TransformerMasque)) DessinerMasque();
}

void CreerTextureMasque() {
    DefinirTexture(D::MaskImage, Repetee());
    D::MaskMatrix = QTransform();
}

void CreerMasqueReduit() {
    if (D::MaskImage.isNull()) return;
    D::sMaskImage =
        mod_PreparationFinir::Reechantillonner(D::MaskImage, D::LargeurImageComplete, D::HauteurImageComplete);
}

void CopierMasqueTravail() {
    if (D::MaskImage.isNull()) return;
    D::curImageBlancheGraphics.reset();
    D::curImageBlanche = D::MaskImage.copy();
    D::curImageBlancheGraphics = std::make_unique<QPainter>(&D::curImageBlanche);
}

void RecreerTextureTravail() {
    D::curImageBlancheGraphics.reset();
    DefinirTexture(D::curImageBlanche.copy(), Repetee());
    D::curImageBlancheGraphics = std::make_unique<QPainter>(&D::curImageBlanche);
    RecreerMasque();
}

void ReporterTravailSurMasque() {
    D::curImageBlancheGraphics.reset();
    QBrush texture(D::curImageBlanche);
    texture.setTransform(D::MaskMatrix);
    // A repeating texture covers every pixel: only a stopped one needs its ground.
    QImage travail(D::ImageLargeur, D::ImageHauteur, QImage::Format_ARGB32);
    if (!travail.isNull()) {
        travail.fill(Qt::transparent);
        P::Remplir(travail, texture, Repetee(), !Repetee(), FondNoir());
    }
    D::curImageBlanche = travail;
    if (!D::curImageBlanche.isNull())
        D::curImageBlancheGraphics = std::make_unique<QPainter>(&D::curImageBlanche);
    D::MaskMatrix = QTransform();
}

void CopierMasqueDansImage() {
    QImage image(D::ImageLargeur, D::ImageHauteur, QImage::Format_ARGB32);
    if (!image.isNull()) {
        image.fill(Qt::transparent);
        P::Remplir(image, D::MaskTexture, D::MaskTextureRepetee, !Repetee(), FondNoir());
    }
    D::curImage = image;
    LibererMasqueSeul();
}

void SauverDataMask() { P::SauverBrut(D::MaskImage, P::CheminDataMask()); }

void SauverImageEnDataMask() { P::SauverBrut(D::curImage, P::CheminDataMask()); }

void SauverMasqueTravail() {
    if (D::TypeMasque == 3 || D::TypeMasque == 4) SauverDataMask();
    else P::SauverBrut(D::curImageBlanche, P::CheminDataMask());
}

void ChargerDataMask() {
    QImage lue;
    switch (P::LireBrut(P::CheminDataMask(), lue)) {
    case P::Lecture::Absent: return;
    case P::Lecture::Refuse:
        vb::MsgBox(captions_propres::Texte(captions_propres::MasqueIllisible), vb::vbExclamation);
        return;
    case P::Lecture::Lu: MasqueDepuisImageBrute(lue); return;
    }
}

void ChargerImageRacineEnMasque() {
    std::vector<uint8_t> pixels;
    const int32_t w = D::ImageLargeur, h = D::ImageHauteur;
    if (!mod_UndoRedoImage::LireDump(undo_files::Chemin(D::DossierUndoImage, 0), w, h, pixels)) return;
    const QImage lue = mod_UndoRedoImage::ImagePixels(pixels, w, h);
    if (!lue.isNull()) MasqueDepuisImageBrute(lue);
}

void LibererMasque() {
    switch (D::ModeRemplissage) {
    case 0:
        LibererMasqueSeul();
        LibererVuesCanaux();
        break;
    case 1:
    case 2:
        mod_Remplissage::CreerVuesCanaux();
        LibererMasqueSeul();
        if (D::curImageGrey.isNull()) mod_Remplissage::CreerVuesCanaux();
        break;
    case 3:
    case 4: LibererVuesCanaux(); break;
    default: break;
    }
}

void PreparerBrosseMotif() {
    if (D::TypeRemplissage == 1) {
        if (D::MotifImage.isNull()) mod_BrosseSub::CreerBrosseMotif(false);
        return;
    }
    D::MotifTexture = QBrush();
    D::MotifImage = QImage();
    D::MotifMatrix.reset();
}

} // namespace mod_Mask
