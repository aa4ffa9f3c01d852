// The filter preparation: the previous filter's windows and tables closed,
// the backup and reduced copies the preview works on, what the chosen filter
// needs up front, and the picture slots of the colour reduction.
#include "document/mod_PreparationFinir.h"

#include "core/PreferencesFichier.h"
#include "core/state_preferences.h"
#include "core/state_resources.h"
#include "document/busy_cursor.h"
#include "document/mod_DetruireAutre.h"
#include "document/state_clipboard.h"
#include "document/state_retouche.h"
#include "document/state_transformation.h"
#include "document/state_undo.h"
#include "filters/fenetres_Filtres_AConstruire.h"
#include "filters/mod_Filtre.h"
#include "filters/state_filters.h"
#include "platform/vb_numbers.h"
#include "ui/state_dialogs.h"
#include "ui/state_shell.h"

namespace mod_PreparationFinir {

namespace D = mod_Declaration;

namespace {

// Family 0's filters with a window or a preparation of their own.
constexpr int32_t FiltreBalance = 1, FiltreHistogramme = 2, FiltreClairFonce = 6, FiltreEgaliseur = 7;
constexpr int32_t FiltreFlouSource = 9, FiltreDetail = 10, FiltreLentille = 11, FiltreCourbes = 12;
constexpr int32_t FiltreNiveaux = 13, FiltreCorrectionSelective = 14;

void RefaireTableauTravail() {
    std::vector<uint8_t>().swap(D::data);
    if (D::ImageLargeur > 0 && D::ImageHauteur > 0)
        D::data.assign(size_t(D::ImageLargeur) * 4 * size_t(D::ImageHauteur) + 1, 0);
}

void PreparerFamille0(int32_t filtre) {
    switch (filtre) {
    case FiltreBalance:
        if (!vb::IsTrue(D::Preferences.TipBalanceMasque)) frm_TipBalance::AfficherModal();
        break;
    case FiltreHistogramme: {
        busy_cursor::CurseurAttenteTemporaire attente;
        mod_Filtre::CalculerHistogramme();
        break;
    }
    case FiltreClairFonce: {
        busy_cursor::CurseurAttenteTemporaire attente;
        mod_Filtre::AppliquerContrasteLocal();
        break;
    }
    case FiltreEgaliseur: {
        busy_cursor::CurseurAttenteTemporaire attente;
        mod_Filtre::CalculerEgaliseur();
        break;
    }
    case FiltreFlouSource: mod_Filtre::FlouterTampon(); break;
    case FiltreDetail: mod_Filtre::DefinirGammasFixes(); break;
    case FiltreLentille:
        // The lens preview is costly: with a neutral parameter nothing shows.
        if (D::NiveauLentille.load() != 0) {
            busy_cursor::CurseurAttenteTemporaire attente;
            mod_Filtre::AppliquerLentille();
        }
        break;
    case FiltreCourbes:
        frm_Curves::AfficherEnfant();
        D::CourbesOuvert = true;
        break;
    case FiltreNiveaux:
        if (!D::NiveauxOuvert) frm_Niveaux::AfficherEnfant();
        D::NiveauxOuvert = true;
        break;
    case FiltreCorrectionSelective: frm_CorrectionSelect::AfficherEnfant(); break;
    default: break;
    }
}

} // namespace

void ViderImagesImagerie() {
    for (QImage& image : D::ImagesImagerie) image = QImage();
}

void FermerFenetresReglage(int32_t famille, int32_t filtre) {
    if (D::NiveauxOuvert && !(famille == 0 && filtre == FiltreNiveaux)) {
        frm_Niveaux::Decharger();
        D::NiveauxOuvert = false;
    }
    if (D::CourbesOuvert && !(famille == 0 && filtre == FiltreCourbes)) {
        frm_Curves::Decharger();
        D::CourbesOuvert = false;
    }
}

void PreparerFiltre() {
    D::ApercuApplique = vb::False;
    if (vb::IsTrue(D::FiltreMasqueOuvert)) {
        frm_MaskFiltre::Decharger();
        D::FiltreMasqueOuvert = vb::False;
    }
    FermerFenetresReglage(D::FamilleFiltre, D::FiltreCourant);
    ViderImagesImagerie();
    mod_Filtre::LibererEgaliseur();
    mod_Filtre::LibererHistogramme();
    mod_Filtre::LibererGammasFixes();
    mod_Filtre::LibererImagesFiltre();
    std::vector<uint8_t>().swap(D::DataSource);
    mod_DetruireAutre::DetruireAutre();
    SauverImageCourante();
    CreerImagesReduites();
    CopierPixels(true);
    RefaireTableauTravail();
    D::ApercuSuspendu = vb::False;
    if (D::FamilleFiltre == 0) PreparerFamille0(D::FiltreCourant);
    else if (D::FamilleFiltre == 6 && (D::FiltreMorphologie == 2 || D::FiltreMorphologie == 3))
        ReinitialiserNoirBlanc();
    else if (D::FamilleFiltre == 7 && D::FiltreEffet == 4)
        ChargerImageImagerie();
    D::FamilleFiltrePrecedente = D::FamilleFiltre;
    RefaireTableauTravail();
}

void ReinitialiserNoirBlanc() {
    D::RougeRemplissage = D::VertRemplissage = D::BleuRemplissage = 0;
    D::CouleurRemplissage = 0;
    D::CouleurFond = 0xFFFFFF;
}

void ChargerImageImagerie() {
    ViderImagesImagerie();
    if (D::curImage.isNull()) return;
    D::ImagesImagerie[0] = D::curImage.convertToFormat(QImage::Format_ARGB32);
    D::ImagesImagerie[2] = Reechantillonner(D::ImagesImagerie[0], D::LargeurApercu, D::HauteurApercu);
}

} // namespace mod_PreparationFinir
