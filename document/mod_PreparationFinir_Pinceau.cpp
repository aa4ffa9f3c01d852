// The brush preparation: closing the kind prepared last, preparing the
// current kind and the standard brush's variant, and the ribbon's opacity
// ladder.
#include "document/mod_PreparationFinir.h"

#include "brushes/brush_pane.h"
#include "brushes/fenetres_Pinceaux_AConstruire.h"
#include "brushes/mod_Brosse.h"
#include "brushes/mod_BrosseSub.h"
#include "brushes/mod_Curseur.h"
#include "brushes/state_brushes.h"
#include "canvas/mod_Tracer.h"
#include "canvas/state_view.h"
#include "core/PreferencesFichier.h"
#include "core/main_window.h"
#include "core/state_preferences.h"
#include "core/state_resources.h"
#include "document/state_clipboard.h"
#include "document/state_retouche.h"
#include "document/state_undo.h"
#include "document/tool_modes.h"
#include "filters/mask/mod_Fusion.h"
#include "platform/vb_numbers.h"
#include "ui/frm_Curseur.h"
#include "ui/state_shell.h"

#include <cmath>

namespace mod_PreparationFinir {

namespace D = mod_Declaration;
using namespace tool_modes;

namespace {

constexpr int32_t VarianteTeinte = 6, VarianteHuile = 2;

void Effacer(std::vector<uint8_t>& v) { std::vector<uint8_t>().swap(v); }

void FermerModePrecedent() {
    switch (D::ModePinceauPrecedent) {
    case 0:
    case 7:
        // Red eyes always saved the user's opacity on preparing, so its
        // closing always gives it back; the standard brush did only as tint.
        if (D::ModePinceauPrecedent == 7 || D::TypePinceau == VarianteTeinte) D::OpacitePinceau = D::OpacitePinceauSauvee;
        if (vb::IsTrue(D::PinceauFusion)) {
            D::PinceauFusion = vb::False;
            mod_Fusion::TerminerPinceauFusion();
        }
        break;
    case 1:
        mod_BrosseSub::LibererBrosseMotif();
        D::MotifSelection = QBrush();
        D::AncCurImageTexture = QBrush();
        break;
    case 2:
        D::OpacitePinceau = D::OpacitePinceauSauvee;
        if (D::VariantePinceau2 == 3) LibererBitmapTravail();
        break;
    case 3:
        if (!vb::IsTrue(D::PaletteOuverte)) Effacer(D::Peigne);
        break;
    case 5:
        if (!vb::IsTrue(D::PaletteOuverte)) Effacer(D::Peigne);
        D::cImageMove = QImage();
        LibererBitmapTravail();
        break;
    case 9:
    case 10:
    case 11:
        D::OpacitePinceau = D::OpacitePinceauSauvee;
        Effacer(D::DataPlus);
        Effacer(D::DataMoins);
        break;
    default:
        break;
    }
}

// The painting colour grey g on a white background, with the views that show them.
void ReinitialiserCouleurs(int32_t g) {
    CreerImageBlanche();
    D::RougeRemplissage = D::VertRemplissage = D::BleuRemplissage = g;
    D::CouleurRemplissage = uint32_t(g) | uint32_t(g) << 8 | uint32_t(g) << 16;
    D::RougeFond = D::VertFond = D::BleuFond = 255;
    D::CouleurFond = 0xFFFFFF;
    main_window::ActuCouleurs(true);
    mod_Curseur::ChoisirCurseur();
}

// The hardness goes through the tip editor's slider, so that the slider shows
// the tip the stroke paints with and a later move starts from there.
void PointeDouce() {
    if (D::DuretePinceau > 0) frm_Curseur::ReglerDurete(0);
    mod_Curseur::CalculerBordsCurseur();
    mod_Curseur::CreerBitmapCurseur();
}

void SourcePixels() {
    SauverImageCourante();
    CopierPixels(false);
}

// The tint brush and red eyes paint at full opacity over DataRoot's pixels.
void PreparerOpaque() {
    ReinitialiserCouleurs(0);
    D::OpacitePinceauSauvee = D::OpacitePinceau;
    D::OpacitePinceau = 255;
    main_window::ReglerRubanPinceau(10, 255);
    brush_pane::DefinirOpacite(255);
    PointeDouce();
    SourcePixels();
    mod_Tracer::RedessinerImage();
    D::curImageRoot = QImage();
    D::sImageRoot = QImage();
    D::sImage = QImage();
    D::curImageGraphics.reset();
    Effacer(D::DataPinceau);
    Effacer(D::sData);
    Effacer(D::sDataRoot);
}

// Density, saturation and sharpness paint mid grey over plus and minus tables.
void PreparerTonal() {
    ReinitialiserCouleurs(128);
    D::OpacitePinceauSauvee = D::OpacitePinceau;
    main_window::ReglerRubanPinceau(OpaciteRuban(D::OpacitePinceau), 128);
    PointeDouce();
    SourcePixels();
    // The strokes mix these two pictures into the picture and paint nothing
    // without them; the saturation and sharpness ones read DataRoot, just made.
    mod_Fusion::PreparerFourchettes();
    mod_Tracer::RedessinerImage();
    D::curImageRoot = QImage();
    D::curImageGraphics.reset();
    Effacer(D::DataPinceau);
}

void PreparerMode(int32_t mode) {
    switch (mode) {
    case 0:
        if (D::TypePinceau == VarianteTeinte) return PreparerOpaque();
        AjusterVariantePinceau();
        mod_BrosseSub::PreparerMasqueBrosse(true);
        if (vb::IsTrue(D::PinceauFusion)) mod_Fusion::TerminerPinceauFusion();
        break;
    case 1:
        mod_BrosseSub::CreerBrosseMotif(bool(D::MotifMatrix));
        mod_Curseur::CreerBitmapCurseur();
        mod_BrosseSub::PreparerMasqueBrosse(true);
        break;
    case 2:
        if (D::VariantePinceau2 == 3) {
            mod_BrosseSub::PreparerMasqueBrosse(true);
            CreerBitmapTravail();
            D::OpacitePinceauSauvee = D::OpacitePinceau;
        } else {
            ReinitialiserCouleurs(0);
            D::OpacitePinceauSauvee = D::OpacitePinceau;
            main_window::ReglerRubanPinceau(OpaciteRuban(D::OpacitePinceau), 255);
            PointeDouce();
            mod_Tracer::RedessinerImage();
        }
        break;
    case 3:
        SauverImageCourante();
        mod_Curseur::CreerBitmapCurseur();
        mod_BrosseSub::PreparerMasqueBrosse(true);
        // The comb locks the whole picture into data.
        std::vector<uint8_t>().swap(D::data);
        if (D::ImageLargeur > 0 && D::ImageHauteur > 0)
            D::data.assign(size_t(D::ImageLargeur) * 4 * size_t(D::ImageHauteur) + 1, 0);
        break;
    case 4:
        mod_Curseur::CreerBitmapCurseur();
        mod_BrosseSub::PreparerMasqueBrosse(true);
        break;
    case 5:
        // The stamp copies from the backup, which the end of a standard
        // stroke takes before laying the stroke: taken again, the clone starts
        // from the picture as it stands, its last stroke with it.
        SauverImageCourante();
        brush_pane::DefinirOpacite(255);
        mod_Curseur::CreerBitmapCurseur();
        D::RejeuTrace = D::EnregistrementSouris = vb::False;
        CreerBitmapTravail();
        mod_BrosseSub::PreparerMasqueBrosse(true);
        break;
    case 6:
        mod_Curseur::CreerBitmapCurseur();
        mod_Brosse::PreparerTampon(true);
        D::RejeuTrace = D::EnregistrementSouris = vb::False;
        break;
    case 7:
        D::RestreindreSelection = vb::False;
        PreparerOpaque();
        break;
    case 8:
        if (!vb::IsTrue(D::Preferences.TipCorrecteurMasque)) frm_TipCorrecteur::AfficherModal();
        SauverImageCourante();
        mod_Curseur::CreerBitmapCurseur();
        mod_BrosseSub::PreparerMasqueBrosse(true);
        break;
    case 9:
    case 10:
    case 11:
        PreparerTonal();
        break;
    default: // unknown kinds prepare nothing
        break;
    }
}

} // namespace

int32_t OpaciteRuban(double opacitePanneau) {
    const int32_t d = int32_t(std::floor(opacitePanneau));
    // 71 to 140 is split in three bands so that every ribbon step is reachable.
    struct Palier {
        int32_t bas;
        int32_t valeur;
    };
    static constexpr Palier paliers[] = {{191, 10}, {141, 9}, {101, 8}, {86, 7}, {71, 6}, {51, 5},
                                         {41, 4},   {36, 3},  {31, 2},  {26, 1}};
    for (const Palier& p : paliers)
        if (d >= p.bas) return p.valeur;
    return 0;
}

void Preparer() {
    D::mImagePartielle = QImage();
    FermerModePrecedent();
    brush_pane::DefinirOpacite(D::ModePinceau == 8 ? double(D::OpaciteCorrecteur.load()) : double(D::OpacitePinceau));
    mod_Curseur::CalculerBordsCurseur();
    PreparerMode(D::ModePinceau);
    D::sImageRoot = QImage();
    D::sImage = QImage();
    Effacer(D::sData);
    Effacer(D::sDataRoot);
    D::ModePinceauPrecedent = D::ModePinceau;
}

void RefaireTamponsTonals() {
    CopierPixels(false);
    // Made from DataRoot, just copied.
    mod_Fusion::PreparerFourchettes();
    CreerImageBlanche();
}

void AjusterVariantePinceau() {
    if (D::ModeOutil != OutilRetouche) return;
    mod_Curseur::CreerBitmapCurseur();
    if (D::ModePinceau == 0 && D::TypePinceau == VarianteHuile) {
        if (!vb::IsTrue(D::Preferences.TipHuileMasque) && D::SousModeOutil == RetouchePinceau)
            frm_TipHuile::AfficherModal();
        if (D::DuretePinceau != 50) {
            frm_Curseur::ReglerDurete(50);
            mod_Curseur::CreerBitmapCurseur();
        }
        if (D::OpacitePinceau < 255) {
            D::OpacitePinceau = 255;
            brush_pane::DefinirOpacite(255);
            mod_Curseur::CreerBitmapCurseur();
        }
    }
    if ((D::ModePinceau == 0 && D::TypePinceau == VarianteTeinte) || D::ModePinceau == 7) {
        SauverImageCourante();
        CreerBitmapTravail();
    }
}

} // namespace mod_PreparationFinir
