// Switching the blend brush on and off, and its reference picture.
#include "filters/mask/mod_Fusion.h"

#include "brushes/mod_BrosseSub.h"
#include "brushes/mod_Curseur.h"
#include "brushes/mod_Pinceau.h"
#include "core/state_resources.h"
#include "document/mod_PreparationFinir.h"
#include "document/mod_UndoRedoImage.h"
#include "document/state_clipboard.h"
#include "document/state_retouche.h"
#include "document/state_undo.h"
#include "filters/mask/mask_pictures.h"
#include "filters/mask/mod_PinceauFusion.h"
#include "filters/mask/state_mask.h"
#include "i18n/mod_Caption.h"
#include "platform/dialogs.h"
#include "platform/vb_numbers.h"

#include <QPainter>

#include <memory>

namespace mod_Fusion {

namespace {
namespace D = mod_Declaration;
namespace P = mask_pictures;

// The swap releases the memory as well as the contents, which clear() alone does not promise.
void Effacer(std::vector<uint8_t>& v) { std::vector<uint8_t>().swap(v); }

// The stamp buffer: picture-sized, opaque white, with its painter.
void CreerTamponBlanc() {
    // The painter draws on curImageBlanche and must end before that picture is replaced. If the
    // allocation fails, no painter is created, so code that draws stamps has to test for one.
    D::curImageBlancheGraphics.reset();
    D::curImageBlanche = QImage(D::ImageLargeur, D::ImageHauteur, QImage::Format_ARGB32);
    if (D::curImageBlanche.isNull()) return;
    D::curImageBlanche.fill(qRgba(255, 255, 255, 255));
    D::curImageBlancheGraphics = std::make_unique<QPainter>(&D::curImageBlanche);
    D::curImageBlancheGraphics->setRenderHint(QPainter::SmoothPixmapTransform, D::QualiteComposition == 1);
    D::curImageBlancheGraphics->setRenderHint(QPainter::Antialiasing, D::QualiteComposition == 1);
}

// The brush's painter on the working picture ends first, so that the picture is saved and copied
// with no painter open on it.
void Allumer() {
    D::curImageGraphics.reset();
    mod_PreparationFinir::SauverImageCourante();
    PreparerReferenceFusion();
    mod_PreparationFinir::CopierPixels(true);
    CreerTamponBlanc();
    mod_BrosseSub::PreparerMasqueBrosse(false);
}

// Frees what the brush worked with; the stamp painter goes before the picture it draws on.
void Eteindre() {
    Effacer(D::DataRoot);
    Effacer(D::PixelSelected);
    Effacer(D::DataMask);
    D::AncCurImageRoot = QImage();
    D::curImageBlancheGraphics.reset();
    D::curImageBlanche = QImage();
    D::RegionPaint.reset();
}

} // namespace

// PinceauFusion already holds the new state when this runs. A pending stroke is settled first,
// because Eteindre frees the pixel buffers and Allumer rebuilds them.
void TerminerPinceauFusion() {
    if (vb::IsTrue(D::TraitAValider) &&
        vb::MsgBox(mod_Caption::GetCaption178(16), vb::vbYesNo) == vb::vbYes)
        mod_Pinceau::ValiderPinceau();
    if (vb::IsTrue(D::PinceauFusion)) Allumer();
    else Eteindre();
    mod_Curseur::CreerBitmapCurseur();
}

// With a mask, the reference is the stored mask resampled to the working size and put in DataMask.
// If that file cannot be read, DataMask keeps what it held.
void PreparerReferenceFusion() {
    if (!vb::IsTrue(D::MasqueExistant)) {
        Mod_PinceauFusion::CopierRacineEnReference();
        return;
    }
    QImage masque;
    if (P::LireBrut(P::CheminDataMask(), masque) != P::Lecture::Lu) return;
    D::DataMask = mod_UndoRedoImage::PixelsImage(
        mod_PreparationFinir::Reechantillonner(masque, D::ImageLargeur, D::ImageHauteur));
}

} // namespace mod_Fusion
