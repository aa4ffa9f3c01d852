// The tone filters prepared once per filter edit (histogram stretch,
// equaliser, light/dark with its detail layers) and the tone wrappers run
// while their slider moves: light/dark, stretch, equaliser, lens, vibrance;
// the levels filter's gamma table.
#include "filters/mod_Filtre.h"

#include "brushes/mod_Curseur.h"
#include "canvas/mod_Tracer.h"
#include "canvas/state_view.h"
#include "core/main_window.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "core/state_system.h"
#include "document/state_clipboard.h"
#include "document/state_project.h"
#include "document/state_retouche.h"
#include "filters/filter_frame.h"
#include "filters/frm_Curves.h"
#include "filters/frm_Niveaux.h"
#include "filters/state_filter_tables.h"
#include "filters/state_filters.h"
#include "tarnwick/tarnwick.h"
#include "platform/slider.h"
#include "ui/frm_Controles.h"
#include "ui/state_containers.h"
#include "ui/state_ribbon.h"

#include <array>
#include <cmath>
#include <mutex>
#include <vector>

namespace mod_Filtre {

namespace D = mod_Declaration;
namespace F = filter_frame;
using F::JeuImages;

// ---------------------------------------------------------------------------
// Parameters
// ---------------------------------------------------------------------------

float ContrasteClairFonce(int32_t pente, int32_t fonce) {
    // The divisions are in floating point, so odd slopes count in half steps. With both arguments
    // at 0 the result is (10^0.5 - 1) * 23.1, about 49.95; a slope of 200 gives 9 * 23.1 = 207.9.
    return float((std::pow(10.0, (pente / 2.0 + 100 + fonce / 3.0) / 200.0) - 1) * 23.1);
}

// Only positive values lower the base, with integer division: 100 gives 255 - 58 = 197 and 255
// gives 105. Zero and negative values keep 255.
int32_t BaseVibrance(int32_t vibrance) { return vibrance > 0 ? 255 - vibrance * 150 / 255 : 255; }

int32_t RayonDetailApercu(int32_t largeurApercu, int32_t largeurImage) {
    // Scales the full picture's radius of 40 to the reduced copy, so both blurs cover the same
    // share of the picture: a 500 pixel preview of a 2000 pixel image gets 10. The width test also
    // avoids a division by zero.
    return largeurImage > 0 ? int32_t(std::nearbyint(double(largeurApercu) * 40 / largeurImage)) : 0;
}

void CalculerTableGamma() {
    constexpr double base = 0.68377223398334, pas = 2.52982212813454 / 127;
    for (int32_t i = 0; i < 256; ++i) {
        // Two straight segments that meet at 127, where t equals base in both formulas. The
        // resulting factor is about 10 at index 0, 1 at 127 and 0.1 at 254; index 255 lies one
        // step further, near 0.079.
        const double t = i <= 127 ? i / 127.0 * base : (i - 127) * pas + base;
        D::TableGamma[size_t(i)] = 1 / std::pow(1 / 3.16227766 + t, 2);
    }
}

namespace {

void ActiverSliderEgaliseur() {
    if (frm_Controles* c = frm_Controles::Instance(); c && c->SliderNiveauEqualiser)
        c->SliderNiveauEqualiser->setEnabled(true);
}

// The reduced copy's arrays and the working picture's, by size.
struct Taille {
    // Keeps a width and height together, so that a pixel array is passed with the dimensions it
    // belongs to.
    int32_t largeur, hauteur;
};
Taille TailleApercu() { return {D::LargeurApercu, D::HauteurApercu}; }
Taille TailleImage() { return {D::ImageLargeur, D::ImageHauteur}; }

} // namespace

// ---------------------------------------------------------------------------
// Preparations and releases
// ---------------------------------------------------------------------------

void CalculerHistogramme() {
    const auto compter = [](const std::vector<uint8_t>& pixels, Taille t, std::vector<int32_t>& r,
                            std::vector<int32_t>& g, std::vector<int32_t>& b) {
        // The counters are sized and zeroed before the pixels are tested. If the array is too
        // small for its dimensions, the result is 256 zeros rather than stale counts, and
        // Histogrammes still accepts the size.
        r.assign(256, 0), g.assign(256, 0), b.assign(256, 0);
        if (F::Couvre(pixels, t.largeur, t.hauteur))
            FA_GetDataHisto(pixels.data(), r.data(), g.data(), b.data(), t.largeur, t.hauteur);
    };
    // Both sizes are counted in one go, so the stretch can switch from preview to full pass
    // without counting again.
    compter(D::sDataRoot, TailleApercu(), D::sDataHR, D::sDataHG, D::sDataHB);
    compter(D::DataRoot, TailleImage(), D::DataHR, D::DataHG, D::DataHB);
}

void LibererHistogramme() {
    for (std::vector<int32_t>* h : {&D::DataHR, &D::DataHG, &D::DataHB, &D::sDataHR, &D::sDataHG, &D::sDataHB}) {
        h->clear();
        // clear() alone would keep the memory. Once the counters are empty, Histogrammes refuses
        // the stretch routine until CalculerHistogramme has run again.
        h->shrink_to_fit();
    }
}

namespace {

// The equalised picture of one set, and the blend at the current level
// written into its picture.
void Egaliser(const JeuImages& j, std::vector<uint8_t>& egalise) {
    // Sized and zeroed ahead of the tests, so an early return leaves a blank layer and an
    // untouched picture.
    egalise.assign(F::Octets(j.largeur, j.hauteur) + 1, 0);
    // The lock is tried last: when an earlier test fails, nothing has been locked and the plain
    // return is enough.
    if (!F::TablesLab() || !F::Pret(j, {j.source}) || !F::SelectionPrete(j) || !F::Verrouiller(j)) return;
    std::array<uint8_t, 256> courbe{};
    // The brightness curve is measured on the source first, because the equaliser call below takes
    // it as input.
    FA_GetTabBrillance(j.source->data(), D::TableL.data(), courbe.data(), j.largeur, j.hauteur);
    FA_GetEqualiser(j.resultat->data(), j.source->data(), egalise.data(), D::TableL.data(), D::TableA.data(),
                    D::TableB.data(), D::TableRouge.data(), D::TableVert.data(), D::TableBleu.data(), F::Selection(j),
                    j.largeur, j.hauteur, courbe.data(), D::NiveauEgaliseur.load(), F::SelectionSeule(),
                    F::Progression());
    F::Deverrouiller(j);
}

JeuImages JeuApercu() {
    // F::Jeu takes no argument, so the preview set is obtained by raising the flag around the
    // call. The previous value is put back at once, and CalculerEgaliseur can then ask for the
    // final set independently.
    const vb::Bool16 apercu = D::ApercuRapide;
    D::ApercuRapide = vb::True;
    const JeuImages j = F::Jeu();
    D::ApercuRapide = apercu;
    return j;
}

} // namespace

void CalculerEgaliseur() {
    D::ActionEnCours = true;
    // The equalised layers of both sizes are prepared here. AppliquerEgaliseur then has just a
    // blend to do at each slider move, choosing the layer through Egalisee.
    Egaliser(JeuApercu(), D::sDataEqua);
    Egaliser(F::JeuFinal(), D::DataEqua);
    main_window::ActiverTimerProgression(false);
    ActiverSliderEgaliseur();
    if (D::NiveauEgaliseur != 0) DessinerApercuFiltre(false, false);
    // While a slider is held no undo snapshot is asked for; otherwise one drag could leave a
    // series of them.
    if (!vb::IsTrue(D::ReglageEnCours)) F::DemanderAnnulation();
    F::Terminer(F::RetourAucun);
}

void LibererEgaliseur() {
    for (std::vector<uint8_t>* e : {&D::DataEqua, &D::sDataEqua}) {
        e->clear();
        e->shrink_to_fit();
    }
}

void PreparerClairFonce() {
    mod_Curseur::AppliquerCurseurDessin(D::CurseurAttente);
    // AppliquerClairFonce needs this table for its detail variant and the bell table for both
    // variants. If either it needs is missing, its pass leaves the picture unchanged.
    DefinirGammaFixe1();
    DefinirDonneesCloche();
    D::PositionsMarqueurs[1] = D::PositionsMarqueurs[2] = 0.5f;
    // Both markers start in the middle: 0.5 * 255 is 127.5, which the default rounding to even
    // turns into 128.
    D::BorneClairFonceBas = int32_t(std::nearbyint(D::PositionsMarqueurs[1] * 255.0));
    D::BorneClairFonceHaut = int32_t(std::nearbyint(D::PositionsMarqueurs[2] * 255.0));
}

namespace {

// The detail layer of one size: the untouched pixels' high pass against
// their blur of the radius, shifted by 130 and stretched.
void CoucheDetail(std::vector<uint8_t>& couche, const std::vector<uint8_t>& intacts, Taille t, int32_t rayon) {
    // Emptied first, so a source too small for its dimensions leaves no layer from an earlier
    // picture behind.
    couche.clear();
    if (!F::Couvre(intacts, t.largeur, t.hauteur)) return;
    // The copy takes one byte more than Octets returns, so intacts must be at least that long.
    couche.assign(intacts.begin(), intacts.begin() + long(F::Octets(t.largeur, t.hauteur)) + 1);
    {
        // The QImage wraps the vector's memory without copying it, so blurring the view blurs
        // couche itself. The vector must not be resized while the view exists; the block ends it
        // before the routines below use the buffer directly.
        QImage vue(couche.data(), t.largeur, t.hauteur, t.largeur * 4, QImage::Format_ARGB32);
        FlouterBitmap(vue, rayon);
    }
    // The blurred copy is both an input and the output, so the layer needs no third buffer. The
    // order matters: the shift and the contrast then work on this difference, not on the blur.
    FA_HighPass(couche.data(), intacts.data(), couche.data(), t.largeur, t.hauteur, 10,
                vb::IsTrue(D::Option3594) ? -1 : 0, vb::IsTrue(D::Option3595) ? -1 : 0, F::Progression());
    FA_Decal(couche.data(), couche.data(), t.largeur, t.hauteur, 130, F::Progression());
    FA_Contraste(couche.data(), couche.data(), t.largeur, t.hauteur, 80.0f);
}

} // namespace

void AppliquerContrasteLocal() {
    PreparerClairFonce();
    // The detail layers are used by the detail variant alone, which AppliquerClairFonce selects
    // with this same flag.
    if (!D::WindowsVistaOuPlus) return;
    CoucheDetail(D::sDataSource, D::sDataRoot, TailleApercu(), RayonDetailApercu(D::LargeurApercu, D::ImageLargeur));
    CoucheDetail(D::DataSource, D::DataRoot, TailleImage(), 40);
    mod_Curseur::AppliquerCurseurDessin(D::CurseurFleche);
}

// Besides the channel pictures this drops the four fixed gamma tables and the bell. Light/dark
// needs PreparerClairFonce again before its routine can run.
void LibererImagesFiltre() {
    for (QImage* i : {&D::curImageRed, &D::curImageGreen, &D::curImageBlue, &D::curImageGrey}) *i = QImage();
    for (std::vector<float>* t : {&D::TableGammaFixe06, &D::TableGammaFixe1, &D::TableGammaFixe2,
                                  &D::TableGammaFixe5, &D::TableCloche}) {
        t->clear();
        t->shrink_to_fit();
    }
}

// ---------------------------------------------------------------------------
// Tone wrappers
// ---------------------------------------------------------------------------

namespace {

// Runs passe with the values lire gives, again while they moved during the
// pass; with finAnticipee, a preview pass made once the slider was released
// ends the loop (the release's full pass replaces it).
template <class Lire, class Passe>
void BouclerTon(Lire lire, Passe passe, bool finAnticipee) {
    // The values are taken before the pass and compared after it. If a slider goes from 10 to 30
    // during the pass, a second pass runs with 30. If it is back at 10 by then, the result already
    // fits and the loop ends.
    auto lus = lire();
    for (;;) {
        passe(lus);
        if (finAnticipee && !vb::IsTrue(D::ReglageEnCours) && vb::IsTrue(D::ApercuRapide)) return;
        const auto maintenant = lire();
        if (maintenant == lus) return;
        lus = maintenant;
    }
}

// One pass: lock, the routine when pret() and the selection allow it,
// unlock, preview; a full pass then asks the undo snapshot (not while a
// slider is held), clears PasseFinaleFiltre and notes its result as told.
// True for a full pass.
bool FinirPasseTonale(const JeuImages& j, bool appliquee);

// The image set is fetched anew at each pass, so a loop can begin with previews and end with a
// full pass. If the lock or a test fails the routine is skipped, but the pass is still ended
// normally.
template <class Pret, class Routine>
bool PasseTonale(Pret pret, Routine routine, bool appliquee) {
    const JeuImages j = F::Jeu();
    if (F::Verrouiller(j)) {
        // The order counts: pret runs after the buffers and the selection have been accepted, and
        // routine may rely on all three tests.
        if (F::Pret(j, {j.source}) && F::SelectionPrete(j) && pret(j)) routine(j);
        F::Deverrouiller(j);
    }
    return FinirPasseTonale(j, appliquee);
}

// The ending of a pass: the preview drawn; true for a full pass.
bool FinirPasseTonale(const JeuImages& j, bool appliquee) {
    // Drawn for both kinds of pass, after PasseTonale has unlocked the set. A preview stops at the
    // next line, leaving the undo state and PasseFinaleFiltre alone.
    DessinerApercuFiltre(false, false);
    if (j.apercu) return false;
    // The flag is captured by value, so the task does not depend on this function's stack.
    F::SurInterfaceFaire([appliquee] {
        if (!vb::IsTrue(D::ReglageEnCours)) F::DemanderAnnulation();
        D::PasseFinaleFiltre = vb::False;
        F::NoterResultat(appliquee);
    });
    return true;
}

// A tone wrapper watching one value: the full pass sets FiltreApplique when
// the value is not 0; the holder's sliders come back after a full pass.
template <class Pret, class Routine>
void TonUneValeur(const std::atomic<int32_t>& valeur, Pret pret, Routine routine, bool finAnticipee) {
    // Overwritten at each turn of the loop, so it describes the last pass. The sliders are brought
    // back when that one was a full pass.
    bool finale = false;
    BouclerTon([&valeur] { return valeur.load(); },
               [&](int32_t v) { finale = PasseTonale(pret, [&](const JeuImages& j) { routine(j, v); }, v != 0); },
               finAnticipee);
    F::Terminer(finale ? F::RetourCurseurs : F::RetourAucun);
}

// The stretch hands over bare pointers, so the three arrays of the chosen size must have their 256
// counters. Released arrays have size 0 and fail here.
bool Histogrammes(const JeuImages& j) {
    const auto& r = j.apercu ? D::sDataHR : D::DataHR;
    const auto& g = j.apercu ? D::sDataHG : D::DataHG;
    const auto& b = j.apercu ? D::sDataHB : D::DataHB;
    return r.size() >= 256 && g.size() >= 256 && b.size() >= 256;
}

// The layer must have the dimensions of the set being processed, since the routine walks both with
// the same width and height.
const std::vector<uint8_t>& Egalisee(const JeuImages& j) { return j.apercu ? D::sDataEqua : D::DataEqua; }
const std::vector<uint8_t>& CoucheDetailDe(const JeuImages& j) { return j.apercu ? D::sDataSource : D::DataSource; }

} // namespace

void AppliquerClairFonce() {
    // The positions are used as v[0] to v[6] below: detail, dark, light, low bound, high bound,
    // slope, vibrance. The values are loaded one by one, so a read may mix two slider states; the
    // comparison after the pass notices the difference and runs another.
    const auto lire = [] {
        return std::array<int32_t, 7>{D::DetailClairFonce.load(),   D::NiveauFonce.load(),
                                      D::NiveauClair.load(),        D::BorneClairFonceBas.load(),
                                      D::BorneClairFonceHaut.load(), D::PenteClairFonce.load(),
                                      D::VibranceClairFonce.load()};
    };
    bool finale = false;
    BouclerTon(lire,
               [&finale](const std::array<int32_t, 7>& v) {
                   // Read once per pass, so that the test and the routine agree on the variant.
                   // Without the detail layer neither the gamma table nor the layer is required.
                   const bool detail = D::WindowsVistaOuPlus;
                   const auto pret = [detail](const JeuImages& j) {
                       return F::TablesLab() && D::TableCloche.size() >= 256 &&
                              (!detail || (D::TableGammaFixe1.size() >= 10001 && F::Pret(j, {&CoucheDetailDe(j)})));
                   };
                   finale = PasseTonale(
                       pret,
                       [&](const JeuImages& j) {
                           // The dark level enters twice, here in the contrast and again as a
                           // separate argument of the routine.
                           const float c = ContrasteClairFonce(v[5], v[1]);
                           if (detail)
                               FA_ClairFonceHistoDetail(j.resultat->data(), j.source->data(), CoucheDetailDe(j).data(),
                                                        D::TableGammaFixe1.data(), v[0], D::TableCloche.data(),
                                                        D::TableL.data(), D::TableA.data(), D::TableB.data(),
                                                        D::TableRouge.data(), D::TableVert.data(), D::TableBleu.data(),
                                                        v[6] + 50, F::Selection(j), j.largeur, j.hauteur, v[1], v[2], c,
                                                        v[3], v[4], F::SelectionSeule(), F::Progression());
                           else
                               FA_ClairFonceHisto(j.resultat->data(), j.source->data(), D::TableCloche.data(),
                                                  D::TableL.data(), D::TableA.data(), D::TableB.data(),
                                                  D::TableRouge.data(), D::TableVert.data(), D::TableBleu.data(),
                                                  v[6] + 50, F::Selection(j), j.largeur, j.hauteur, v[1], v[2], c,
                                                  v[3], v[4], F::SelectionSeule(), F::Progression());
                       },
                       true);
               },
               true);
    F::Terminer(finale ? F::RetourCurseurs : F::RetourAucun);
}

void AppliquerEtirement() {
    // CalculerHistogramme must have run beforehand. The counters are chosen by the same j.apercu
    // as the pixels, so a preview is stretched with the reduced copy's own histogram.
    TonUneValeur(D::NiveauEtirement, Histogrammes, [](const JeuImages& j, int32_t v) {
        FA_Stretch(j.resultat->data(), j.source->data(), (j.apercu ? D::sDataHR : D::DataHR).data(),
                   (j.apercu ? D::sDataHG : D::DataHG).data(), (j.apercu ? D::sDataHB : D::DataHB).data(),
                   F::Selection(j), j.largeur, j.hauteur, float(v), F::SelectionSeule(), F::Ecretage(j),
                   F::Progression());
    }, true);
}

void AppliquerEgaliseur() {
    TonUneValeur(
        D::NiveauEgaliseur, [](const JeuImages& j) { return F::Pret(j, {&Egalisee(j)}); },
        [](const JeuImages& j, int32_t v) {
            // The level is the one thing that changes between passes; the equalised pixels come
            // ready from CalculerEgaliseur. After LibererEgaliseur the layer is empty and has to
            // be rebuilt first.
            FA_Equaliser(j.resultat->data(), j.source->data(), Egalisee(j).data(), F::Selection(j), j.largeur,
                         j.hauteur, v, F::SelectionSeule(), F::Progression());
        },
        true);
}

void AppliquerLentille() {
    TonUneValeur(
        D::NiveauLentille, [](const JeuImages&) { return true; },
        [](const JeuImages& j, int32_t v) {
            // Nearest pixel while the slider moves, bilinear in the full pass.
            FA_Lentille(j.resultat->data(), j.source->data(), j.largeur, j.hauteur, v, j.apercu ? 0 : -1,
                        F::Progression());
        },
        true);
}

void AppliquerVibrance() {
    TonUneValeur(
        D::NiveauVibrance, [](const JeuImages&) { return D::TableSaturation.size() >= size_t(511) * 256; },
        [](const JeuImages& j, int32_t v) {
            // The offset of 255 turns a signed level into a row of the 511 by 256 table: -255
            // gives row 0, 0 gives 255 and 255 gives 510. The level must therefore stay within
            // -255 to 255.
            FA_Vibrance(j.resultat->data(), j.source->data(), D::TableSaturation.data(), BaseVibrance(v), v + 255,
                        F::Selection(j), F::MasquePlage(), 255, 0, 0, j.largeur, j.hauteur, F::SelectionSeule(), 0,
                        F::Progression());
        },
        false);
}

// Shared with whoever redraws the curve tables. A writer that does not hold it could change them
// in the middle of CopierCourbes.
std::mutex& VerrouCourbes() {
    static std::mutex verrou;
    return verrou;
}

namespace {

// The curves as one pass reads them, copied whole under their lock: the
// dialog redraws them on every pointer move while the pass runs.
struct TablesCourbes {
    // The passes hand over the address of element 1, so index 0 of a routine is element 1 here.
    // Shifting the layout means changing each of those addresses.
    std::array<int32_t, 258> rgb, r, g, b;
    bool lab;
};
TablesCourbes CopierCourbes() {
    std::lock_guard verrou(VerrouCourbes());
    // The returned copy is complete before the guard is released, so the four curves and the mode
    // belong together.
    return {D::TableCourbeRGB, D::TableCourbeR, D::TableCourbeG, D::TableCourbeB, D::ModeCIELAB};
}

// The output is a separate argument so that the same call can write to the frame's buffer or
// straight into the picture. The CIELAB branch uses three curves and leaves t.b aside.
void Courbes(const TablesCourbes& t, const JeuImages& j, uint8_t* sortie) {
    if (t.lab)
        FA_CourbesLab(sortie, j.source->data(), D::TableL.data(), D::TableA.data(), D::TableB.data(),
                      D::TableRouge.data(), D::TableVert.data(), D::TableBleu.data(), D::TablePuissanceCourbe.data(),
                      &t.rgb[1], &t.r[1], &t.g[1], 0, F::Selection(j), j.largeur, j.hauteur, F::SelectionSeule());
    else
        FA_Courbes(sortie, j.source->data(), D::TablePuissanceCourbe.data(), &t.rgb[1], &t.r[1], &t.g[1], &t.b[1], 0,
                   F::Selection(j), j.largeur, j.hauteur, F::SelectionSeule());
}

// Not limited to a selection, the curves rewrite every pixel from the
// untouched ones: they go straight into the picture (under the canvas lock),
// without the frame's copies in and out. False when the set does not allow
// it (the frame's pass then runs).
bool CourbesDansImage(const TablesCourbes& t, const JeuImages& j) {
    if (F::SelectionSeule() != 0 || !j.image || !F::Pret(j, {j.source})) return false;
    QImage& image = *j.image;
    // The routine receives a width and height but no line length, so rows must follow each other
    // without padding: 101 pixels must take exactly 404 bytes. Any other layout goes through the
    // frame's buffers.
    if (image.width() != j.largeur || image.height() != j.hauteur || image.depth() != 32 ||
        image.bytesPerLine() != qsizetype(j.largeur) * 4)
        return false;
    // Taken before bits(), which may detach the image from a shared copy, and held until the last
    // pixel is written.
    auto verrou = mod_Tracer::VerrouCanvas();
    Courbes(t, j, image.bits());
    return true;
}

} // namespace

void AppliquerCourbes() {
    // A single copy serves the tests, both routes and the ending, so a curve moved meanwhile
    // cannot change the mode halfway.
    const TablesCourbes t = CopierCourbes();
    const auto pret = [&t] { return D::TablePuissanceCourbe.size() >= 65536 && (!t.lab || F::TablesLab()); };
    const JeuImages j = F::Jeu();
    // The tables are tested first because CourbesDansImage does not check them. The direct route
    // bypasses PasseTonale and so has to call the ending itself. If the tables are missing,
    // PasseTonale repeats the test, leaves the pixels alone and still closes the pass.
    if (pret() && CourbesDansImage(t, j))
        FinirPasseTonale(j, true);
    else
        PasseTonale([&pret](const JeuImages&) { return pret(); },
                    [&t](const JeuImages& jeu) { Courbes(t, jeu, jeu.resultat->data()); }, true);
    // The accept of a CIELAB pass took the filter menu and the curve box.
    if (t.lab && !j.apercu)
        F::SurInterfaceFaire([] {
            main_window::ActiverCommande(40000, true);
            frm_Curves::ActiverBoite(true);
        });
    F::Terminer(F::RetourAucun);
}

void AppliquerNiveaux() {
    // With the dialog closed nothing happens at all, not even the ending.
    if (!frm_Niveaux::Visible()) return;
    PasseTonale([](const JeuImages&) { return true; },
                [](const JeuImages& j) {
                    // CalculerTableGamma must have filled TableGamma before this pass. The four
                    // level arrays are read live, without a copy.
                    FA_Niveau(j.resultat->data(), j.source->data(), D::TableGamma.data(), D::NiveauRGB.data(),
                              D::NiveauRouge.data(), D::NiveauVert.data(), D::NiveauBleu.data(), F::Selection(j),
                              j.largeur, j.hauteur, F::SelectionSeule());
                },
                true);
    F::Terminer(F::RetourAucun);
}

void AppliquerCorrectionSelective() {
    const auto lire = [] {
        // These three values are the ones the loop watches. The fill colour and the correction
        // level are read when the routine is called, so a change in them alone does not start
        // another pass.
        return std::array<int32_t, 3>{D::CorrectionRouge.load(), D::CorrectionVert.load(), D::CorrectionBleu.load()};
    };
    BouclerTon(lire,
               [](const std::array<int32_t, 3>& v) {
                   PasseTonale([](const JeuImages&) { return true; },
                               [&v](const JeuImages& j) {
                                   // The factors are recomputed from v at each pass, so they match
                                   // the values BouclerTon compares afterwards.
                                   FA_CorrectionSelect(j.resultat->data(), j.source->data(), F::Selection(j),
                                                       j.largeur, j.hauteur, FacteurCouleurHSB(v[0]),
                                                       FacteurCouleurHSB(v[1]), FacteurCouleurHSB(v[2]),
                                                       float(D::RougeRemplissage), float(D::VertRemplissage),
                                                       float(D::BleuRemplissage), float(D::NiveauCorrection.load()),
                                                       F::SelectionSeule());
                               },
                               true);
               },
               false);
    F::Terminer(F::RetourAucun);
}

} // namespace mod_Filtre
