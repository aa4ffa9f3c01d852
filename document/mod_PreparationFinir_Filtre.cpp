// The filter preparation: the previous filter's windows and tables closed,
// the backup and reduced copies the preview works on, what the chosen filter
// needs up front, and the picture slots of the colour reduction.
#include "document/mod_PreparationFinir.h"

#include "canvas/state_view.h"
#include "core/PreferencesFichier.h"
#include "core/main_window.h"
#include "core/state_preferences.h"
#include "core/state_resources.h"
#include "document/busy_cursor.h"
#include "document/mod_DetruireAutre.h"
#include "document/state_clipboard.h"
#include "document/state_retouche.h"
#include "document/state_transformation.h"
#include "document/state_undo.h"
#include "filters/fenetres_Filtres_AConstruire.h"
#include "filters/frm_CorrectionSelect.h"
#include "filters/frm_Curves.h"
#include "filters/frm_Niveaux.h"
#include "filters/mask/frm_MaskFiltre.h"
#include "filters/mod_Balance.h"
#include "filters/mod_Filtre.h"
#include "filters/state_filters.h"
#include "platform/slider.h"
#include "platform/vb_numbers.h"
#include "ui/frm_Controles.h"
#include "ui/state_dialogs.h"
#include "ui/state_shell.h"

#include <atomic>
#include <initializer_list>

namespace mod_PreparationFinir {

namespace D = mod_Declaration;

namespace {

// Family 0's filters with a window or a preparation of their own.
constexpr int32_t FiltreContraste = 0, FiltreBalance = 1, FiltreHistogramme = 2, FiltreGammaCouleurs = 3;
constexpr int32_t FiltreSaturationCouleurs = 4, FiltreVibrance = 5, FiltreClairFonce = 6, FiltreEgaliseur = 7;
constexpr int32_t FiltreFlouSource = 9, FiltreDetail = 10, FiltreLentille = 11, FiltreCourbes = 12;
constexpr int32_t FiltreNiveaux = 13, FiltreCorrectionSelective = 14;

// Family 7's colour-shift effects.
constexpr int32_t EffetGammaCouleurs = 6, EffetCouleurs = 7;

// A colour adjustment and the tool-options slider that shows it.
struct Reglage {
    std::atomic<int32_t>* valeur;
    const char* curseur;
};
const Reglage RContraste{&D::Contraste, "Contraste"}, RGamma{&D::Gamma, "Gamma"};
const Reglage RBrillance{&D::Brillance, "Brillance"}, RSaturation{&D::Saturation, "Saturation"};
const Reglage RRouge{&D::CorrectionRouge, "Red"}, RVert{&D::CorrectionVert, "Green"};
const Reglage RBleu{&D::CorrectionBleu, "Blue"};
const Reglage RDeltaL{&D::DeltaL, "DeltaL"}, RDeltaA{&D::DeltaA, "DeltaA"}, RDeltaB{&D::DeltaB, "DeltaB"};

// A new filter starts neutral: its values, sliders and boxes at 0.
void RemettreAZero(std::initializer_list<Reglage> reglages) {
    for (const Reglage& r : reglages) {
        r.valeur->store(0);
        if (const auto& mettre = main_window::Services().MettreCurseurAZero) mettre(QLatin1String(r.curseur));
    }
}

// The filters whose ribbon parameter is already set preview through the
// debounced timer instead of computing at once.
void ApercuDiffere(bool parametre) {
    if (parametre) main_window::DemarrerTimerFiltre();
}

// The backup as a share of the working picture's pixels: CopierPixels(true)
// takes them into DataRoot and drops it before anything paints, so the
// switch makes no picture-sized copy of its own for it.
void PartagerImageCourante() {
    if (!D::curImage.isNull()) D::curImageRoot = D::curImage;
}

// data made again, all zero, for W x H. An array of that size already held
// (the undo state's pixels, the previous filter's) is cleared in place: a
// fresh picture-sized block costs its page faults on every filter choice.
void RefaireTableauTravail() {
    if (D::ImageLargeur <= 0 || D::ImageHauteur <= 0) return std::vector<uint8_t>().swap(D::data);
    const size_t taille = size_t(D::ImageLargeur) * 4 * size_t(D::ImageHauteur) + 1;
    if (D::data.size() != taille) std::vector<uint8_t>().swap(D::data);
    D::data.assign(taille, 0);
}

void PreparerFamille0(int32_t filtre) {
    switch (filtre) {
    case FiltreContraste: RemettreAZero({RContraste, RGamma, RBrillance}); break;
    case FiltreBalance:
        RemettreAZero({RDeltaL, RDeltaA, RDeltaB});
        if (!vb::IsTrue(D::Preferences.TipBalanceMasque)) frm_TipBalance::AfficherModal();
        break;
    case FiltreHistogramme: {
        busy_cursor::CurseurAttenteTemporaire attente;
        mod_Filtre::CalculerHistogramme();
        ApercuDiffere(D::NiveauEtirement.load() != 0);
        break;
    }
    case FiltreGammaCouleurs: RemettreAZero({RGamma, RRouge, RVert, RBleu}); break;
    case FiltreSaturationCouleurs: RemettreAZero({RBrillance, RSaturation, RRouge, RVert, RBleu}); break;
    case FiltreVibrance: {
        busy_cursor::CurseurAttenteTemporaire attente;
        mod_Filtre::AppliquerVibrance();
        break;
    }
    case FiltreClairFonce: {
        busy_cursor::CurseurAttenteTemporaire attente;
        mod_Filtre::AppliquerContrasteLocal();
        ApercuDiffere(D::NiveauClair.load() != 0 || D::NiveauFonce.load() != 0);
        break;
    }
    case FiltreEgaliseur: {
        busy_cursor::CurseurAttenteTemporaire attente;
        mod_Filtre::CalculerEgaliseur();
        break;
    }
    case FiltreFlouSource: mod_Filtre::FlouterTampon(); break;
    case FiltreDetail:
        mod_Filtre::DefinirGammasFixes();
        ApercuDiffere(D::NiveauDetail.load() != 0);
        break;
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

// A filter's full pass takes its slider away while it runs; a newly chosen
// filter starts with those of the equaliser, stretch, lens and blur usable.
void RendreCurseursFiltres() {
    frm_Controles* c = frm_Controles::Instance();
    if (!c) return;
    for (qb::Slider* s : {c->SliderNiveauEqualiser, c->SliderStretch, c->SliderLentille, c->SliderFlou})
        if (s) s->setEnabled(true);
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
    D::ResultatFiltreEnAttente = vb::False;
    mod_Balance::ReinitialiserListeBalance();
    if (vb::IsTrue(D::FiltreMasqueOuvert)) {
        frm_MaskFiltre::Decharger();
        D::FiltreMasqueOuvert = vb::False;
    }
    FermerFenetresReglage(D::FamilleFiltre, D::FiltreCourant);
    // The colour balance is drawn live: no still of earlier filter work stays over the canvas.
    if (D::FamilleFiltrePrecedente == 0 && D::FiltreCourant == FiltreBalance) main_window::FigerCanevas(false);
    ViderImagesImagerie();
    mod_Filtre::LibererEgaliseur();
    mod_Filtre::LibererHistogramme();
    mod_Filtre::LibererGammasFixes();
    mod_Filtre::LibererImagesFiltre();
    std::vector<uint8_t>().swap(D::DataSource);
    mod_DetruireAutre::DetruireAutre();
    RendreCurseursFiltres();
    PartagerImageCourante();
    CreerImagesReduites();
    CopierPixels(true);
    RefaireTableauTravail();
    D::ApercuDesactive = vb::False;
    if (D::FamilleFiltre == 0) PreparerFamille0(D::FiltreCourant);
    else if (D::FamilleFiltre == 6 && (D::FiltreMorphologie == 2 || D::FiltreMorphologie == 3))
        ReinitialiserNoirBlanc();
    else if (D::FamilleFiltre == 7 && D::FiltreEffet == 4)
        ChargerImageImagerie();
    else if (D::FamilleFiltre == 7 && D::FiltreEffet == EffetGammaCouleurs)
        RemettreAZero({RGamma, RRouge, RVert, RBleu});
    else if (D::FamilleFiltre == 7 && D::FiltreEffet == EffetCouleurs)
        RemettreAZero({RRouge, RVert, RBleu});
    main_window::ActiverCommande(3570, true);
    D::FamilleFiltrePrecedente = D::FamilleFiltre;
    RefaireTableauTravail();
}

void ReinitialiserNoirBlanc() {
    D::RougeRemplissage = D::VertRemplissage = D::BleuRemplissage = 0;
    D::CouleurRemplissage = 0;
    D::RougeFond = D::VertFond = D::BleuFond = 255;
    D::CouleurFond = 0xFFFFFF;
    main_window::ActuCouleurs(false);
}

void ChargerImageImagerie() {
    ViderImagesImagerie();
    if (D::curImage.isNull()) return;
    D::ImagesImagerie[0] = D::curImage.convertToFormat(QImage::Format_ARGB32);
    D::ImagesImagerie[2] = Reechantillonner(D::ImagesImagerie[0], D::LargeurApercu, D::HauteurApercu);
}

} // namespace mod_PreparationFinir
