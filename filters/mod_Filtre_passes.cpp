// The one-pass filters (blurs, accentuation, flattening, noise reduction,
// contour, painting, the morphology filters, the cut-out), the filters run
// again while their slider moves (rock, emboss, mosaic, threshold) and the
// colour reduction.
#include "filters/mod_Filtre.h"

#include "brushes/mod_Curseur.h"
#include "canvas/mod_Tracer.h"
#include "canvas/state_view.h"
#include "core/main_window.h"
#include "core/state_resources.h"
#include "core/state_system.h"
#include "core/state_worker.h"
#include "document/mod_UndoRedoImage.h"
#include "document/state_project.h"
#include "document/state_retouche.h"
#include "document/state_undo.h"
#include "document/undo_files.h"
#include "filters/filter_frame.h"
#include "filters/state_filters.h"
#include "i18n/captions_propres.h"
#include "platform/colour_reduction.h"
#include "platform/dialogs.h"
#include "tarnwick/tarnwick.h"

#include <algorithm>
#include <vector>

namespace mod_Filtre {

namespace D = mod_Declaration;
namespace F = filter_frame;
using F::Boucler;
using F::JeuImages;

namespace {

const uint8_t* Arret() { return D::AdresseArretFiltre(); }

// The routes the dispatcher runs as worker jobs give back the menu and
// control 3570; the direct ones never disabled the menu.
constexpr uint32_t kFinTravail = F::RetourCommandes | F::RetourCurseurFleche;
constexpr uint32_t kFinDirecte = F::RetourCommande3570 | F::RetourCurseurFleche;

void CurseurAttente() {
    F::SurInterfaceFaire([] { mod_Curseur::AppliquerCurseurDessin(D::CurseurAttente); });
}

// One pass on the whole working picture: busy cursor, lock, the routine
// (given the copy of the working pixels taken before it), unlock, preview,
// FiltreApplique and the undo snapshot, the job ending. A set whose
// selection flags are missing while the pass is limited to them runs no
// routine; the job still ends.
template <class Routine>
void PasseUnique(Routine routine, uint32_t retour, int32_t saisies = 0, bool selection = true) {
    CurseurAttente();
    const JeuImages j = F::JeuFinal();
    if (F::Verrouiller(j)) {
        if (!selection || F::SelectionPrete(j)) {
            const std::vector<uint8_t> travail(*j.resultat);
            routine(j, travail.data());
        }
        F::Deverrouiller(j);
    }
    F::FinirPasse(j);
    F::Terminer(retour, saisies);
}

// The untouched pixels, needed by the routines that read them.
bool Intacts(const JeuImages& j) { return F::Pret(j, {j.source}); }

} // namespace

// ---------------------------------------------------------------------------
// One-pass filters
// ---------------------------------------------------------------------------

void AppliquerFlouGaussien() {
    PasseUnique(
        [](const JeuImages& j, const uint8_t* travail) {
            FA_FlouGaussien(j.resultat->data(), travail, F::Selection(j), j.largeur, j.hauteur, F::SelectionSeule(),
                            F::Progression());
        },
        kFinTravail);
}

void AppliquerFlouGaussien99() {
    if (D::WindowsVistaOuPlus) {
        AppliquerFlouRapide();
        return;
    }
    PasseUnique(
        [](const JeuImages& j, const uint8_t* travail) {
            FA_FlouGaussien99(j.resultat->data(), travail, F::Selection(j), j.largeur, j.hauteur,
                              F::SelectionSeule(), F::Progression());
        },
        kFinTravail);
}

void AppliquerAccentuer() {
    PasseUnique(
        [](const JeuImages& j, const uint8_t* travail) {
            // The blur leaves its two outer rows and columns as it finds them:
            // starting from the working pixels keeps them there, so that the
            // accentuation leaves the border as it is instead of doubling it.
            D::DataSource.assign(j.resultat->begin(), j.resultat->end());
            int32_t progression = 0;
            FA_FlouGaussien(D::DataSource.data(), j.resultat->data(), F::Selection(j), j.largeur, j.hauteur, 0,
                            &progression);
            FA_Accentuer(j.resultat->data(), travail, D::DataSource.data(), F::Selection(j), j.largeur, j.hauteur,
                         -20, F::SelectionSeule(), F::Progression());
            D::DataSource.clear();
            D::DataSource.shrink_to_fit();
        },
        kFinTravail);
}

void AppliquerAPlat() {
    PasseUnique(
        [](const JeuImages& j, const uint8_t*) {
            // In place: each row reads the rows above as already flattened.
            FA_APlat(j.resultat->data(), j.resultat->data(), F::Selection(j), j.largeur, j.hauteur,
                     D::RayonFiltre.load(), D::SenseFiltre.load(), F::SelectionSeule(), F::Progression(), Arret());
        },
        kFinTravail, 2);
}

void AppliquerReductionBruit() {
    PasseUnique(
        [](const JeuImages& j, const uint8_t* travail) {
            FA_NoiseReduction(j.resultat->data(), travail, F::Selection(j), j.largeur, j.hauteur, D::RayonNoise.load(),
                              D::SenseNoise.load(), F::SelectionSeule(), F::Progression(), Arret());
        },
        kFinTravail, 1);
}

void AppliquerContour() {
    PasseUnique(
        [](const JeuImages& j, const uint8_t*) {
            if (!Intacts(j)) return;
            FA_Contour(j.resultat->data(), j.source->data(), F::Selection(j), j.largeur, j.hauteur,
                       D::RougeRemplissage, D::VertRemplissage, D::BleuRemplissage, D::RougeFond, D::VertFond,
                       D::BleuFond, uint8_t(D::SeuilContour.load()), -1, F::SelectionSeule(), F::Progression(),
                       Arret());
        },
        kFinTravail, 3);
}

int32_t NiveauxPeinture() {
    // The routine counts 256 intensity classes: a level typed past the spin
    // edit's steps is brought back to them.
    return std::clamp(D::PeintureDoux.load(), 2, 200);
}

void AppliquerPeinture() {
    PasseUnique(
        [](const JeuImages& j, const uint8_t* travail) {
            FA_Peinture(j.resultat->data(), travail, F::Selection(j), j.largeur, j.hauteur, D::PeintureSize.load(),
                        NiveauxPeinture(), F::SelectionSeule(), F::Progression(), Arret());
            D::ApercuRapide = vb::False;
        },
        kFinTravail, 4);
}

namespace {

void Amincir(bool inverse) {
    PasseUnique(
        [inverse](const JeuImages& j, const uint8_t*) {
            const int32_t fond[3] = {D::RougeFond, D::VertFond, D::BleuFond};
            const int32_t trace[3] = {D::RougeRemplissage, D::VertRemplissage, D::BleuRemplissage};
            const int32_t* premiere = inverse ? trace : fond;
            const int32_t* seconde = inverse ? fond : trace;
            MORPH_ThinningCouleur(j.resultat->data(), j.resultat->data(), F::Selection(j), j.largeur, j.hauteur,
                                  premiere[0], premiere[1], premiere[2], seconde[0], seconde[1], seconde[2],
                                  F::SelectionSeule(), F::Progression());
        },
        kFinDirecte);
}

} // namespace

void AppliquerAmincissement() { Amincir(false); }
void AppliquerAmincissementInverse() { Amincir(true); }

void AppliquerInversion() {
    PasseUnique([](const JeuImages& j, const uint8_t*) { FA_Inverser(j.resultat->data(), j.largeur, j.hauteur); },
                kFinDirecte, 0, false);
}

void AppliquerErosion() {
    PasseUnique(
        [](const JeuImages& j, const uint8_t* travail) {
            FA_ErosionRGB(j.resultat->data(), travail, F::Selection(j), j.largeur, j.hauteur, F::SelectionSeule(),
                          F::Progression());
        },
        kFinDirecte);
}

void AppliquerDilatation() {
    PasseUnique(
        [](const JeuImages& j, const uint8_t* travail) {
            FA_DilatationRGB(j.resultat->data(), travail, F::Selection(j), j.largeur, j.hauteur, F::SelectionSeule(),
                             F::Progression());
        },
        kFinDirecte);
}

void AppliquerDetourNB() {
    // Reached from command 3520, on the user-interface thread.
    const JeuImages j = F::JeuFinal();
    std::vector<uint8_t> base;
    // Without the picture as its edit began the kept pixels would have no
    // colour to take: nothing is changed.
    if (!mod_UndoRedoImage::LireDump(undo_files::Chemin(D::DossierUndoImage, 0), j.largeur, j.hauteur, base)) {
        vb::MsgBox(captions_propres::Texte(captions_propres::DetourSansImageDepart), vb::vbExclamation);
        F::Terminer(kFinDirecte);
        return;
    }
    CurseurAttente();
    if (F::Verrouiller(j)) {
        FA_DetourNB(j.resultat->data(), base.data(), j.largeur, j.hauteur);
        F::Deverrouiller(j);
    }
    DessinerApercuFiltre(false, false);
    D::FiltreApplique = vb::True;
    F::Terminer(kFinDirecte);
}

// ---------------------------------------------------------------------------
// Filters run again while their slider moves
// ---------------------------------------------------------------------------

namespace {

// One pass of a filter run from the untouched pixels, on the set the
// preview flag chooses; true when it was a final pass.
template <class Routine>
bool PasseRelancee(Routine routine) {
    const JeuImages j = F::Jeu();
    if (F::Verrouiller(j)) {
        if (Intacts(j) && F::SelectionPrete(j)) routine(j);
        F::Deverrouiller(j);
    }
    DessinerApercuFiltre(false, false);
    return !j.apercu;
}

void Appliquee(bool appliquee) {
    F::SurInterfaceFaire([appliquee] { F::NoterResultat(appliquee); });
}

// The end of a filter run again: FiltreApplique (when asked), then the busy
// flag lowered.
void FinRelance(bool appliquee) {
    if (appliquee) Appliquee(true);
    F::Terminer(F::RetourAucun);
}

} // namespace

void AppliquerRoche() {
    D::ApercuRapide = vb::False;
    Boucler([] { return D::NiveauRock.load(); },
            [](int32_t v) {
                const bool finale = PasseRelancee([v](const JeuImages& j) {
                    FA_Rock(j.resultat->data(), j.source->data(), F::Selection(j), j.largeur, j.hauteur, v,
                            F::SelectionSeule(), F::Progression());
                });
                if (finale) Appliquee(v != 0);
            });
    FinRelance(false);
}

void AppliquerRelief() {
    D::ApercuRapide = vb::False;
    Boucler([] { return D::NiveauEmboss.load(); },
            [](int32_t v) {
                PasseRelancee([v](const JeuImages& j) {
                    FA_Emboss(j.resultat->data(), j.source->data(), F::Selection(j), j.largeur, j.hauteur,
                              float(v) / 100.0f, F::SelectionSeule(), F::Progression());
                });
            });
    FinRelance(true);
}

void AppliquerMosaique() {
    D::ApercuRapide = vb::False;
    Boucler([] { return D::TailleMosaique.load(); },
            [](int32_t v) {
                if (v < 1) {
                    // No cell: the untouched picture, in a preview as in a
                    // final pass (which then holds no filter result).
                    const JeuImages j = F::Jeu();
                    if (F::VerrouillerDepuisSource(j)) F::Deverrouiller(j);
                    DessinerApercuFiltre(false, false);
                    if (!j.apercu) Appliquee(false);
                    return;
                }
                const bool finale = PasseRelancee([v](const JeuImages& j) {
                    // A cell that starts on a selected pixel covers its whole
                    // square: the unselected pixels it reached are put back.
                    const std::vector<uint8_t> avant = F::SelectionSeule() ? *j.resultat : std::vector<uint8_t>();
                    FA_Mosaic(j.resultat->data(), j.source->data(), F::Selection(j), j.largeur, j.hauteur, v,
                              F::SelectionSeule(), F::Progression());
                    if (!avant.empty()) FA_ClipImage(j.resultat->data(), avant.data(), F::Selection(j), j.largeur, j.hauteur);
                });
                if (finale) Appliquee(true);
            });
    FinRelance(false);
}

void AppliquerSeuil() {
    Boucler([] { return D::NiveauSeuillage.load(); },
            [](int32_t v) {
                const bool finale = PasseRelancee([v](const JeuImages& j) {
                    FA_Seuil(j.resultat->data(), j.source->data(), F::Selection(j), j.largeur, j.hauteur, v,
                             F::SelectionSeule(), F::Progression());
                });
                if (finale)
                    F::SurInterfaceFaire([] {
                        if (!vb::IsTrue(D::ReglageEnCours)) F::DemanderAnnulation();
                    });
            });
    FinRelance(true);
}

// ---------------------------------------------------------------------------
// Colour reduction
// ---------------------------------------------------------------------------

namespace {

// One pass: the reduced copy (preview) or the working picture reduced to n
// colours in the scratch slot, then given back in place of the picture. A
// reduction that fails keeps the picture; the final pass says so.
void PasseReduction(int32_t n) {
    const bool apercu = vb::IsTrue(D::ApercuRapide);
    QImage& scratch = D::ImagesImagerie[1];
    qb::ReductionCouleurs reduction;
    reduction.Prendre(D::ImagesImagerie[apercu ? 2 : 0]);
    const bool reduite = reduction.Reduire(n);
    scratch = reduction.Rendre();
    if (reduite) {
        const QImage image = scratch.convertToFormat(QImage::Format_ARGB32);
        auto verrou = mod_Tracer::VerrouCanvas();
        (apercu ? D::sImage : D::curImage) = image;
    }
    DessinerApercuFiltre(false, false);
    if (apercu) return;
    F::SurInterfaceFaire([reduite] {
        // Its release disabled the slider until this pass.
        main_window::ActiverSliderConvertTo(true);
        if (!reduite) {
            vb::MsgBox(captions_propres::Texte(captions_propres::ReductionCouleursImpossible), vb::vbExclamation);
            return;
        }
        if (!vb::IsTrue(D::ReglageEnCours)) F::DemanderAnnulation();
    });
}

} // namespace

void AppliquerReductionCouleurs() {
    Boucler([] { return D::NiveauConversion.load(); }, PasseReduction);
    FinRelance(true);
}

} // namespace mod_Filtre
