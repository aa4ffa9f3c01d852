#include "brushes/mod_Pinceau.h"

#include "brushes/mod_Brosse.h"
#include "brushes/mod_BrosseAutre.h"
#include "brushes/mod_BrosseSub.h"
#include "brushes/mod_Copie.h"
#include "brushes/mod_Correcteur.h"
#include "brushes/mod_Curseur.h"
#include "brushes/mod_Warp.h"
#include "brushes/state_brushes.h"
#include "brushes/state_stroke.h"
#include "canvas/mod_Tracer.h"
#include "canvas/state_view.h"
#include "core/busy_flag.h"
#include "core/main_window.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "document/mod_PreparationFinir.h"
#include "document/mod_UndoRedo.h"
#include "document/state_clipboard.h"
#include "document/state_editing.h"
#include "document/state_retouche.h"
#include "document/state_transformation.h"
#include "document/tool_modes.h"
#include "i18n/captions_propres.h"
#include "i18n/mod_Caption.h"
#include "platform/dialogs.h"
#include "platform/vb_numbers.h"
#include "ui/state_dialogs.h"
#include "ui/state_ribbon.h"
#include "ui/state_shell.h"
#include "ui/state_tool_options.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <memory>

namespace mod_Pinceau {

namespace D = mod_Declaration;
using namespace tool_modes;

namespace {

constexpr int32_t VarianteTeinte = 6;

using Moteur = void (*)();

// The engine of one step, by brush kind and variant; null for a kind above
// 11 or a standard variant above 6.
Moteur MoteurTrait() {
    switch (D::ModePinceau) {
    case 0:
        if (D::TypePinceau == 0) return mod_Brosse::TracerPinceau;
        if (D::TypePinceau >= 1 && D::TypePinceau <= 5) return mod_Brosse::TracerPinceauOriente;
        if (D::TypePinceau == VarianteTeinte) return mod_Brosse::TracerPinceauMasque;
        return nullptr;
    case 1:
        if (vb::IsTrue(D::ApercuMotif)) return mod_BrosseSub::DessinerBrosse;
        if (D::VariantePinceau1 == 2) return mod_BrosseAutre::PeindreRegionBalayee;
        return mod_Brosse::TracerPinceauMotif;
    case 2:
        return D::VariantePinceau2 == 3 ? mod_BrosseAutre::PeindreOpacite : mod_BrosseAutre::PeindreTransparenceTexture;
    case 3: return mod_BrosseAutre::AppliquerPeigne;
    case 4: return mod_BrosseAutre::AppliquerMelange;
    case 5: return mod_Copie::AppliquerTampon;
    case 6: return mod_Warp::AppliquerWarp;
    case 8: return mod_Correcteur::AppliquerCorrecteur;
    case 7:
    case 9:
    case 10:
    case 11: return mod_Brosse::TracerPinceauMasque;
    default: return nullptr;
    }
}

// Kinds that keep a backup of the picture from the stroke start.
bool SauveRacineAuDebut() {
    const int32_t k = D::ModePinceau;
    return (k == 0 && D::TypePinceau == VarianteTeinte) || k == 7 || k == 9 || k == 10 || k == 11;
}

// A painter on the picture, or null when none can be had (a null picture).
std::unique_ptr<QPainter> OuvrirDessin(QImage& image) {
    if (image.isNull()) return nullptr;
    auto dessin = std::make_unique<QPainter>(&image);
    if (!dessin->isActive()) return nullptr;
    return dessin;
}

void Qualite(QPainter& dessin) {
    dessin.setRenderHint(QPainter::Antialiasing, true);
    dessin.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

QImage CalqueTransparent() {
    if (D::ImageLargeur <= 0 || D::ImageHauteur <= 0) return QImage();
    QImage calque(D::ImageLargeur, D::ImageHauteur, QImage::Format_ARGB32);
    if (!calque.isNull()) calque.fill(Qt::transparent);
    return calque;
}

// A new transparent stroke layer with its graphics, clipped to the selection.
// A layer that cannot be had is said, and the stroke paints nothing.
void NouveauCalqueTrait() {
    D::curImageTempGraphics.reset();
    D::curImageTemp = CalqueTransparent();
    D::curImageTempGraphics = OuvrirDessin(D::curImageTemp);
    if (!D::curImageTempGraphics && D::ImageLargeur > 0 && D::ImageHauteur > 0) {
        D::curImageTemp = QImage();
        D::SourisEnfoncee = vb::False;
        vb::MsgBox(captions_propres::Texte(captions_propres::CalqueTropGrand), vb::vbOKOnly);
        return;
    }
    if (D::curImageTempGraphics) Qualite(*D::curImageTempGraphics);
    mod_BrosseSub::DefinirClipSelection();
}

// The working picture's graphics made again; the message when none can be had.
bool RecreerDessinImage(bool avertir) {
    D::curImageGraphics.reset();
    D::curImageGraphics = OuvrirDessin(D::curImage);
    if (!D::curImageGraphics) {
        if (avertir) vb::MsgBox(captions_propres::Texte(captions_propres::CalqueTropGrand), vb::vbOKOnly);
        return false;
    }
    Qualite(*D::curImageGraphics);
    mod_BrosseSub::DefinirClipSelection();
    return true;
}

// The comb's tooth colours: n + 1 triples of the fill colour (blue, green,
// red) in an array of 3n + 4 bytes.
void PreparerPeigne() {
    const int32_t n = std::max(0, int32_t(std::lround(double(D::EchelleImageX) * D::TaillePinceau)));
    D::Peigne.assign(size_t(3 * n + 4), 0);
    for (int32_t i = 0; i <= n; ++i) {
        D::Peigne[size_t(3 * i)] = uint8_t(D::BleuRemplissage);
        D::Peigne[size_t(3 * i + 1)] = uint8_t(D::VertRemplissage);
        D::Peigne[size_t(3 * i + 2)] = uint8_t(D::RougeRemplissage);
    }
    D::CompteurTrait = 0;
    RecreerDessinImage(false);
}

// The stroke start's question while a fade waits: Yes validates, No keeps
// the stroke at the brush opacity. The click that raised it paints nothing.
void DemanderValidation() {
    D::SourisEnfoncee = vb::False;
    if (vb::MsgBox(mod_Caption::GetCaption178(16), vb::vbYesNo) == vb::vbYes) {
        ValiderPinceau();
        D::SourisEnfoncee = vb::False;
    } else {
        mod_Tracer::RedessinerImage();
    }
    D::AttenuationEnAttente = vb::False;
}

// Draws the source over the backup copy at the fade's percent.
void ComposerSurRacine(const QImage& source) {
    if (source.isNull() || D::curImageRoot.isNull()) return;
    QPainter dessin(&D::curImageRoot);
    if (!dessin.isActive()) return;
    Qualite(dessin);
    dessin.setOpacity(std::clamp(D::Attenuation.load(), 0, 100) / 100.0);
    const QRect tout(0, 0, D::ImageLargeur, D::ImageHauteur);
    dessin.drawImage(tout, source, tout);
}

} // namespace

bool PeintDansCalque() {
    // The eraser's sub-mode keeps its stroke image in the layer: each of its
    // steps has laid it already, and laying it again would paint the image
    // itself into the picture.
    return D::SousModeOutil == RetouchePinceau &&
           ((D::ModePinceau == 0 && D::TypePinceau != VarianteTeinte) || D::ModePinceau == 1);
}

void DebutPinceau() {
    if (vb::IsTrue(D::AttenuationEnAttente)) DemanderValidation();
    D::SourisPrecedenteX = int32_t(std::nearbyint(D::SourisX));
    D::SourisPrecedenteY = int32_t(std::nearbyint(D::SourisY));
    D::CompteurTrait = 0;
    D::PremierPointFait = vb::False;
    D::CacheFondValide = false;
    if (D::SousModeOutil != RetouchePinceau) return;
    const int32_t k = D::ModePinceau;
    if (PeintDansCalque()) {
        if (k == 1) mod_BrosseSub::ChargerMotifDansDataRoot();
        D::curImageRoot = QImage();
        NouveauCalqueTrait();
        mod_BrosseSub::DefinirOpaciteTrait();
    } else if (SauveRacineAuDebut()) {
        if (vb::IsTrue(D::RejeuTrace)) return;
        if (vb::IsTrue(D::RacineAJour))
            D::RacineAJour = vb::False;
        else
            mod_PreparationFinir::SauverImageCourante();
    } else if (k == 2 && D::VariantePinceau2 == 3) {
        // The layer gathers one stroke: an earlier stroke's pixels would be
        // made opaque or transparent again by this stroke's choice.
        mod_PreparationFinir::CreerBitmapTravail();
    } else if (k == 3) {
        PreparerPeigne();
    } else if (k == 4) {
        // The mix brush's own options re-create the graphics and size the tip;
        // a clean brush, or one loaded with the fill colour, starts empty.
        D::curImageGraphics.reset();
        if (vb::IsTrue(D::Option3601) || vb::IsTrue(D::Option3602)) DimensionnerCurseur();
    } else if (k == 5) {
        mod_Copie::EffacerTrait();
    }
}

void AppliquerPinceau() {
    if (vb::IsTrue(D::EnregistrementSouris) && vb::IsTrue(D::Option3210)) return;
    if (Moteur moteur = MoteurTrait()) moteur();
}

void TerminerPinceau() {
    D::TraitPinceauTermine = vb::True;
    D::CalquePinceau = QImage();
    if (PeintDansCalque()) {
        mod_PreparationFinir::SauverImageCourante();
        std::unique_ptr<QPainter> temporaire;
        QPainter* dessin = D::curImageGraphics.get();
        if (!dessin) {
            temporaire = OuvrirDessin(D::curImage);
            dessin = temporaire.get();
        }
        if (dessin && !D::curImageTemp.isNull()) {
            dessin->save();
            if (D::OpacitePinceau < 255) dessin->setOpacity(std::clamp(D::AttributsOpacitePinceau, 0.0, 1.0));
            const QRect tout(0, 0, D::ImageLargeur, D::ImageHauteur);
            dessin->drawImage(tout, D::curImageTemp, tout);
            dessin->restore();
        }
    }
    D::SourisEnfoncee = vb::False;
    if (vb::IsTrue(D::Option3148)) mod_BrosseAutre::AppliquerAquarelle();
    D::AttenuationEnAttente = vb::False;
    const double fondu = double(255 - std::clamp(D::OpacitePinceau, 0, 255)) * 100.0 / 255.0;
    D::SynchroAttenuation = vb::True;
    main_window::PositionnerAttenuation(fondu);
    D::SynchroAttenuation = vb::False;
    // The slider raises no change when it already stands there (an opaque
    // stroke after another, or the first one): the percent a validation lays
    // the stroke at is set here as well, so that it is the one the slider shows.
    D::Attenuation = vb::CLng(100.0 - fondu);
    D::TraitAValider = vb::True;
    D::Peigne.clear();
    InitialiserCalquePinceau();
}

void ValiderPinceau() {
    if ((D::ModePinceau == 0 && D::TypePinceau == VarianteTeinte) || D::ModePinceau == 3 || D::ModePinceau == 8) {
        ValiderPinceauDirect();
        return;
    }
    if (!D::ActionEnCours) {
        D::RacineAJour = vb::True;
        // The kinds whose engines paint straight into the working picture
        // (red eyes, retouch, paint, mix, clone, and the eraser) leave nothing
        // of the stroke in the stroke layer: laying that layer over the backup
        // would give back the picture without the stroke the user asked to
        // validate.
        if (PeintDansCalque())
            ComposerCalqueTrait();
        else
            ComposerImageTrait();
        // The working picture is replaced: no painter may stay open on the old one.
        D::curImageGraphics.reset();
        mod_PreparationFinir::RestaurerImageCourante();
    }
    D::AttenuationEnAttente = vb::False;
    D::TraitAValider = vb::False;
    mod_UndoRedo::SauverEtat(true);
    mod_Tracer::Redessiner(true);
    InitialiserCalquePinceau();
}

void ValiderPinceauDirect() {
    if (!D::ActionEnCours) {
        D::RacineAJour = vb::True;
        ComposerImageTrait();
        D::curImageGraphics.reset();
        mod_PreparationFinir::RestaurerImageCourante();
        mod_Curseur::CreerBitmapCurseur();
        if (D::ModePinceau == 0 && D::TypePinceau == VarianteTeinte) mod_PreparationFinir::CopierPixels(false);
    }
    D::AttenuationEnAttente = vb::False;
    D::TraitAValider = vb::False;
    mod_UndoRedo::SauverEtat(true);
}

void ComposerCalqueTrait() { ComposerSurRacine(D::curImageTemp); }

void ComposerImageTrait() {
    // Drawn from a copy: the working picture may have a painter open on it.
    ComposerSurRacine(D::curImage.copy());
}

void AbandonnerTrait() {
    D::TraitAValider = vb::False;
    D::AttenuationEnAttente = vb::False;
    if (D::curImageTemp.isNull()) return;
    // Emptied in place: a second layer of the picture's size is not needed.
    D::curImageTempGraphics.reset();
    D::curImageTemp.fill(Qt::transparent);
}

void InitialiserCalquePinceau() {
    if (vb::IsTrue(D::EntreeModeImageEnCours)) return;
    busy_flag::OccupationSauvee occupe;
    if (!vb::IsTrue(D::FiltreMasqueOuvert) && D::SousModeOutil == RetouchePinceau) {
        if (!PeintDansCalque()) return;
        if (D::ModePinceau == 1) D::CalquePinceau = CalqueTransparent();
        RecreerDessinImage(true);
        mod_BrosseSub::DefinirOpaciteTrait();
        mod_BrosseSub::RedessinerCacheCanevas();
    } else if (D::SousModeOutil == RetoucheSeamCarving) {
        RecreerDessinImage(false);
    }
}

void DimensionnerCurseur() { mod_Curseur::DimensionnerTamponCurseur(D::TailleTamponPinceau); }

} // namespace mod_Pinceau
