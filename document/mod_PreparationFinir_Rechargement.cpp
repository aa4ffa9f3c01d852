// Reloads of the working picture of picture retouching and the making of the
// blend layer from stored pictures.
#include "canvas/state_view.h"
#include "core/mod_Api.h"
#include "core/state_preferences.h"
#include "core/state_resources.h"
#include "document/state_clipboard.h"
#include "document/state_transformation.h"
#include "ui/state_dialogs.h"
#include "ui/state_shell.h"
#include "brushes/mod_Brosse.h"
#include "brushes/mod_Copie.h"
#include "brushes/mod_Pinceau.h"
#include "canvas/mod_Tracer.h"
#include "document/mod_Fichier.h"
#include "document/mod_PreparationFinir.h"
#include "document/mod_UndoRedoImage.h"
#include "document/state_retouche.h"
#include "document/undo_files.h"
#include "document/state_undo.h"
#include "document/tool_modes.h"
#include "filters/mod_Filtre.h"
#include "filters/mask/mask_pictures.h"
#include "filters/mask/mod_Fusion.h"
#include "filters/mask/mod_Mask.h"
#include "i18n/captions_propres.h"
#include "platform/dialogs.h"

#include <QPainter>

namespace mod_PreparationFinir {

namespace D = mod_Declaration;
using namespace tool_modes;

namespace {

// The parked picture: the file mod_Fichier::MemoriserImage writes.
QString CheminBox() { return mod_Fichier::CheminBox(); }
// State 0 of the picture undo folder, which the reloads read unless the caller asks for the parked
// picture.
QString CheminBase() { return undo_files::Chemin(D::DossierUndoImage, 0); }
QString CheminImageCourante() { return mask_pictures::CheminCurImage(); }
QString CheminFusion() { return D::DossierDonneesUtilisateur + QStringLiteral("/Quillobant/DataMask/DataFusion.dat"); }

// Called first by the entry points that take depuisBox and by CreerFusionDepuisImage, before any
// picture is read, so the window stays closed even when the picture is then refused.
void FermerFiltreMasqueSiOuvert() {
    const int32_t s = D::SousModeOutil;
    if ((s == RetoucheFiltre || s == RetoucheMasque || s == RetoucheMasqueFusion) && D::FiltreMasqueOuvert != vb::False)
        mod_Mask::FermerFenetreFiltreMasque();
}

// A stored picture of the working size, refused (with one message, the
// working picture kept) when it is missing, short or of another size.
bool LireImageStockee(const QString& chemin, std::vector<uint8_t>& pixels) {
    // The pixels go to the caller's own vector, not to D::data. On false the callers return at
    // once, which is what keeps the working picture.
    if (mod_UndoRedoImage::LireDump(chemin, D::ImageLargeur, D::ImageHauteur, pixels)) return true;
    vb::MsgBox(captions_propres::Texte(captions_propres::UndoIllisible), vb::vbExclamation);
    return false;
}

// Steps shared by the reloads once the new working picture is in place:
// the brush kinds' stroke buffers (reloadBrush picks the variant of each
// reload), the filters, the mask and blend overlays.
void ReconstruireApresRechargement(bool depuisImageCourante) {
    // depuisImageCourante is true when ChargerImageCourante calls and false when
    // RechargerImageTravail does. Both have replaced and saved the working picture by then, so the
    // buffers made here start from the new pixels.
    const int32_t s = D::SousModeOutil;
    if (s == RetouchePinceau) {
        // A fade or stroke still pending belonged to the replaced picture. With the flag cleared,
        // FinirEffet no longer offers to validate it on leaving.
        D::AttenuationEnAttente = vb::False;
        D::TraitAValider = vb::False;
        mod_Pinceau::InitialiserCalquePinceau();
        // Only brush types 0 and 5 count as blending here; PinceauFusion left set under another
        // type is ignored.
        const bool fusion = (D::TypePinceau == 0 || D::TypePinceau == 5) && D::PinceauFusion != vb::False;
        switch (D::ModePinceau) {
        case 0:
            // After ChargerImageCourante a blending brush goes on with freshly copied pixels.
            // After the other reload it is ended instead, and the tint brush (type 6) gets its
            // source pixels and white picture again.
            if (depuisImageCourante) {
                if (fusion) CopierPixels(false);
            } else if (fusion) {
                mod_Fusion::TerminerPinceauFusion();
            } else if (D::TypePinceau == 6) {
                // The same order as SourcePixels: the picture is saved first, then its pixels are
                // copied.
                SauverImageCourante();
                CopierPixels(false);
                CreerImageBlanche();
                mod_Tracer::RedessinerImage();
            }
            break;
        case 2:
            // The same split as in PreparerMode: variant 3 paints through the work bitmap, the
            // other variants over the white picture.
            if (D::VariantePinceau2 == 3) CreerBitmapTravail();
            else CreerImageBlanche();
            break;
        case 5: mod_Copie::RafraichirVue(); break;
        case 6: mod_Brosse::PreparerTampon(true); break;
        case 7:
            // Red eyes need the same four steps as the tint brush, and likewise only after a
            // reload from the base or parked picture.
            if (!depuisImageCourante) {
                SauverImageCourante();
                CopierPixels(false);
                CreerImageBlanche();
                mod_Tracer::RedessinerImage();
            }
            break;
        case 9:
        case 10:
        case 11:
            // The tonal kinds depend on tables made from DataRoot, so both reloads make them
            // again.
            RefaireTamponsTonals();
            break;
        default: break;
        }
    }
    D::Commande3520Active = vb::False;
    if (s == RetoucheFiltre) {
        // The reduced copies are made from the new picture before CopierPixels(true) runs; the
        // mask modes below keep the same order.
        CreerImagesReduites();
        CopierPixels(true);
        D::ApercuDesactive = vb::False;
        // Filters 9 and 10 of this family are run again only after a reload from the base or
        // parked picture; 2, 6 and 7 after either reload.
        if (D::FamilleFiltre == 0) {
            switch (D::FiltreCourant) {
            case 2: mod_Filtre::CalculerHistogramme(); break;
            case 6: mod_Filtre::AppliquerContrasteLocal(); break;
            case 7: mod_Filtre::CalculerEgaliseur(); break;
            case 9:
                if (!depuisImageCourante) mod_Filtre::FlouterTampon();
                break;
            case 10:
                if (!depuisImageCourante) mod_Filtre::DefinirGammasFixes();
                break;
            default: break;
            }
        } else if (D::FamilleFiltre == 6 && (D::FiltreMorphologie == 2 || D::FiltreMorphologie == 3)) {
            ReinitialiserNoirBlanc();
        } else if (D::FamilleFiltre == 7 && D::FiltreEffet == 4) {
            ChargerImageImagerie();
        }
    } else if (s == RetoucheMasque || s == RetoucheMasqueFusion) {
        CreerImagesReduites();
        CopierPixels(true);
    }
    D::PlacementMasque[1] = vb::False;
    D::ResultatFiltreEnAttente = vb::False;
    // Just one of the three branches draws, and mask editing wins if both edit flags are set. The
    // overlay's brush takes the new picture with an identity matrix, so one texture pixel covers
    // one picture pixel until the matrix is changed.
    if (s == RetoucheFusion && D::EditionMasque != vb::False) {
        D::MaskTexture = QBrush(D::curImage);
        D::MaskMatrix = QTransform();
        mod_Mask::DessinerMasque();
    } else if (s == RetoucheFusion && D::EditionFusion != vb::False) {
        D::FusionTexture = QBrush(D::curImage);
        D::FusionMatrix = QTransform();
        mod_Fusion::DessinerFusion();
    } else {
        mod_Tracer::RedessinerImage();
    }
}

// The blend layer from a pixel array of the working size.
void CreerFusion(const std::vector<uint8_t>& pixels) {
    // The pixels must match ImageLargeur by ImageHauteur, since both the file and the picture are
    // made with those sizes. The callers check this beforehand. Neither D::data nor D::curImage is
    // changed here.
    mod_Api::SauverPixels(pixels, CheminFusion(), D::ImageLargeur, D::ImageHauteur);
    D::FusionTexture = QBrush();
    D::FusionImage = mod_UndoRedoImage::ImagePixels(pixels, D::ImageLargeur, D::ImageHauteur);
    D::FusionTexture = QBrush(D::FusionImage);
    D::FusionMatrix = QTransform();
    D::FusionChargee = vb::True;
    mod_Fusion::AfficherCalque();
    // A refresh that was waiting for a blend layer runs once: the flag is cleared before the call.
    if (D::FusionEnAttente != vb::False) {
        D::FusionEnAttente = vb::False;
        mod_Fusion::RafraichirFusion();
    }
}

// The brush keeps a painter open on the working picture between strokes: it
// is ended before a reload replaces the picture, and the rebuild after the
// reload makes it again.
void TerminerDessinImage() { D::curImageGraphics.reset(); }

} // namespace

// The picture is read and checked before anything is replaced. The pixels then move into D::data,
// from which RestaurerImageDepuisDump makes the working picture, so that assignment has to come
// first.
void RechargerImageTravail(bool depuisBox) {
    FermerFiltreMasqueSiOuvert();
    std::vector<uint8_t> pixels;
    if (!LireImageStockee(depuisBox ? CheminBox() : CheminBase(), pixels)) return;
    D::data = std::move(pixels);
    TerminerDessinImage();
    mod_UndoRedoImage::RestaurerImageDepuisDump();
    D::FusionEnAttente = vb::False;
    SauverImageCourante();
    ReconstruireApresRechargement(false);
    // A transparent layer made on entry counts as unpainted again after the reload, so FinirEffet
    // removes it if the flag is still set on leaving. With no such layer the flag becomes false.
    D::CalqueTransparentVide = D::CalqueTransparentCree;
    LibererSiPasFiltre();
}

void ChargerImageCourante() {
    TerminerDessinImage();
    mod_PreparationFinir::RemplacerImageCourante(QImage());
    D::curImageRoot = QImage();
    std::vector<uint8_t> pixels;
    int32_t w = 0, h = 0;
    // Here the file gives its own width and height, while LireImageStockee insists on the working
    // size.
    if (!mod_Api::ChargerPixels(pixels, CheminImageCourante(), w, h)) return;
    const QImage lue = mod_UndoRedoImage::ImagePixels(pixels, w, h);
    // A working size of zero or less would make a null QImage below, on which no painter can open.
    if (lue.isNull() || D::ImageLargeur <= 0 || D::ImageHauteur <= 0) return;
    // A picture of another size is stretched to the working size.
    QImage travail(D::ImageLargeur, D::ImageHauteur, QImage::Format_ARGB32);
    travail.fill(Qt::transparent);
    {
        // The inner block ends the painter before the picture is handed on.
        QPainter peintre(&travail);
        // Source mode writes the pixels with their own alpha instead of blending them over what is
        // there.
        peintre.setCompositionMode(QPainter::CompositionMode_Source);
        peintre.setRenderHint(QPainter::SmoothPixmapTransform, D::QualiteComposition == 1);
        // The whole file fills the working rectangle without keeping its proportions: a 3000 x
        // 3000 picture in a working size of 2000 x 1500 is scaled by 2/3 across and 1/2 down.
        peintre.drawImage(QRect(0, 0, D::ImageLargeur, D::ImageHauteur), lue);
    }
    mod_PreparationFinir::RemplacerImageCourante(travail);
    SauverImageCourante();
    ReconstruireApresRechargement(true);
}

// Reads the same two sources as RechargerImageTravail, but the pixels become the blend layer and
// the working picture stays.
void CreerFusionDepuisSauvegarde(bool depuisBox) {
    FermerFiltreMasqueSiOuvert();
    std::vector<uint8_t> pixels;
    if (!LireImageStockee(depuisBox ? CheminBox() : CheminBase(), pixels)) return;
    CreerFusion(pixels);
}

void CreerFusionDepuisImage() {
    FermerFiltreMasqueSiOuvert();
    // A picture of another size is refused without a message. This also covers an empty picture,
    // whose width and height are 0, as long as the working size is not zero.
    if (D::curImage.width() != D::ImageLargeur || D::curImage.height() != D::ImageHauteur) return;
    CreerFusion(mod_UndoRedoImage::PixelsImage(D::curImage));
}

} // namespace mod_PreparationFinir
