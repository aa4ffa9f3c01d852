// Switching pixel tools: the buffers each tool frees, tears down and sets up,
// the brush kinds and filters prepared, and the light and dark bar.
#include "app/mod_InitialisationDestruction.h"
#include "brushes/state_brushes.h"
#include "canvas/state_view.h"
#include "core/PreferencesFichier.h"
#include "core/main_window.h"
#include "core/state_preferences.h"
#include "core/state_resources.h"
#include "core/state_system.h"
#include "document/mod_DetruireAutre.h"
#include "document/mod_PreparationFinir.h"
#include "document/mod_UndoRedoImage.h"
#include "document/mod_UndoRedoPinceau.h"
#include "document/state_clipboard.h"
#include "document/state_retouche.h"
#include "document/state_transformation.h"
#include "document/state_undo.h"
#include "document/tool_modes.h"
#include "filters/frm_Niveaux.h"
#include "filters/mask/mask_pictures.h"
#include "filters/mod_ClairFonce.h"
#include "filters/state_filters.h"
#include "platform/dialogs.h"
#include "platform/not_built.h"
#include "platform/pixel_memory.h"
#include "platform/slider.h"
#include "platform/vb_numbers.h"
#include "support/temp_home.h"
#include "ui/frm_Curseur.h"
#include "ui/frm_Vignette.h"
#include "ui/state_dialogs.h"
#include "ui/state_ribbon.h"
#include "ui/state_shell.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace D = mod_Declaration;
namespace P = mod_PreparationFinir;
using namespace tool_modes;

// A small picture keeps the tests quick. At four bytes a pixel, the pixel copies checked below
// hold 40 * 4 * 30 + 1 = 4801 bytes.
constexpr int W = 40, H = 30;

// The fill matters because a new QImage holds uninitialised pixels. A uniform colour also lets a
// test recognise a picture by its corner pixel alone.
QImage Unie(int w, int h, QColor c) {
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(c);
    return image;
}

// The tool state lives in namespace-wide variables that outlast a test. SetUp therefore puts the
// ones these tests depend on at known values, and TearDown gives back those that later tests could
// trip over. A test that changes something neither of them covers has to restore it itself, as
// several do in their last lines.
class OutilsPixels : public ::testing::Test {
protected:
    void SetUp() override {
        D::DossierUndoImage = home_.dataHome() + "/UndoRedoI";
        QDir().mkpath(D::DossierUndoImage);
        main_window::Services() = ServicesFenetre{};
        // Stands in for the ribbon and keeps the last opacity step and transparency it was handed.
        // The lambda holds the fixture's address, so TearDown has to replace the services before
        // the fixture goes.
        main_window::Services().ReglerRubanPinceau = [this](int32_t o, int32_t t) {
            rubanOpacite_ = o;
            rubanTransparence_ = t;
        };
        // Buffers left by an earlier test would otherwise show up in the comparisons of held and
        // freed buffers.
        P::LibererTampons();
        D::ModeOutil = OutilRetouche;
        // Finir closes the tool named by SousModePrecedent and then sets up the one in
        // SousModeOutil. With both on the brush, a test that changes neither chooses the same tool
        // again.
        D::SousModeOutil = D::SousModePrecedent = RetouchePinceau;
        D::ModePinceau = D::ModePinceauPrecedent = 0;
        D::TypePinceau = 0;
        D::VariantePinceau2 = 0;
        // The saved value is what a kind that imposes its own opacity gives back later. 120
        // differs from the imposed 255, so the tests can tell the two apart.
        D::OpacitePinceau = D::OpacitePinceauSauvee = 120;
        D::SauterPreparation = D::AttenuationEnAttente = D::FiltreMasqueOuvert = vb::False;
        D::PaletteOuverte = vb::False;
        D::ImageLargeur = W;
        D::ImageHauteur = H;
        diagonaleAvant_ = D::DiagonaleAffichage;
        // The 40 x 30 picture has a diagonal of 50, so a display diagonal of 20 makes the reduced
        // copies really smaller than the picture. The colour reduction test relies on that.
        D::DiagonaleAffichage = 20;
        D::curImage = Unie(W, H, QColor(10, 200, 30));
        // Needs the undo folder and the picture to be in place already, since the picture of this
        // moment becomes the base state that a reload brings back.
        mod_UndoRedoImage::InitialiserUndoImage();
        // Attached last, so that calls made while setting up are not counted by the tests.
        qb::SetNotBuiltJournal(&journal_);
    }
    void TearDown() override {
        // Done here and not at the end of the test that lowers the limit, because a failed ASSERT
        // leaves the test body at once while TearDown still runs.
        qb::SetMemoryLimitForTests(0);
        // The journal is a member of the fixture, so the pointer to it must not outlive the test.
        qb::SetNotBuiltJournal(nullptr);
        P::LibererTampons();
        // Drops the callbacks, which refer to the fixture or to local variables of the test that
        // has just ended.
        main_window::Services() = ServicesFenetre{};
        D::ModeOutil = OutilSelection;
        D::SousModeOutil = D::SousModePrecedent = 0;
        // The tests after these read the display pictures at the start size.
        D::DiagonaleAffichage = diagonaleAvant_;
        D::NiveauxOuvert = D::CourbesOuvert = false;
        D::FamilleFiltre = D::FiltreCourant = D::FiltreEffet = 0;
        D::NiveauLentille = 0;
        // This path points into the temporary home, which ends with the fixture.
        D::DossierUndoImage.clear();
        D::DossierDonneesUtilisateur.clear();
    }

    // Counts exact matches of the full name, class included. Builds with QB_RELEASE do not record
    // these calls, so a test that expects a count above zero must skip itself there.
    int Appels(const std::string& nom) const { return int(std::count(journal_.begin(), journal_.end(), nom)); }

    // Every buffer the release table looks at, held.
    static void ToutRemplir() {
        // The painters go first: a QPainter must not outlive the image it is drawing on, and the
        // assignments below replace those images.
        D::curImageBlancheGraphics.reset();
        D::curImageGraphics.reset();
        D::pincGraphics.reset();
        D::curImageBlanche = Unie(W, H, Qt::white);
        // A painter can only be opened once its image has a size, hence picture first and painter
        // second.
        D::curImageBlancheGraphics = std::make_unique<QPainter>(&D::curImageBlanche);
        D::curImageGraphics = std::make_unique<QPainter>(&D::curImage);
        D::pincImage = Unie(W, H, Qt::black);
        D::pincGraphics = std::make_unique<QPainter>(&D::pincImage);
        D::sImage = Unie(8, 6, Qt::red);
        // The size is of no importance here, because Tenus only asks whether a vector is empty.
        for (std::vector<uint8_t>* t : {&D::PixelSelected, &D::sPixelSelected, &D::sData, &D::sDataRoot,
                                        &D::DataApercu, &D::DataRoot})
            t->assign(16, 1);
    }
    // The names of the watched buffers still held.
    static std::set<std::string> Tenus() {
        // Each kind of buffer has its own sign of being held: a painter by a non-null pointer, a
        // picture by not being null, a byte table by not being empty. The names are those used in
        // the expected sets of the release table, so a new buffer needs an entry both here and in
        // ToutRemplir.
        std::set<std::string> tenus;
        const std::pair<const char*, bool> liste[] = {
            {"curImageGraphics", bool(D::curImageGraphics)}, {"curImageBlancheGraphics", bool(D::curImageBlancheGraphics)},
            {"curImageBlanche", !D::curImageBlanche.isNull()}, {"pincGraphics", bool(D::pincGraphics)},
            {"pincImage", !D::pincImage.isNull()},           {"sImage", !D::sImage.isNull()},
            {"PixelSelected", !D::PixelSelected.empty()},     {"sPixelSelected", !D::sPixelSelected.empty()},
            {"sData", !D::sData.empty()},                     {"sDataRoot", !D::sDataRoot.empty()},
            {"DataApercu", !D::DataApercu.empty()},           {"DataRoot", !D::DataRoot.empty()},
        };
        for (const auto& [nom, tenu] : liste)
            if (tenu) tenus.insert(nom);
        return tenus;
    }

    TempHome home_;
    // Answers the message boxes in place of a user and keeps the questions asked, so a test queues
    // its answer before the call that asks.
    qb::DialogScript dialogs_;
    std::vector<std::string> journal_;
    // The value -1 means that the ribbon was not called, which the unknown kind test checks.
    int32_t rubanOpacite_ = -1, rubanTransparence_ = -1;
    int32_t diagonaleAvant_ = 0;
};

// ---- Release of the buffers the entered tool does not use ----

TEST_F(OutilsPixels, EachToolFreesWhatItDoesNotUse) {
    // The working surfaces: three painters and the two pictures that go with two of them. The
    // third painter draws on curImage, which is not itself among the watched buffers.
    const std::set<std::string> cinq = {"curImageGraphics", "curImageBlancheGraphics", "curImageBlanche",
                                        "pincGraphics", "pincImage"};
    const std::set<std::string> apercus = {"sPixelSelected", "sData", "sDataRoot", "DataApercu"};
    // The first set is taken by value, so the shared sets stay unchanged and calls can be nested
    // to join three of them.
    auto plus = [](std::set<std::string> a, const std::set<std::string>& b) {
        a.insert(b.begin(), b.end());
        return a;
    };
    // The first four fields go into SousModeOutil, ModePinceau, TypePinceau and VariantePinceau2.
    // The last one names exactly what must be gone after the release.
    struct Cas {
        int32_t sous, mode, variante, peinture;
        std::set<std::string> liberes;
    };
    // Freed in every row of sub-mode 1, whatever the brush kind.
    const std::set<std::string> communPinceau = plus(apercus, {"sImage"});
    // The rows list what is freed, so what a tool keeps is the rest of the twelve names. For kind
    // 0, variant 0 keeps only curImageGraphics, while variant 6 keeps curImageBlanche and its
    // painter instead. For kind 2, the fourth number decides: 3 keeps pincImage with its painter
    // and PixelSelected, 1 keeps curImageBlanche with its painter, and both keep DataRoot.
    // Sub-mode 11 frees nothing.
    const Cas cas[] = {
        {0, 0, 0, 0, plus(plus(cinq, apercus), {"PixelSelected"})},
        {1, 0, 6, 0, plus(communPinceau, {"PixelSelected", "DataRoot", "pincGraphics", "pincImage", "curImageGraphics"})},
        {1, 0, 0, 0,
         plus(communPinceau, {"PixelSelected", "DataRoot", "pincGraphics", "pincImage", "curImageBlanche",
                              "curImageBlancheGraphics"})},
        {1, 0, 3, 0,
         plus(communPinceau, {"PixelSelected", "DataRoot", "pincGraphics", "pincImage", "curImageBlanche",
                              "curImageBlancheGraphics"})},
        {1, 1, 0, 0, plus(communPinceau, cinq)},
        {1, 2, 0, 3, plus(communPinceau, {"curImageGraphics", "curImageBlanche", "curImageBlancheGraphics"})},
        {1, 2, 0, 1, plus(communPinceau, {"curImageGraphics", "pincGraphics", "pincImage", "PixelSelected"})},
        {1, 3, 0, 0, plus(communPinceau, cinq)},
        {1, 4, 0, 0, plus(communPinceau, cinq)},
        {1, 5, 0, 0, plus(communPinceau, cinq)},
        {1, 6, 0, 0, plus(plus(communPinceau, cinq), {"PixelSelected"})},
        {1, 7, 0, 0, plus(communPinceau, {"PixelSelected", "curImageGraphics", "pincGraphics", "pincImage"})},
        {1, 8, 0, 0, plus(communPinceau, {"curImageGraphics", "curImageBlanche", "curImageBlancheGraphics"})},
        {1, 9, 0, 0, communPinceau},
        {1, 10, 0, 0, communPinceau},
        {1, 11, 0, 0, communPinceau},
        {2, 0, 0, 0, plus(cinq, apercus)},
        {3, 0, 0, 0, cinq},
        {4, 0, 0, 0, plus(cinq, apercus)},
        {5, 0, 0, 0, plus(cinq, apercus)},
        {6, 0, 0, 0, plus(plus(cinq, apercus), {"PixelSelected"})},
        {7, 0, 0, 0, plus(cinq, apercus)},
        {8, 0, 0, 0, plus(cinq, {"sPixelSelected", "sData", "DataApercu"})},
        {9, 0, 0, 0, plus(plus(cinq, apercus), {"PixelSelected"})},
        {10, 0, 0, 0, plus(plus(cinq, apercus), {"sImage"})},
        {11, 0, 0, 0, {}},
    };
    for (const Cas& c : cas) {
        // Refilled for each row, since the row before has freed part of the buffers.
        ToutRemplir();
        D::SousModeOutil = c.sous;
        D::ModePinceau = c.mode;
        D::TypePinceau = c.variante;
        D::VariantePinceau2 = c.peinture;
        const std::set<std::string> avant = Tenus();
        mod_DetruireAutre::DetruireAutre();
        std::set<std::string> liberes;
        for (const std::string& nom : avant)
            if (!Tenus().count(nom)) liberes.insert(nom);
        // Comparing whole sets catches both mistakes: a buffer that stays although the tool does
        // not use it, and one freed although the tool still needs it.
        EXPECT_EQ(liberes, c.liberes) << "sub-mode " << c.sous << " kind " << c.mode << " variant " << c.variante;
        // A second call frees nothing more: the debug report stays the same.
        const QString rapport = P::RapportTampons();
        mod_DetruireAutre::DetruireAutre();
        EXPECT_EQ(P::RapportTampons(), rapport) << c.sous;
    }
}

// ---- The switch ----

TEST_F(OutilsPixels, ChoosingTheBrushAgainClosesItAndRecordsItsWork) {
    // Taken as a starting point, so the test does not depend on the number that SetUp's base state
    // received.
    const int32_t etats = D::DernierEtatImage;
    P::Finir(false);
    EXPECT_EQ(D::DernierEtatImage, etats + 1);
    EXPECT_EQ(D::SousModePrecedent, RetouchePinceau);
    // The brush's work is recorded even when the next tool is one whose own
    // states are not kept (the pixel selection).
    D::SousModeOutil = RetoucheDetourage;
    // The previous sub-mode is still the brush at this point, so this call closes the brush a
    // second time and the count goes up by one more.
    P::Finir(false);
    EXPECT_EQ(D::DernierEtatImage, etats + 2);
    EXPECT_EQ(D::SousModePrecedent, RetoucheDetourage);
}

// Two separate conditions stop the set-up, and each pass uses one of them alone: first a tool mode
// other than OutilRetouche with the skip flag off, then OutilRetouche with the skip flag on.
TEST_F(OutilsPixels, LeavingOrSkippingRunsOnlyTheTeardown) {
    for (bool quitter : {true, false}) {
        D::ModeOutil = quitter ? OutilSelection : OutilRetouche;
        D::SauterPreparation = vb::ToBool16(!quitter);
        D::SousModePrecedent = RetoucheFiltre;
        D::SousModeOutil = RetoucheBiseau;
        // A trace for the teardown to erase: closing the filter is expected to clear this flag,
        // which shows that the first half of the switch did run.
        D::NiveauxOuvert = true;
        journal_.clear();
        P::Finir(false);
        EXPECT_FALSE(D::NiveauxOuvert) << quitter;                      // the filter was closed
        EXPECT_EQ(Appels("mod_Bevel::CreerBevel"), 0) << quitter;       // no bevel set up
        EXPECT_EQ(D::SousModePrecedent, RetoucheFiltre) << quitter;     // the closed sub-mode stays
    }
}

// Ending the pixel selection puts its options back: adding, not inverted.
TEST_F(OutilsPixels, EndingThePixelSelectionResetsItsOptions) {
    // The options are reset because of the tool being left, not the one being entered, so the
    // pixel selection is put in SousModePrecedent.
    D::SousModePrecedent = RetoucheDetourage;
    D::SousModeOutil = RetoucheBiseau;
    // Both options start away from their resting values, 1 and False, so a reset that did not
    // happen would be seen.
    D::ModePinceauSelection = 2;
    D::Option3002 = vb::True;
    P::Finir(false);
    EXPECT_EQ(D::ModePinceauSelection, 1);
    EXPECT_FALSE(vb::IsTrue(D::Option3002));
}

TEST_F(OutilsPixels, AWaitingAttenuationIsAskedAndTheStateStillRecorded) {
    D::AttenuationEnAttente = vb::True;
    // The answer is queued before Finir, which asks the question in the middle of the switch. A no
    // must leave the brush unvalidated without cutting short the recording of the state that
    // follows.
    dialogs_.answerMessage(vb::vbNo);
    const int32_t etats = D::DernierEtatImage;
    P::Finir(false);
    ASSERT_EQ(dialogs_.asked().size(), 1u);
    EXPECT_EQ(Appels("mod_Pinceau::ValiderPinceau"), 0);
    EXPECT_EQ(D::DernierEtatImage, etats + 1);
}

TEST_F(OutilsPixels, TheMaskFilterWindowClosesWhateverTheAnswer) {
    for (int reponse : {vb::vbYes, vb::vbNo}) {
        D::SousModePrecedent = RetoucheFiltre;
        D::SousModeOutil = RetoucheBiseau;
        D::FiltreMasqueOuvert = vb::True;
        // Put back for each pass: the yes of the first pass leaves True here, and the second must
        // end on False.
        D::AppliquerMasqueFiltre = vb::False;
        dialogs_.answerMessage(reponse);
        journal_.clear();
        P::Finir(false);
        EXPECT_EQ(D::FiltreMasqueOuvert, vb::False);
        EXPECT_EQ(D::AppliquerMasqueFiltre, vb::ToBool16(reponse == vb::vbYes));
    }
}

TEST_F(OutilsPixels, APictureTooLargeForTheToolsBuffersIsRefusedOnce) {
    // 16000 x 16000 would need 1 GB a copy: refused without allocating it.
    qb::SetMemoryLimitForTests(size_t(256) << 20);
    // Only the recorded size grows. The picture itself stays at 40 x 30, so the test needs no
    // large allocation of its own.
    D::ImageLargeur = D::ImageHauteur = 16000;
    for (int32_t outil : {RetouchePinceau, RetoucheFiltre, RetoucheMotif}) {
        P::LibererTampons();
        D::curImage = Unie(W, H, Qt::red);
        // The quick selection plays the tool that is open when the switch is refused, and it is
        // the one that must still be chosen afterwards.
        D::SousModePrecedent = RetoucheSelection;
        D::SousModeOutil = outil;
        // Serves as a witness together with the buffer report: both must come through a refused
        // switch unchanged.
        D::TextureImageAJour = vb::True;
        const QString rapport = P::RapportTampons();
        // The script keeps the questions of the earlier passes, so the test counts from here and
        // requires exactly one more.
        const size_t avant = dialogs_.asked().size();
        dialogs_.answerMessage(vb::vbOK);
        journal_.clear();
        P::Finir(false);
        ASSERT_EQ(dialogs_.asked().size(), avant + 1) << outil;
        EXPECT_EQ(dialogs_.asked().back().text, QStringLiteral("Calque trop grand. Espace mémoire insuffisant."));
        // The refused tool is taken back out of SousModeOutil, so the current and the previous
        // sub-mode agree again and a later switch closes the right tool.
        EXPECT_EQ(D::SousModeOutil, RetoucheSelection) << outil;
        EXPECT_EQ(D::SousModePrecedent, RetoucheSelection) << outil;
        // Neither the open tool's teardown nor the new one's set-up ran.
        EXPECT_EQ(P::RapportTampons(), rapport) << outil;
        EXPECT_EQ(D::TextureImageAJour, vb::True) << outil;
        EXPECT_EQ(Appels("mod_BrosseSub::PreparerMasqueBrosse"), 0) << outil;
    }
    // Entering picture mode with such a picture falls back to the quick selection.
    D::SousModeOutil = RetoucheFiltre;
    dialogs_.answerMessage(vb::vbOK);
    // With true there is no open tool to return to as there is between two tools, yet the result
    // is the same sub-mode and no root copy of the picture is left behind.
    P::Finir(true);
    EXPECT_EQ(D::SousModeOutil, RetoucheSelection);
    EXPECT_EQ(D::SousModePrecedent, RetoucheSelection);
    EXPECT_TRUE(D::curImageRoot.isNull());
}

TEST_F(OutilsPixels, TheReplayButtonsServeTheQuickSelectionAndTheBrush) {
    // Without the layers pane the switch goes on.
    ASSERT_EQ(frm_Vignette::Instance(), nullptr);
    P::Finir(false);
    EXPECT_EQ(D::SousModePrecedent, RetouchePinceau);
    auto volet = std::make_unique<frm_Vignette>();
    // The order makes the buttons change at every step: hidden, shown, hidden, shown, hidden. A
    // switch that left them alone would fail on the next tool.
    for (int32_t outil : {RetoucheFiltre, RetoucheSelection, RetoucheBiseau, RetouchePinceau, RetouchePinceauSimple}) {
        D::SousModeOutil = outil;
        P::Finir(false);
        const bool visibles = outil == RetoucheSelection || outil == RetouchePinceau;
        // isHidden tells whether the button itself was hidden. isVisible would also depend on the
        // pane being on screen, and this test does not show it.
        EXPECT_EQ(!volet->cmdPlay->isHidden(), visibles) << outil;
        EXPECT_EQ(!volet->cmdPlayFast->isHidden(), visibles) << outil;
    }
}

// ---- Brush kinds ----

TEST_F(OutilsPixels, TheTintBrushPaintsOpaqueOverThePixelsAndGivesTheOpacityBack) {
    // Variant 6 of kind 0, the kind that SetUp has chosen.
    D::TypePinceau = 6;
    // Hardness and colour start at values the variant must replace, 40 by 0 and 0x123456 by black.
    D::DuretePinceau = 40;
    D::CouleurRemplissage = 0x123456;
    P::Preparer();
    EXPECT_EQ(D::CouleurRemplissage, 0u);
    EXPECT_EQ(D::CouleurFond, 0xFFFFFFu);
    EXPECT_EQ(D::OpacitePinceau, 255);
    // The full opacity of 255 falls on the top step of the ribbon, 10.
    EXPECT_EQ(rubanOpacite_, 10);
    EXPECT_EQ(rubanTransparence_, 255);
    EXPECT_EQ(D::DuretePinceau, 0);
    // One byte more than the pixels need: 40 * 4 * 30 + 1 = 4801. The other pixel buffers checked
    // in these tests have the same length.
    EXPECT_EQ(D::DataRoot.size(), size_t(W) * 4 * H + 1);
    EXPECT_EQ(D::DataRoot[0], 30); // blue byte of the picture's pixel
    EXPECT_TRUE(D::curImageRoot.isNull());
    EXPECT_TRUE(D::sImage.isNull());

    // Kind 4 does not impose an opacity, so preparing it brings back the user's 120 from the saved
    // value.
    D::ModePinceau = 4;
    P::Preparer();
    EXPECT_EQ(D::OpacitePinceau, 120);
}

TEST_F(OutilsPixels, RedEyesGiveTheOpacityBackWhateverTheVariant) {
    D::ModePinceau = 7;
    // TypePinceau can still hold a number chosen for another kind. The opacity must be imposed and
    // given back all the same.
    D::TypePinceau = 2;
    P::Preparer();
    EXPECT_EQ(D::OpacitePinceau, 255);
    D::ModePinceau = 4;
    P::Preparer();
    EXPECT_EQ(D::OpacitePinceau, 120);
}

TEST_F(OutilsPixels, TheOpacityLadder) {
    // The pairs give both ends of each step, so a limit moved by one shows up. For instance 141 to
    // 190 gives 9 and 101 to 140 gives 8. The value 25.9 stays on step 0 although 26 gives 1, so
    // the panel's value is not rounded up first.
    const std::pair<double, int32_t> cas[] = {{255, 10}, {191, 10}, {190, 9}, {141, 9}, {140, 8}, {101, 8},
                                              {100, 7},  {86, 7},   {85, 6},  {71, 6},  {70, 5},  {51, 5},
                                              {50, 4},   {41, 4},   {40, 3},  {36, 3},  {35, 2},  {31, 2},
                                              {30, 1},   {26, 1},   {25.9, 0}, {25, 0}, {0, 0}};
    for (const auto& [panneau, ruban] : cas) EXPECT_EQ(P::OpaciteRuban(panneau), ruban) << panneau;
}

TEST_F(OutilsPixels, TonalBrushesPaintMidGreyAtMidTransparency) {
    // These three kinds share their colour and transparency, but the opacity stays the user's
    // choice: 120 lies between 101 and 140 and so gives ribbon step 8.
    for (int32_t mode : {9, 10, 11}) {
        D::ModePinceau = mode;
        P::Preparer();
        EXPECT_EQ(D::CouleurRemplissage, 0x808080u) << mode;
        EXPECT_EQ(D::RougeRemplissage, 128) << mode;
        EXPECT_EQ(rubanTransparence_, 128) << mode;
        EXPECT_EQ(rubanOpacite_, 8) << mode; // the user's 120
    }
}

// Their strokes mix the plus and minus pictures into the picture: preparing
// one of them builds both at the picture's size, leaving it erases them.
TEST_F(OutilsPixels, TonalBrushesHoldTheirPlusAndMinusPicturesWhileChosen) {
    const size_t taille = size_t(W) * 4 * H + 1;
    for (int32_t mode : {9, 10, 11}) {
        D::ModePinceau = mode;
        P::Preparer();
        EXPECT_EQ(D::DataPlus.size(), taille) << mode;
        EXPECT_EQ(D::DataMoins.size(), taille) << mode;
        // Kind 4 needs neither picture, so preparing it has to release what the tonal kind built.
        // The next pass then starts from empty buffers.
        D::ModePinceau = 4;
        P::Preparer();
        EXPECT_TRUE(D::DataPlus.empty()) << mode;
        EXPECT_TRUE(D::DataMoins.empty()) << mode;
    }
}

// An undo or a redo hands them the restored picture: they are the ones a
// fresh choice of the kind makes of it, not those of the picture left.
TEST_F(OutilsPixels, TonalBrushesMixTowardsThePictureAnUndoOrARedoRestores) {
    const int32_t budget = D::BudgetMemoire;
    // SetUp does not touch the budget, so the former value is kept and put back at the end of the
    // test.
    D::BudgetMemoire = 1; // room for a few states of the small picture
    using Fourchettes = std::pair<std::vector<uint8_t>, std::vector<uint8_t>>;
    // Returns copies, so a pair taken earlier keeps its bytes when the buffers are built again.
    const auto fourchettes = [] { return Fourchettes(D::DataPlus, D::DataMoins); };
    for (int32_t mode : {9, 10, 11}) {
        SCOPED_TRACE(mode);
        // With the previous kind equal to the new one, Preparer sees no change of kind and has no
        // other brush to close.
        D::ModePinceau = D::ModePinceauPrecedent = mode;
        // A painter left open on the picture would be drawing on an image that the next line
        // replaces.
        D::curImageGraphics.reset();
        D::curImage = Unie(W, H, QColor(10, 200, 30));
        // Starts the series of states at the green picture, which makes it the one the undo goes
        // back to.
        mod_UndoRedoPinceau::InitialiserEtats();
        P::Preparer();
        // What a fresh choice makes of the green picture, the reference for the undo. The second
        // pair below plays the same part for the redo.
        const Fourchettes avant = fourchettes();
        D::curImageGraphics.reset();
        D::curImage = Unie(W, H, QColor(200, 60, 120)); // a stroke over the whole picture
        mod_UndoRedoPinceau::SauverEtat();
        P::Preparer();
        const Fourchettes apres = fourchettes();
        // If the two pictures gave equal pairs, the checks after the undo and the redo would pass
        // without proving anything.
        ASSERT_NE(apres, avant);

        // The argument gives the direction: false goes back one state, true goes forward again.
        // Preparer is not called here, so the pairs must be rebuilt by the undo itself.
        mod_UndoRedoPinceau::AnnulerRetablir(false);
        ASSERT_EQ(D::curImage.pixel(0, 0), qRgb(10, 200, 30));
        EXPECT_EQ(fourchettes(), avant) << "after the undo";
        mod_UndoRedoPinceau::AnnulerRetablir(true);
        ASSERT_EQ(D::curImage.pixel(0, 0), qRgb(200, 60, 120));
        EXPECT_EQ(fourchettes(), apres) << "after the redo";
    }
    D::BudgetMemoire = budget;
}

// A reload puts a stored picture in the working picture's place: the plus
// and minus pictures are then those a fresh choice of the kind makes of it,
// else the next stroke mixes the picture replaced back in.
TEST_F(OutilsPixels, TonalBrushesMixTowardsThePictureAReloadPutsBack) {
    D::DossierDonneesUtilisateur = home_.configHome();
    // The folder has to exist before the parked picture is written into it.
    QDir().mkpath(home_.configHome() + "/Quillobant/CurImage");
    // SetUp stored the green picture as the base state; mask editing parks its own.
    mask_pictures::SauverBrut(Unie(W, H, QColor(90, 30, 220)), mask_pictures::CheminCurImage());
    // One way of reloading the working picture. The field coin is the corner colour expected
    // afterwards, which shows that the right stored picture came back. The lambdas below capture
    // nothing, so they convert to plain function pointers.
    struct Rechargement {
        const char* nom;
        void (*recharger)();
        QRgb coin;
    };
    // The two stored pictures differ from each other and from the painted one, so a route that
    // reads the wrong source fails on the corner pixel before the pairs are compared.
    const Rechargement routes[] = {
        {"base state", [] { P::RechargerImageTravail(false); }, qRgb(10, 200, 30)},
        {"picture parked for mask editing", [] { P::ChargerImageCourante(); }, qRgb(90, 30, 220)},
    };
    using Fourchettes = std::pair<std::vector<uint8_t>, std::vector<uint8_t>>;
    const auto fourchettes = [] { return Fourchettes(D::DataPlus, D::DataMoins); };
    for (const Rechargement& route : routes) {
        for (int32_t mode : {9, 10, 11}) {
            SCOPED_TRACE(testing::Message() << route.nom << ", kind " << mode);
            D::ModePinceau = D::ModePinceauPrecedent = mode;
            D::curImageGraphics.reset();
            D::curImage = Unie(W, H, QColor(200, 60, 120)); // strokes over the whole picture
            // Builds the pair for the painted picture, so that there is something out of date for
            // the reload to replace.
            P::Preparer();
            const Fourchettes peinte = fourchettes();

            route.recharger();
            ASSERT_EQ(D::curImage.pixel(0, 0), route.coin);
            const Fourchettes apres = fourchettes();
            EXPECT_NE(apres, peinte);
            D::curImageGraphics.reset();
            // Prepares the same kind again on the reloaded picture. The pair this gives must equal
            // the one the reload left, byte for byte.
            P::Preparer();
            EXPECT_EQ(apres, fourchettes());
        }
    }
}

TEST_F(OutilsPixels, ACombFromTheEditorSurvivesBrushChanges) {
    // Kinds 3 and 5 are the ones whose leaving is tested, with kind 4 entered each time.
    for (int32_t precedent : {3, 5}) {
        for (bool defini : {true, false}) {
            D::ModePinceauPrecedent = precedent;
            D::ModePinceau = 4;
            D::PaletteOuverte = vb::ToBool16(defini);
            // Filled again for each pass, since a pass with PaletteOuverte false leaves it empty.
            D::Peigne.assign(8, 1);
            P::Preparer();
            // The comb stays when PaletteOuverte is true and is erased when it is false, hence the
            // negation.
            EXPECT_EQ(D::Peigne.empty(), !defini) << precedent;
        }
    }
}

TEST_F(OutilsPixels, TheOilTipIsRebuiltAtItsOwnHardness) {
    D::Preferences.TipHuileMasque = vb::True;
    D::TypePinceau = 2;
    D::DuretePinceau = 50;
    D::OpacitePinceau = 255;
    P::AjusterVariantePinceau();
    // Keeps the tip made at hardness 50 as the model. The later comparison looks at the pixels, so
    // a new picture with the same content counts as equal.
    const QImage pointe = D::ImagePointe;
    // Two null pictures would compare equal, so the check further down needs a real one here.
    ASSERT_FALSE(pointe.isNull());
    // A softer tip is taken back to hardness 50, and the tip built again at it.
    D::DuretePinceau = 10;
    P::AjusterVariantePinceau();
    EXPECT_EQ(D::DuretePinceau, 50);
    EXPECT_EQ(D::ImagePointe, pointe);
    D::Preferences.TipHuileMasque = vb::False;
}

// A kind that imposes its hardness moves the tip editor's slider to it: the
// slider and the tip the strokes paint with agree.
TEST_F(OutilsPixels, AnImposedHardnessMovesTheTipEditorsSlider) {
    D::Preferences.TipHuileMasque = vb::True;
    // Two kinds with an imposed hardness: the tonal kind 9 asks for 0, and variant 2 of kind 0
    // asks for 50.
    const struct {
        int32_t mode, type, durete;
    } cas[] = {{9, 0, 0}, {0, 2, 50}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.mode);
        // Set before the editor is built, because the editor reads the hardness when it opens. 100
        // differs from both imposed values, so the slider has to move in each case.
        D::DuretePinceau = 100;
        frm_Curseur editeur; // shows the hardness of 100
        ASSERT_EQ(editeur.SliderDur->Position(), 100);
        D::ModePinceau = c.mode;
        D::TypePinceau = c.type;
        P::Preparer();
        EXPECT_EQ(D::DuretePinceau, c.durete);
        EXPECT_EQ(editeur.SliderDur->Position(), c.durete);
        EXPECT_EQ(editeur.txtDur->text(), QString::number(c.durete));
    }
    D::Preferences.TipHuileMasque = vb::False;
}

TEST_F(OutilsPixels, AnUnknownKindOnlyReleasesTheReducedCopies) {
    // 12 is one past the last kind the other tests use. It must not reach the ribbon, so the
    // opacity step keeps its initial -1, but it is still noted as the previous kind for the next
    // change.
    D::ModePinceau = 12;
    D::sImage = D::sImageRoot = Unie(4, 4, Qt::red);
    D::sData.assign(8, 1);
    P::Preparer();
    EXPECT_TRUE(D::sImage.isNull());
    EXPECT_TRUE(D::sImageRoot.isNull());
    EXPECT_TRUE(D::sData.empty());
    EXPECT_EQ(D::ModePinceauPrecedent, 12);
    EXPECT_EQ(rubanOpacite_, -1);
}

// ---- Filters ----

TEST_F(OutilsPixels, TheLevelsWindowStaysForLevelsAndClosesForAnotherFilter) {
    D::SousModeOutil = RetoucheFiltre;
    D::FamilleFiltre = 0;
    // Filter 13 of family 0 is the one that opens the levels window.
    D::FiltreCourant = 13;
    P::PreparerFiltre();
    const frm_Niveaux* fenetre = frm_Niveaux::Instance();
    // Preparing the same filter again must keep the open window, which the unchanged address
    // shows. A second window would lose the settings made in the first.
    P::PreparerFiltre();
    ASSERT_NE(fenetre, nullptr);
    EXPECT_EQ(frm_Niveaux::Instance(), fenetre);
    EXPECT_TRUE(fenetre->isVisible());
    EXPECT_TRUE(D::NiveauxOuvert);
    // Any other filter number would leave the levels; 0 in the same family shows that the family
    // alone does not keep the window open.
    D::FiltreCourant = 0;
    P::PreparerFiltre();
    EXPECT_EQ(frm_Niveaux::Instance(), nullptr);
    EXPECT_FALSE(D::NiveauxOuvert);
}

TEST_F(OutilsPixels, AChosenFilterCanBeAppliedAndNoStillStaysOverTheCanvas) {
    std::vector<std::pair<int32_t, bool>> commandes;
    std::vector<bool> figeages;
    main_window::Services().ActiverCommande = [&](int32_t id, bool actif) { commandes.emplace_back(id, actif); };
    main_window::Services().FigerCanevas = [&](bool figer) { figeages.push_back(figer); };
    // Keeps the balance hint, which family 0 with filter 1 would otherwise open as a modal window,
    // out of this test.
    D::Preferences.TipBalanceMasque = vb::True;
    D::SousModeOutil = RetoucheFiltre;
    // The flag degele says whether the canvas must be released. The first two rows differ only in
    // the previous family, and the first and third only in the filter, so each condition is seen
    // to matter by itself.
    struct Cas {
        int32_t famillePrecedente, famille, filtre;
        bool degele;
    } const cas[] = {{0, 0, 1, true}, {2, 0, 1, false}, {0, 0, 0, false}, {0, 3, 1, true}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.famillePrecedente << "," << c.famille << "," << c.filtre);
        D::FamilleFiltrePrecedente = c.famillePrecedente;
        D::FamilleFiltre = c.famille;
        D::FiltreCourant = c.filtre;
        commandes.clear();
        figeages.clear();
        P::PreparerFiltre();
        // Exactly one call is expected in each row: command 3570 switched on, whether or not the
        // canvas is released.
        EXPECT_EQ(commandes, (std::vector<std::pair<int32_t, bool>>{{3570, true}}));
        // A list holding one false means one call that releases the canvas, which is not the same
        // as an empty list, meaning no call.
        EXPECT_EQ(figeages, c.degele ? std::vector<bool>{false} : std::vector<bool>{});
    }
    // Closing the filter for another tool shows the canvas again.
    D::SousModePrecedent = RetoucheFiltre;
    D::SousModeOutil = RetoucheBiseau;
    // Skipping the set-up leaves only the teardown, so the release recorded below can come from
    // nothing but the closing of the filter.
    D::SauterPreparation = vb::True;
    figeages.clear();
    P::Finir(false);
    EXPECT_EQ(figeages, std::vector<bool>{false});
    D::Preferences.TipBalanceMasque = vb::False;
    // Neither SetUp nor TearDown resets this one, and the next test's preparations would start
    // from the family left here.
    D::FamilleFiltrePrecedente = 0;
}

TEST_F(OutilsPixels, FilterPreparationsByFamily) {
#ifdef QB_RELEASE
    GTEST_SKIP() << "counts calls of not-built services, which optimised builds do not record";
#endif
    D::SousModeOutil = RetoucheFiltre;
    // The fields appel and fois give a service and the number of calls expected. The two rows
    // differ only in the hint's preference, so the modal hint must open once or not at all.
    struct Cas {
        int32_t famille, filtre, lentille;
        bool astuceMasquee;
        const char* appel;
        int fois;
    };
    const Cas cas[] = {
        {0, 1, 0, true, "frm_TipBalance::AfficherModal", 0},
        {0, 1, 0, false, "frm_TipBalance::AfficherModal", 1},
    };
    for (const Cas& c : cas) {
        D::FamilleFiltre = c.famille;
        D::FiltreCourant = c.filtre;
        D::NiveauLentille = c.lentille;
        D::Preferences.TipBalanceMasque = vb::ToBool16(c.astuceMasquee);
        journal_.clear();
        P::PreparerFiltre();
        EXPECT_EQ(Appels(c.appel), c.fois) << c.famille << "," << c.filtre;
        // The copies the preview works on, whatever the filter.
        EXPECT_EQ(D::DataRoot.size(), size_t(W) * 4 * H + 1);
        // The root copy must hold the picture's pixels as they are, before any effect of the
        // filter.
        EXPECT_EQ(D::DataRoot, mod_UndoRedoImage::PixelsImage(D::curImage));
        EXPECT_FALSE(D::sDataRoot.empty());
        EXPECT_FALSE(D::sImage.isNull());
        EXPECT_TRUE(D::curImageRoot.isNull());
        EXPECT_TRUE(D::sImageRoot.isNull());
        EXPECT_EQ(D::data.size(), size_t(W) * 4 * H + 1);
        EXPECT_EQ(D::FamilleFiltrePrecedente, c.famille);
    }
    D::Preferences.TipBalanceMasque = vb::False;
    // The lens with a value is prepared with its first full pass, which
    // clears the pending-pass flag; any preparation releases the histograms
    // of a previous stretch.
    D::FamilleFiltre = 0;
    D::FiltreCourant = 11;
    // With 0 the lens has nothing to apply and the flag stays raised. With 5 the pass is run and
    // the flag comes back lowered.
    for (const int32_t lentille : {0, 5}) {
        D::NiveauLentille = lentille;
        D::PasseFinaleFiltre = vb::True;
        P::PreparerFiltre();
        EXPECT_EQ(D::PasseFinaleFiltre, lentille != 0 ? vb::False : vb::True) << lentille;
    }
    D::NiveauLentille = 0;
    D::FamilleFiltre = 3;
    D::FiltreCourant = 2;
    // Plays the remains of an earlier stretch. Family 3 with filter 2 has no use for them and must
    // still release them.
    D::DataHR.assign(256, 1);
    P::PreparerFiltre();
    EXPECT_TRUE(D::DataHR.empty());
}

TEST_F(OutilsPixels, AChosenFilterStartsNeutralAndOtherFamiliesResetNothing) {
    D::SousModeOutil = RetoucheFiltre;
    // Pairs a setting with the name its slider goes by in the main window. The two can differ, as
    // with CorrectionRouge and "Red".
    struct Reglage {
        std::atomic<int32_t>* valeur;
        const char* curseur;
    };
    const Reglage reglages[] = {{&D::Contraste, "Contraste"},  {&D::Gamma, "Gamma"},  {&D::Brillance, "Brillance"},
                                {&D::Saturation, "Saturation"}, {&D::CorrectionRouge, "Red"},
                                {&D::CorrectionVert, "Green"}, {&D::CorrectionBleu, "Blue"}, {&D::DeltaL, "DeltaL"},
                                {&D::DeltaA, "DeltaA"},        {&D::DeltaB, "DeltaB"}};
    std::set<std::string> sliders;
    main_window::Services().MettreCurseurAZero = [&](const QString& nom) { sliders.insert(nom.toStdString()); };
    D::Preferences.TipBalanceMasque = vb::True;
    struct Cas {
        int32_t famille, filtre;
        std::set<std::string> remis;
    };
    // Each row lists the sliders that must return to zero; the others must keep their value.
    // Family 0 with filter 3, for example, resets gamma and the three colour corrections but
    // leaves the contrast at 7.
    const Cas cas[] = {
        {0, 0, {"Contraste", "Gamma", "Brillance"}},
        {0, 1, {"DeltaL", "DeltaA", "DeltaB"}},
        {0, 3, {"Gamma", "Red", "Green", "Blue"}},
        {0, 4, {"Brillance", "Saturation", "Red", "Green", "Blue"}},
        {7, 6, {"Gamma", "Red", "Green", "Blue"}},
        {7, 7, {"Red", "Green", "Blue"}},
        {0, 8, {}},
        {1, 0, {}},
        {3, 2, {}},
        {5, 7, {}},
        {6, 1, {}},
    };
    for (const Cas& c : cas) {
        // Any value but zero would do. It lets a setting that was reset be told from one left
        // alone.
        for (const Reglage& r : reglages) r.valeur->store(7);
        sliders.clear();
        D::FamilleFiltre = c.famille;
        // The families read their filter number from different variables, for example FiltreEffet
        // for family 7 and FiltreMorphologie for family 6. Setting all three lets one table serve
        // every family.
        D::FiltreCourant = D::FiltreEffet = D::FiltreMorphologie = c.filtre;
        P::PreparerFiltre();
        std::set<std::string> remis;
        for (const Reglage& r : reglages)
            if (r.valeur->load() == 0) remis.insert(r.curseur);
        EXPECT_EQ(remis, c.remis) << c.famille << "," << c.filtre;
        // Value and slider are checked apart: if only one of them were reset, the window would
        // show a setting other than the one applied.
        EXPECT_EQ(sliders, c.remis) << c.famille << "," << c.filtre;
    }
    // The settings outlast the test and SetUp does not reset them.
    for (const Reglage& r : reglages) r.valeur->store(0);
    D::FiltreMorphologie = 0;
    D::Preferences.TipBalanceMasque = vb::False;
}

TEST_F(OutilsPixels, TheMorphologyFiltersPaintBlackOnWhite) {
    D::SousModeOutil = RetoucheFiltre;
    D::FamilleFiltre = 6;
    for (int32_t filtre : {2, 3}) {
        D::FiltreMorphologie = filtre;
        // Red is the low byte of the packed colour, which is why RougeRemplissage is 0x99. The
        // packed value and the separate components are stored side by side and must change
        // together.
        D::CouleurRemplissage = 0x336699;
        D::RougeRemplissage = 0x99;
        D::CouleurFond = 0x102030;
        D::RougeFond = D::VertFond = D::BleuFond = 16;
        P::PreparerFiltre();
        EXPECT_EQ(D::CouleurRemplissage, 0u) << filtre;
        EXPECT_EQ(D::RougeRemplissage, 0) << filtre;
        EXPECT_EQ(D::CouleurFond, 0xFFFFFFu) << filtre;
        // No component can exceed 255, so a sum of 765 is reached only when all three are white.
        EXPECT_EQ(D::RougeFond + D::VertFond + D::BleuFond, 3 * 255) << filtre;
    }
    D::FiltreMorphologie = 0;
}

TEST_F(OutilsPixels, TheColourReductionGetsThePictureAndItsReducedCopy) {
    D::SousModeOutil = RetoucheFiltre;
    D::FamilleFiltre = 7;
    D::FiltreEffet = 4;
    P::PreparerFiltre();
    // A null picture has the size 0 x 0, so without this check two empty results would pass the
    // size comparison below.
    ASSERT_GT(D::LargeurApercu, 0);
    EXPECT_EQ(D::ImagesImagerie[0].size(), QSize(W, H));
    EXPECT_EQ(D::ImagesImagerie[2].size(), QSize(D::LargeurApercu, D::HauteurApercu));
    EXPECT_LT(D::LargeurApercu, W);
    D::SousModePrecedent = RetoucheFiltre;
    D::SousModeOutil = RetoucheBiseau;
    // Leaving the filter for the bevel must also release both pictures, the full one in slot 0 and
    // the reduced one in slot 2.
    P::Finir(false);
    EXPECT_TRUE(D::ImagesImagerie[0].isNull());
    EXPECT_TRUE(D::ImagesImagerie[2].isNull());
}

// ---- The light and dark bar ----

class BarreClairFonce : public ::testing::Test {
protected:
    void SetUp() override {
        mod_InitialisationDestruction::PreparerBarreMarges(QSize(200, 30));
        // Positions are fractions of the bar's width, so 0.5 on the 200 pixel bar puts both
        // markers at x = 100, one above the other.
        D::PositionsMarqueurs[1] = D::PositionsMarqueurs[2] = 0.5f;
        D::MarqueursSurvoles.fill(vb::False);
    }
    void TearDown() override {
        mod_InitialisationDestruction::LibererSurface(D::SurfaceMarge);
        // The hit regions belong to the bar that has just been released and must not be used for
        // another one.
        D::RegionsMarqueursMarge.fill(nullptr);
    }
    static QRgb Pixel(int x, int y) { return D::SurfaceMarge.Bitmap.pixel(x, y); }
    // Looks for one reddish pixel in a stretch of a row. Greys have equal red and green, so a lead
    // of more than 40 cannot come from the gradient. A whole stretch is scanned because a hatched
    // band leaves gaps between its lines.
    static bool RangeeRouge(int x1, int x2, int y) {
        for (int x = x1; x <= x2; ++x)
            if (qRed(Pixel(x, y)) > qGreen(Pixel(x, y)) + 40) return true;
        return false;
    }
};

TEST_F(BarreClairFonce, BothMarkersInTheMiddle) {
    mod_ClairFonce::DessinerBarreClairFonce();
    EXPECT_NEAR(qRed(Pixel(0, 14)), 50, 2);
    // The dark half climbs from 50 to 140 over its 100 pixels, so x = 60 gives 50 + 54 = 104. The
    // light half starts again at 180 and ends at 255, which leaves a visible step at the middle.
    EXPECT_NEAR(qRed(Pixel(60, 14)), 50 + 90 * 60 / 100, 3);
    EXPECT_NEAR(qRed(Pixel(98, 14)), 140, 3);
    EXPECT_NEAR(qRed(Pixel(102, 14)), 180, 3);
    EXPECT_NEAR(qRed(Pixel(199, 14)), 255, 2);
    // No band: the top row away from the markers is plain grey.
    EXPECT_FALSE(RangeeRouge(110, 130, 2));
    // The dark marker black at the bottom, the light one white at the top.
    EXPECT_EQ(Pixel(100, 28), qRgb(0, 0, 0));
    EXPECT_EQ(Pixel(100, 1), qRgb(255, 255, 255));
}

TEST_F(BarreClairFonce, TheMarkerUnderThePointerTurnsRed) {
    // The dark marker goes to x = 50 and the light one to x = 150, far enough apart for the band
    // between them to be examined.
    D::PositionsMarqueurs[1] = 0.25f;
    D::PositionsMarqueurs[2] = 0.75f;
    // TesterMarqueurs updates the hover flags and redraws the bar as well, so the pixels can be
    // read without drawing it again.
    mod_ClairFonce::TesterMarqueurs(50, 27);
    EXPECT_EQ(D::MarqueursSurvoles[1], vb::True);
    EXPECT_EQ(Pixel(50, 28), qRgb(255, 0, 0));
    EXPECT_TRUE(RangeeRouge(110, 130, 2)); // the band between the markers is hatched red
    mod_ClairFonce::TesterMarqueurs(10, 27);
    EXPECT_EQ(D::MarqueursSurvoles[1], vb::False);
    EXPECT_EQ(Pixel(50, 28), qRgb(0, 0, 0));
    mod_ClairFonce::TesterMarqueurs(150, 2);
    EXPECT_EQ(D::MarqueursSurvoles[2], vb::True);
    EXPECT_EQ(Pixel(150, 1), qRgb(255, 0, 0));
    // The same x as before but near the bottom: the light marker hangs from the top edge, so the
    // height of the pointer counts too.
    mod_ClairFonce::TesterMarqueurs(150, 25);
    EXPECT_EQ(D::MarqueursSurvoles[2], vb::False);
    EXPECT_EQ(Pixel(150, 1), qRgb(255, 255, 255));
}

TEST_F(BarreClairFonce, TheMiddleLineHitsNeitherTriangle) {
    // Both markers stand at x = 100, so the height alone decides. Row 15 is the middle of the 30
    // rows and belongs to neither, while row 20 is already inside the dark triangle that rises
    // from the bottom.
    mod_ClairFonce::TesterMarqueurs(100, 15);
    EXPECT_EQ(D::MarqueursSurvoles[1], vb::False);
    EXPECT_EQ(D::MarqueursSurvoles[2], vb::False);
    mod_ClairFonce::TesterMarqueurs(100, 20);
    EXPECT_EQ(D::MarqueursSurvoles[1], vb::True);
}

} // namespace
