/*
 * Applies the adjustment filters to the open picture and prepares the blurred copies and offset
 * tables that some of them read. The filters share a frame: choose a set of images, lock it, run
 * an FA_ routine once its inputs are there, unlock, end the pass, then end the job with flags
 * saying what to refresh. Slider-driven filters go through Boucler, which takes a reader of the
 * settings and a pass that works on the values read; the others make a single pass on the final
 * set. Settings, tables and pixel buffers are shared state in mod_Declaration, with DataRoot as
 * the untouched pixels and DataSource as the blurred copy that sharpening and high pass need
 * filled first. The Gaussian blur at the end works on a QImage directly and serves the detail
 * filter and the quick blur.
 */
#include "filters/mod_Filtre.h"

#include "canvas/state_view.h"
#include "core/state_resources.h"
#include "core/state_worker.h"
#include "document/state_clipboard.h"
#include "document/state_project.h"
#include "document/state_retouche.h"
#include "document/state_undo.h"
#include "core/main_window.h"
#include "filters/filter_frame.h"
#include "filters/frm_Chance.h"
#include "filters/state_filter_tables.h"
#include "filters/state_filters.h"
#include "tarnwick/tarnwick.h"
#include "ui/state_containers.h"
#include "ui/state_ribbon.h"
#include "ui/state_shell.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

namespace mod_Filtre {

namespace D = mod_Declaration;
using filter_frame::Boucler;
using filter_frame::JeuFinal;
using filter_frame::JeuImages;
using filter_frame::Selection;
using filter_frame::SelectionPrete;
using filter_frame::TablesLab;

void AfficherChance() { frm_Chance::AfficherModal(main_window::Fenetre()); }

// ---------------------------------------------------------------------------
// Parameters
// ---------------------------------------------------------------------------

float FacteurContraste(int32_t contraste) {
    // An exponential curve: -100 gives 0, 0 gives about 49.95 and 100 gives 207.9, so equal slider
    // steps act more strongly towards the top.
    return float((std::pow(10.0, (contraste + 100) / 200.0) - 1) * 23.1);
}

// A multiplier that is neutral at 0: -50 gives 0.1, 0 gives 1 and 50 gives 10.
float FacteurCouleurHSB(int32_t valeur) { return float(std::pow(10.0, (valeur + 50) / 50.0) / 10); }

// The shift falls from 128 as the radius grows: radius 3 gives 126, radius 12 gives 120. The
// division is by 12.0, so the fraction survives until lround.
int32_t DecalagePasseHaut(int32_t rayon) { return 128 - int32_t(std::lround(rayon * 8 / 12.0)); }

int32_t RayonApercuFlou(float echelle, int32_t valeur) { return int32_t(std::nearbyint(double(echelle) * valeur)); }

// The radius spans three sigmas, so radius 12 gives sigma 4. Radius 0 gives sigma 0, which Noyau
// would divide by; FlouterBitmap returns before that.
double SigmaFlou(int32_t rayon) { return std::clamp(rayon, 0, 255) / 3.0; }

namespace {

// ---------------------------------------------------------------------------
// The common frame
// ---------------------------------------------------------------------------

template <class T>
bool TablePrete(const std::vector<T>& table, size_t elements) {
    // The count is in elements of T, not bytes. A table not yet filled is too short and fails
    // here.
    return table.size() >= elements;
}

// The gamma routines receive the table as a bare pointer with no length, so this minimum has to be
// checked before each call.
bool TableGamma() { return TablePrete(D::TableCourbesGamma, 25856); }

// One pass of a tone routine on the set of the pass: lock, the routine when
// its source (and selection) are there and pret() says its tables are,
// unlock, ending. A pass that cannot run writes back what the lock copied.
template <class Routine>
void PasseTon(bool pret, Routine routine, bool sautReglage = false) {
    // The set is chosen once and kept, so the lock, the unlock and the ending act on the same
    // images.
    const JeuImages j = filter_frame::Jeu();
    if (filter_frame::Verrouiller(j)) {
        if (pret && filter_frame::Pret(j, {j.source}) && SelectionPrete(j)) routine(j);
        filter_frame::Deverrouiller(j);
    }
    // Reached even when the lock fails, so the pass is still ended.
    filter_frame::FinirPasse(j, sautReglage);
}

} // namespace

// ---------------------------------------------------------------------------
// Tone and colour wrappers
// ---------------------------------------------------------------------------

void AppliquerBrillanceContraste() {
    // While the mouse is adjusting the gamma, the Lab version does the whole job, including its
    // own Terminer; going on from here would end the job twice.
    if (D::GammaEnCours && vb::IsTrue(D::ReglageFiltreSouris)) {
        AppliquerGammaLab();
        return;
    }
    // The order fixes the indices used in the pass: v[0] contrast, v[1] gamma, v[2] brightness.
    const auto lire = [] { return std::array<int32_t, 3>{D::Contraste.load(), D::Gamma.load(), D::Brillance.load()}; };
    Boucler(lire, [](const std::array<int32_t, 3>& v) {
        // Read once per pass, so that the table check and the choice of routine below agree even
        // if the flag changes meanwhile.
        const bool gamma = D::GammaEnCours;
        // Only the gamma branch reads the curve table; brightness and contrast may run without it.
        PasseTon(!gamma || TableGamma(), [&](const JeuImages& j) {
            const int32_t clip = filter_frame::Ecretage(j);
            // Gamma goes in shifted by 50, so a slider at 0 arrives as 50.
            if (gamma)
                FA_Gamma(j.resultat->data(), j.source->data(), D::TableCourbesGamma.data(), Selection(j),
                         filter_frame::MasquePlage(), 255, 0, 0, j.largeur, j.hauteur, float(v[1] + 50),
                         filter_frame::SelectionSeule(), 0, clip);
            else
                FA_BrillanceContraste(j.resultat->data(), j.source->data(), Selection(j), filter_frame::MasquePlage(),
                                      255, 0, 0, j.largeur, j.hauteur, v[2], FacteurContraste(v[0]),
                                      filter_frame::SelectionSeule(), 0, clip);
        });
    });
    filter_frame::Terminer(filter_frame::RetourAucun);
}

void AppliquerSaturation() {
    const auto lire = [] {
        return std::array<int32_t, 5>{D::Saturation.load(), D::Brillance.load(), D::CorrectionRouge.load(),
                                      D::CorrectionVert.load(), D::CorrectionBleu.load()};
    };
    Boucler(lire, [](const std::array<int32_t, 5>& v) {
        PasseTon(true, [&](const JeuImages& j) {
            // The three colour corrections go in as they are, while saturation is shifted by 100:
            // -100 arrives as 0 and 0 as 100.
            FA_Saturation(j.resultat->data(), j.source->data(), Selection(j), filter_frame::MasquePlage(), 255, 0, 0,
                          j.largeur, j.hauteur, float(v[2]), float(v[3]), float(v[4]), float(v[0] + 100),
                          filter_frame::SelectionSeule(), 0);
        });
    });
    filter_frame::Terminer(filter_frame::RetourAucun);
}

void AppliquerHSB() {
    const auto lire = [] {
        return std::array<int32_t, 5>{D::Saturation.load(), D::Brillance.load(), D::CorrectionRouge.load(),
                                      D::CorrectionVert.load(), D::CorrectionBleu.load()};
    };
    Boucler(lire, [](const std::array<int32_t, 5>& v) {
        PasseTon(true, [&](const JeuImages& j) {
            // Here the corrections become multipliers, where 0 means times 1. Brightness is
            // divided by 1.5 in floating point, so 50 arrives as about 33.3 rather than a
            // truncated 33.
            FA_HSB(j.resultat->data(), j.source->data(), Selection(j), filter_frame::MasquePlage(), 255, 0, 0,
                   j.largeur, j.hauteur, FacteurCouleurHSB(v[2]), FacteurCouleurHSB(v[3]), FacteurCouleurHSB(v[4]),
                   float(v[0] + 100), float(v[1] / 1.5), filter_frame::SelectionSeule(), 0);
        });
    });
    filter_frame::Terminer(filter_frame::RetourAucun);
}

void AppliquerNoirBlanc() {
    const auto lire = [] {
        return std::array<int32_t, 4>{D::Gamma.load(), D::CorrectionRouge.load(), D::CorrectionVert.load(),
                                      D::CorrectionBleu.load()};
    };
    Boucler(lire, [](const std::array<int32_t, 4>& v) {
        // Gamma is v[0] and the red, green and blue weights are v[1] to v[3]. The routine always
        // takes the curve table, so unlike brightness and contrast the pass depends on it at every
        // setting.
        PasseTon(TableGamma(), [&](const JeuImages& j) {
            FA_NB(j.resultat->data(), j.source->data(), D::TableCourbesGamma.data(), Selection(j), j.largeur,
                  j.hauteur, float(v[1]), float(v[2]), float(v[3]), float(v[0] + 50), filter_frame::SelectionSeule(),
                  filter_frame::Ecretage(j));
        });
    });
    filter_frame::Terminer(filter_frame::RetourAucun);
}

void AppliquerGammaLab() {
    const auto lire = [] {
        return std::array<int32_t, 4>{D::Gamma.load(), D::CorrectionRouge.load(), D::CorrectionVert.load(),
                                      D::CorrectionBleu.load()};
    };
    // Lives outside the pass so that it outlasts the loop; after several passes it tells whether
    // the last one was a full one or a preview.
    bool finale = false;
    Boucler(lire, [&finale](const std::array<int32_t, 4>& v) {
        finale = !vb::IsTrue(D::ApercuRapide);
        // Both groups of tables are required, since the routine gets the Lab tables, the colour
        // tables and the gamma curves as bare pointers.
        PasseTon(TablesLab() && TableGamma(), [&](const JeuImages& j) {
            FA_GammaLab(j.resultat->data(), j.source->data(), D::TableL.data(), D::TableA.data(), D::TableB.data(),
                        D::TableRouge.data(), D::TableVert.data(), D::TableBleu.data(), D::TableCourbesGamma.data(),
                        Selection(j), j.largeur, j.hauteur, float(v[1]), float(v[2]), float(v[3]), float(v[0] + 50),
                        filter_frame::SelectionSeule(), filter_frame::Ecretage(j), filter_frame::Progression());
        });
    });
    // The canvas is shown again after every pass: a preview started while
    // the accepted pass ran (the reduced copy) may be the last one.
    filter_frame::Terminer(filter_frame::RetourCanevasFige | (finale ? filter_frame::RetourCommandes : 0u));
}

void AppliquerBalanceCouleurs() {
    const auto lire = [] { return std::array<int32_t, 3>{D::DeltaL.load(), D::DeltaA.load(), D::DeltaB.load()}; };
    bool finale = false;
    Boucler(lire, [&finale](const std::array<int32_t, 3>& v) {
        finale = !vb::IsTrue(D::ApercuRapide);
        // No gamma curve is passed here, so the Lab tables are the only condition.
        PasseTon(TablesLab(), [&](const JeuImages& j) {
            FA_Balance(j.resultat->data(), j.source->data(), D::TableL.data(), D::TableA.data(), D::TableB.data(),
                       D::TableRouge.data(), D::TableVert.data(), D::TableBleu.data(), Selection(j), j.largeur,
                       j.hauteur, v[0], v[1], v[2], filter_frame::SelectionSeule(), filter_frame::Progression());
        });
    });
    // The frozen canvas is dealt with after a preview too; the commands and the balance controls
    // only when the last pass was a full one.
    filter_frame::Terminer(filter_frame::RetourCanevasFige |
                           (finale ? filter_frame::RetourCommandes | filter_frame::RetourBalance : 0u));
}

// ---------------------------------------------------------------------------
// Dust removal, box blur, detail, sharpening, high pass
// ---------------------------------------------------------------------------

namespace {

constexpr uint32_t kFinTravail = filter_frame::RetourCommandes;

// The working picture back to its untouched pixels.
void Restaurer() {
    // The final set is asked for directly, not the one Jeu would choose, because the whole working
    // picture must be reset even when the level reached 0 during a preview.
    const JeuImages j = JeuFinal();
    if (!filter_frame::Verrouiller(j)) return;
    // Without a usable source nothing is copied, but the unlock below still has to run because the
    // lock succeeded.
    if (filter_frame::Pret(j, {j.source}))
        std::copy_n(j.source->begin(), filter_frame::Octets(j.largeur, j.hauteur), j.resultat->begin());
    filter_frame::Deverrouiller(j);
}

} // namespace

void AppliquerDepoussierage() {
    const JeuImages j = JeuFinal();
    if (filter_frame::Verrouiller(j)) {
        // The sensitivity read further down is narrowed to one byte, so it has to lie in 0 to 255:
        // 256 would arrive as 0.
        const int32_t rayon = D::RayonDepous.load();
        // The number in the routine's name is the radius plus one: radius 2 takes
        // FA_Depoussierage3. Outside 1 to 3 the pointer is null and no routine runs, though the
        // lock, unlock and ending still take place.
        const auto routine = rayon == 1 ? FA_Depoussierage2 : rayon == 2 ? FA_Depoussierage3 : rayon == 3 ? FA_Depoussierage4 : nullptr;
        if (routine && filter_frame::Pret(j, {j.source}) && SelectionPrete(j))
            routine(j.resultat->data(), j.source->data(), Selection(j), j.largeur, j.hauteur,
                    uint8_t(D::SenseDepous.load()), filter_frame::SelectionSeule(), filter_frame::Progression(),
                    D::AdresseArretFiltre());
        filter_frame::Deverrouiller(j);
    }
    filter_frame::FinirPasse(j);
    filter_frame::Terminer(filter_frame::RetourCommandes);
}

void AppliquerFlou() {
    // Both flags describe the last pass made and choose the ending after the loop. They are never
    // true together, since a restored picture clears finale.
    bool restauree = false, finale = false;
    Boucler([] { return int32_t(D::NiveauFlou.load()); },
            [&](int32_t v) {
                restauree = v <= 0;
                finale = !restauree && !vb::IsTrue(D::ApercuRapide);
                if (restauree) {
                    Restaurer();
                    // This path leaves before FinirPasse, so the preview has to be drawn here.
                    DessinerApercuFiltre(false, true);
                    return;
                }
                const JeuImages j = filter_frame::Jeu();
                // The preview blurs the reduced copy at the scaled radius; the
                // final pass blurs the whole working picture at the radius itself,
                // so that the picture keeps its resolution.
                const int32_t rayon = j.apercu ? RayonApercuFlou(D::EchelleApercu, v) : v;
                // FA_Flou is not given j.source, so the pixels to blur must already be in the
                // result buffer, hence this lock instead of Verrouiller. The selection is tested
                // first, so a refusal leaves nothing to unlock.
                if (SelectionPrete(j) && filter_frame::VerrouillerDepuisSource(j)) {
                    // The work buffer follows the size of the set, which differs between preview
                    // and final pass. It is kept between passes, so a pass of the same size
                    // allocates nothing.
                    D::TravailFlou.resize(j.resultat->size());
                    FA_Flou(j.resultat->data(), D::TravailFlou.data(), Selection(j), j.largeur, j.hauteur, rayon,
                            filter_frame::SelectionSeule(), 0);
                    filter_frame::Deverrouiller(j);
                }
                filter_frame::FinirPasse(j, true);
            });
    filter_frame::Terminer(restauree ? filter_frame::RetourSliderFlou
                                     : finale ? filter_frame::RetourCurseurs : filter_frame::RetourAucun);
}

void AppliquerDetail() {
    D::ValeurProgression = 0;
    bool restauree = false, finale = false;
    Boucler([] { return D::NiveauDetail.load(); },
            [&](int32_t v) {
                restauree = v <= 0;
                finale = !restauree && !vb::IsTrue(D::ApercuRapide);
                if (restauree) {
                    Restaurer();
                    DessinerApercuFiltre(false, true);
                    return;
                }
                const int32_t mode = D::Choix3547;
                // Modes 0, 1 and 2 each have a curve. Another mode leaves the pointer null, which
                // skips the routine below but not the unlock and the ending.
                const std::vector<float>* table = mode == 0 ? &D::TableGammaFixe5
                                                  : mode == 1 ? &D::TableGammaFixe2
                                                  : mode == 2 ? &D::TableGammaFixe1 : nullptr;
                const JeuImages j = filter_frame::Jeu();
                // The blur radius shrinks with the preview so that it covers the same part of the
                // picture: level 20 on a preview 500 wide of a picture 2000 wide gives 5. The
                // width test avoids dividing by zero. FA_Detail itself still gets the unscaled
                // level.
                const int32_t rayon = j.apercu && D::ImageLargeur > 0
                                          ? int32_t(std::nearbyint(double(v) * D::LargeurApercu / D::ImageLargeur))
                                          : v;
                if (filter_frame::Verrouiller(j)) {
                    // The length is checked in floats for the curve chosen by the mode, not for
                    // all three.
                    if (table && TablePrete(*table, 10001) && TablesLab() && filter_frame::Pret(j, {j.source}) &&
                        SelectionPrete(j)) {
                        // This image only wraps the source buffer, with rows of exactly four bytes
                        // a pixel, and owns nothing.
                        QImage flou(j.source->data(), j.largeur, j.hauteur, j.largeur * 4, QImage::Format_ARGB32);
                        // The deep copy is what gets blurred; FlouterBitmap works in place and the
                        // routine needs the sharp source beside the blurred one.
                        QImage copie = flou.copy();
                        FlouterBitmap(copie, rayon);
                        FA_Detail(j.resultat->data(), j.source->data(), copie.constBits(), table->data(),
                                  D::TableL.data(), D::TableA.data(), D::TableB.data(), D::TableRouge.data(),
                                  D::TableVert.data(), D::TableBleu.data(), Selection(j), j.largeur, j.hauteur, v,
                                  filter_frame::SelectionSeule(), filter_frame::Progression());
                    }
                    filter_frame::Deverrouiller(j);
                }
                filter_frame::FinirPasse(j, true);
            });
    // Unlike the plain blur, restoring and a full pass end with the same flag; only a preview asks
    // for nothing.
    filter_frame::Terminer(restauree || finale ? filter_frame::RetourCurseurs : filter_frame::RetourAucun);
}

// Reads the blurred copy in DataSource without building it, so FlouterTampon or CreerSourceFloue
// has to have filled it for the current picture. Keeping it lets the level change without blurring
// again.
void AppliquerNettete() {
    const JeuImages j = JeuFinal();
    const int32_t niveau = D::NiveauNet.load();
    if (niveau == 0) {
        // Level 0: the working pixels are the untouched ones; the picture
        // itself already shows them.
        if (filter_frame::Couvre(D::DataRoot, j.largeur, j.hauteur)) D::data = D::DataRoot;
    } else if (filter_frame::Verrouiller(j)) {
        // The routine takes the level with its sign reversed: level 30 is passed as -30.
        if (filter_frame::Pret(j, {j.source, &D::DataSource}))
            FA_Net(j.resultat->data(), j.source->data(), D::DataSource.data(), j.largeur, j.hauteur, -niveau,
                   filter_frame::Progression());
        filter_frame::Deverrouiller(j);
    }
    filter_frame::FinirPasse(j);
    filter_frame::Terminer(kFinTravail | filter_frame::RetourCurseurFleche);
}

void AppliquerPasseHaut() {
    D::ValeurProgression = 0;
    // Must come before the readiness test below, which asks for DataSource. When the blur cannot
    // be made, DataSource is left empty.
    CreerSourceFloue();
    const JeuImages j = JeuFinal();
    if (filter_frame::Verrouiller(j)) {
        if (filter_frame::Pret(j, {j.source, &D::DataSource})) {
            uint8_t* out = j.resultat->data();
            // Flags go to the routines in the Visual Basic form, -1 for true and 0 for false.
            const int32_t inverse = vb::IsTrue(D::Option3594) ? -1 : 0;
            const int32_t gris = vb::IsTrue(D::Option3595) ? -1 : 0;
            // The same option chose the kind of blur in CreerSourceFloue, so the two have to
            // agree. This branch uses a fixed strength of 5, the other one the strength NiveauHP.
            if (vb::IsTrue(D::Option3593)) {
                FA_HighPass(out, j.source->data(), D::DataSource.data(), j.largeur, j.hauteur, 5, inverse, gris,
                            filter_frame::Progression());
                // Shifts the result in place, with one buffer as both source and destination;
                // radius 6 gives a shift of 124.
                FA_Decal(out, out, j.largeur, j.hauteur, DecalagePasseHaut(D::RayonFlouHPG.load()),
                         filter_frame::Progression());
            } else {
                FA_HighPass(out, j.source->data(), D::DataSource.data(), j.largeur, j.hauteur, D::NiveauHP.load(),
                            inverse, gris, filter_frame::Progression());
                // The shift is optional here, and its sign turns with the inversion: -122 when
                // inverted, 122 otherwise.
                if (vb::IsTrue(D::Option3597))
                    FA_Decal(out, out, j.largeur, j.hauteur, inverse ? -122 : 122, filter_frame::Progression());
            }
        }
        filter_frame::Deverrouiller(j);
    }
    filter_frame::FinirPasse(j);
    filter_frame::Terminer(kFinTravail | filter_frame::RetourCurseurFleche);
}

// Blurs the current picture itself at radius 8, without the pixel buffers or their lock. No
// selection is consulted, so the whole picture changes.
void AppliquerFlouRapide() {
    FlouterBitmap(D::curImage, 8);
    filter_frame::FinirPasse(JeuFinal());
    filter_frame::Terminer(kFinTravail | filter_frame::RetourCurseurFleche);
}

// ---------------------------------------------------------------------------
// Pre-blurs and offset tables
// ---------------------------------------------------------------------------

void FlouterTampon() {
    const int32_t w = D::ImageLargeur, h = D::ImageHauteur;
    // Emptied first, so an early return cannot leave the blur of an earlier picture to be taken
    // for the current one.
    D::DataSource.clear();
    if (!filter_frame::Couvre(D::DataRoot, w, h)) return;
    // The selection mask has to cover the picture only when the filter is confined to it;
    // otherwise a missing mask is passed on as null.
    if (filter_frame::SelectionSeule() != 0 && !filter_frame::Couvre(D::PixelSelected, w, h)) return;
    // Gives the destination its size and starting pixels. The routine reads from a second copy, so
    // it never reads values it has already overwritten.
    D::DataSource = D::DataRoot;
    const std::vector<uint8_t> travail = D::DataRoot;
    FA_FlouGaussien(D::DataSource.data(), travail.data(), D::PixelSelected.empty() ? nullptr : D::PixelSelected.data(),
                    w, h, filter_frame::SelectionSeule(), filter_frame::Progression());
}

void CreerSourceFloue() {
    const int32_t w = D::ImageLargeur, h = D::ImageHauteur;
    D::DataSource.clear();
    if (!filter_frame::Couvre(D::DataRoot, w, h)) return;
    const bool selection = filter_frame::SelectionSeule() != 0;
    if (selection && !filter_frame::Couvre(D::PixelSelected, w, h)) return;
    const uint8_t* sel = D::PixelSelected.empty() ? nullptr : D::PixelSelected.data();
    D::DataSource = D::DataRoot;
    std::vector<uint8_t> travail = D::DataRoot;
    if (vb::IsTrue(D::Option3593)) {
        const int32_t n = D::RayonFlouHPG.load();
        // A radius of 0 or less leaves DataSource as a plain, unblurred copy of the picture, not
        // empty.
        if (n <= 0) return;
        // Share of the progress bar for each of the 2n passes: n = 4 makes 8 passes of 12.5, shown
        // as 12, 25, 38 and so on up to 100.
        const float pas = 100.0f / float(2 * n);
        // Each pass reports its own progress here; writing it to ValeurProgression would mix it
        // with the overall figure set after each pass.
        int32_t progressionPasse = 0;
        for (int32_t i = 1; i <= 2 * n; ++i) {
            // Each pass blurs the output of the one before, so the blur widens with every turn;
            // the copy keeps source and destination apart.
            travail = D::DataSource;
            FA_FlouGaussien77(D::DataSource.data(), travail.data(), sel, w, h, filter_frame::SelectionSeule(),
                              &progressionPasse);
            D::ValeurProgression = int32_t(std::nearbyint(pas * float(i)));
        }
        return;
    }
    // The selection mode passed is 0, unlike the value SelectionSeule() handed over in the
    // Gaussian branch.
    FA_Flou(D::DataSource.data(), travail.data(), sel, w, h, D::RayonFlouHP.load(), 0, 0);
}

std::vector<int32_t> ConstruireTopo(int32_t largeur, int32_t hauteur) {
    if (largeur < 0 || hauteur < 0) return {};
    // One extra column and one extra row: a 3 x 2 picture gets 4 x 3 = 12 entries. Negative sizes
    // give an empty table, and a zero size is still valid.
    std::vector<int32_t> topo(size_t(largeur + 1) * size_t(hauteur + 1), 0);
    FA_BuildTopo(topo.data(), largeur, hauteur);
    return topo;
}

// Fills the cells with values rising by 5 from one pixel to the next, row after row, until they
// would pass the picture's size in bytes. For 3 x 2 the limit is 24: the cells get 0, 5, 10, 15
// and 20, and the sixth, which would be 25, stays 0.
std::vector<int32_t> ConstruireTopoPeigne(int32_t largeur, int32_t hauteur) {
    if (largeur < 0 || hauteur < 0) return {};
    std::vector<int32_t> topo(size_t(largeur + 1) * size_t(hauteur + 1), 0);
    // Computed in 64 bits, because four times the pixel count can exceed 32 bits.
    const int64_t limite = int64_t(4) * largeur * hauteur;
    int64_t valeur = 0;
    for (int32_t y = 0; y < hauteur; ++y)
        for (int32_t x = 0; x < largeur; ++x, valeur += 5) {
            if (valeur > limite) return topo;
            // Rows are largeur + 1 entries apart, so the extra last column and last row keep their
            // zeros.
            topo[size_t(y) * size_t(largeur + 1) + size_t(x)] = int32_t(valeur);
        }
    return topo;
}

// ---------------------------------------------------------------------------
// Gaussian blur of a picture
// ---------------------------------------------------------------------------

namespace {

// Weights for the distances -rayon to rayon, with the centre at index rayon. sigma must not be 0.
std::vector<float> Noyau(double sigma, int32_t rayon) {
    std::vector<float> k(size_t(2 * rayon + 1));
    double somme = 0;
    for (int32_t i = -rayon; i <= rayon; ++i) {
        const double v = std::exp(-(double(i) * i) / (2 * sigma * sigma));
        k[size_t(i + rayon)] = float(v);
        somme += v;
    }
    // Cutting the curve off at the radius leaves an arbitrary sum, so the weights are scaled to
    // add up to 1 and a flat area keeps its value. At radius 3, sigma is 1, the raw sum is about
    // 2.506 and the centre weight becomes about 0.399.
    for (float& v : k) v = float(v / somme);
    return k;
}

// The thread checker's builds keep one default copy of the AVX2 routines
// below: the loader runs the copy chooser before the checker's runtime is
// ready, and it crashes there.
#if defined(__SANITIZE_THREAD__)
#define QB_CLONES_AVX2
#else
// The compiler builds two copies of the function and the one that suits the processor is chosen at
// load time, so callers test nothing.
#define QB_CLONES_AVX2 __attribute__((target_clones("avx2", "default")))
#endif

// out[j] = c[0] m[j] + sum over i = 1 .. rayon of c[i] (haut[i][j] + bas[i][j])
// for j < n, the taps added in that order for every value (so the same
// result whatever the width of the registers). Blocks of 32 values keep
// their sums in registers over all the taps; the rest goes one by one.
// Also built for AVX2.
QB_CLONES_AVX2 void SommerPaires(float* out, const float* m, const float* const* haut, const float* const* bas,
                                 const float* c, int32_t rayon, size_t n) {
    // Unaligned 8-float vectors, read and written in place (no helper
    // function: a vector passed between the AVX2 copy and a plain function
    // would change how it is returned).
    typedef float v8 __attribute__((vector_size(32), aligned(4), may_alias));
    // Carried on into the last loop: with n = 100 the blocks cover 0 to 95 and the remaining four
    // values go singly.
    size_t j = 0;
    for (; j + 32 <= n; j += 32) {
        const v8* v = reinterpret_cast<const v8*>(m + j);
        // Adding a scalar to a zero vector spreads it over all eight lanes.
        const v8 c0 = v8{} + c[0];
        v8 a0 = c0 * v[0], a1 = c0 * v[1], a2 = c0 * v[2], a3 = c0 * v[3];
        for (int32_t i = 1; i <= rayon; ++i) {
            const v8 ci = v8{} + c[i];
            const v8* g = reinterpret_cast<const v8*>(haut[i] + j);
            const v8* d = reinterpret_cast<const v8*>(bas[i] + j);
            // The kernel is symmetric, so the two values at one distance are added first and share
            // a single multiplication.
            a0 += ci * (g[0] + d[0]);
            a1 += ci * (g[1] + d[1]);
            a2 += ci * (g[2] + d[2]);
            a3 += ci * (g[3] + d[3]);
        }
        v8* o = reinterpret_cast<v8*>(out + j);
        o[0] = a0, o[1] = a1, o[2] = a2, o[3] = a3;
    }
    for (; j < n; ++j) {
        float a = c[0] * m[j];
        // Must keep the same grouping and order as the vector block, or values at the end of a row
        // could round differently from the rest.
        for (int32_t i = 1; i <= rayon; ++i) a += c[i] * (haut[i][j] + bas[i][j]);
        out[j] = a;
    }
}

} // namespace

// Blurs in place with two one-dimensional passes, whose cost grows with the radius rather than its
// square. The four channels, alpha included, are treated alike.
void FlouterBitmap(QImage& image, int32_t rayon) {
    // Clamped before the test, so a negative radius counts as 0 and leaves the picture untouched,
    // its format included.
    rayon = std::clamp(rayon, 0, 255);
    if (image.isNull() || rayon == 0) return;
    // Everything below relies on four bytes a pixel; other formats are replaced for good in the
    // caller's image.
    if (image.format() != QImage::Format_ARGB32) image = image.convertToFormat(QImage::Format_ARGB32);
    const int32_t w = image.width(), h = image.height();
    const std::vector<float> k = Noyau(SigmaFlou(rayon), rayon);
    // Only the weights from the centre outwards are used, the other half being equal by symmetry.
    const float* centre = k.data() + rayon;
    // Both lengths count channel values, four to a pixel, not pixels.
    const size_t ligne = size_t(w) * 4, r4 = size_t(rayon) * 4;
    // The taps on each side of a value, by distance (index 0 unused).
    std::vector<const float*> haut(size_t(rayon) + 1), bas(size_t(rayon) + 1);
    // Every value is written by the horizontal pass before the vertical one
    // reads it: no clearing pass over the buffer.
    const auto tampon = std::make_unique_for_overwrite<float[]>(ligne * size_t(h));
    // Horizontal pass into floats: each row widened by the radius on both
    // sides with its edge pixels, so that the taps run over contiguous values.
    std::vector<float> large(ligne + 2 * r4);
    for (int32_t y = 0; y < h; ++y) {
        const uint8_t* src = image.constScanLine(y);
        for (size_t j = 0; j < ligne; ++j) large[r4 + j] = src[j];
        // j % 4 keeps the channels in step: with radius 2, the eight values on the left are two
        // copies of the first pixel, and those on the right two copies of the last.
        for (size_t j = 0; j < r4; ++j) {
            large[j] = src[j % 4];
            large[r4 + ligne + j] = src[ligne - 4 + j % 4];
        }
        const float* m = large.data() + r4;
        // A neighbour i pixels away lies 4 * i values away, which pairs each channel with itself.
        // The padding keeps these pointers inside the widened row.
        for (int32_t i = 1; i <= rayon; ++i) haut[size_t(i)] = m - size_t(i) * 4, bas[size_t(i)] = m + size_t(i) * 4;
        SommerPaires(tampon.get() + ligne * size_t(y), m, haut.data(), bas.data(), centre, rayon, ligne);
    }
    // Vertical pass back into the picture, in strips of kBande values so
    // that the rows summed stay in the processor's caches (edge rows repeated).
    constexpr size_t kBande = 1024;
    std::vector<float> acc(kBande);
    // Rows beyond the picture fall back on the nearest edge: with 10 rows, -2 gives row 0 and 11
    // gives row 9.
    const auto rang = [&](int32_t y) { return tampon.get() + ligne * size_t(std::clamp(y, 0, h - 1)); };
    for (size_t j0 = 0; j0 < ligne; j0 += kBande) {
        // The last strip may be shorter: a picture 400 pixels wide has 1600 values, taken as 1024
        // and then 576.
        const size_t n = std::min(ligne - j0, kBande);
        for (int32_t y = 0; y < h; ++y) {
            // The sums read the float buffer and not the picture, so rows already written back do
            // not feed into the ones below.
            for (int32_t i = 1; i <= rayon; ++i) haut[size_t(i)] = rang(y - i) + j0, bas[size_t(i)] = rang(y + i) + j0;
            SommerPaires(acc.data(), rang(y) + j0, haut.data(), bas.data(), centre, rayon, n);
            // scanLine detaches an image that shares its pixels, so other QImage copies of it keep
            // the unblurred ones.
            uint8_t* q = image.scanLine(y) + j0;
            // Adding 0.5 before the cast drops the fraction rounds to the nearest level, 127.6
            // becoming 128. The clamp comes first because converting a float outside the byte's
            // range is undefined.
            for (size_t j = 0; j < n; ++j) q[j] = uint8_t(std::clamp(acc[j] + 0.5f, 0.0f, 255.0f));
        }
    }
}

} // namespace mod_Filtre
