// The colour filters tuned by a drag on the picture at 96 dots per inch (15
// twips per pixel): the values of the drags, the return to a mode's values
// after Ctrl is toggled, and what the release runs.
#include "filters/filter_jobs_fixture.h"

#include "canvas/state_view.h"
#include "canvas/input/pointer_input.h"
#include "document/state_editing.h"
#include "filters/mod_Filtre.h"
#include "document/mod_UndoRedoImage.h"

#include <map>

namespace {

using namespace filter_jobs_fixture;

// Plays a drag as a press, some moves and a release, by writing the pointer fields of D and
// calling DebuterReglageFiltre, ReglerFiltreSouris or its Ctrl twin, and TerminerReglageFiltre.
// The moves turn the pointer's travel into correction values, which the fixture also catches in
// boites_ and curseurs_ as the window would show them. ActionEnCours decides what a move does:
// when it is up, values alone are stored, and when it is down a preview pass also runs on the 8 x
// 6 reduced copy. The press must come first, since it sets the starting point and clears the
// values.
class GlisserFiltre : public TravauxFiltre {
protected:
    void SetUp() override {
        TravauxFiltre::SetUp();
        D::EchelleEcran = 1;
        D::LargeurApercu = 8, D::HauteurApercu = 6;
        // Seed 2, while the 16 x 12 working picture uses seed 1, so the two pictures do not share
        // their bytes.
        D::sDataRoot = Motif(8, 6, 2);
        D::sImage = mod_UndoRedoImage::ImagePixels(D::sDataRoot, 8, 6);
        D::ReglageFiltreSouris = vb::True;
        D::SondeLue = D::MasquerGizmo = vb::False;
        // These come after the base SetUp, which replaces the whole services structure and would
        // wipe them.
        ServicesFenetre& s = main_window::Services();
        s.EcrireBoiteCouleur = [this](const QString& c, int32_t v) { boites_[c.toStdString()] = v; };
        s.PlacerCurseurCouleur = [this](const QString& c, int32_t v) { curseurs_[c.toStdString()] = v; };
        // Writes both maps, so a control put back to zero shows up as an entry even when it was
        // never moved.
        s.MettreCurseurAZero = [this](const QString& c) { curseurs_[c.toStdString()] = 0, boites_[c.toStdString()] = 0; };
        s.AfficherInfoFiltreMask = [this] { ++astuces_; };
    }
    void TearDown() override {
        D::sImage = QImage(), D::sDataRoot.clear(), D::sData.clear();
        // These values are global and outlive the test; left as they are, they would become the
        // starting values of the next one.
        for (auto* v : {&D::CorrectionRouge, &D::CorrectionVert, &D::CorrectionBleu, &D::Saturation, &D::Gamma})
            *v = 0;
        D::GammaEnCours = false;
        D::ApercuRapide = vb::False;
        D::DecalagePointeurFiltre = QPointF();
        TravauxFiltre::TearDown();
    }
    // Family 7 reads its selector from FiltreEffet; the other choices made here go through
    // FiltreCourant.
    void Choisir(int32_t famille, int32_t selecteur) {
        D::FamilleFiltre = famille;
        (famille == 7 ? D::FiltreEffet : D::FiltreCourant) = selecteur;
    }
    // The position is stored before the call because the press takes it as the drag's origin:
    // after a press at (50, 60), PositionNormale is (50, 60).
    static void Appuyer(int16_t shift, float x, float y) {
        D::SourisDepartX = int32_t(x), D::SourisDepartY = int32_t(y);
        D::SourisX = x, D::SourisY = y;
        mod_Filtre::DebuterReglageFiltre(shift);
    }
    // Moves the pointer and leaves the press point alone, so successive calls belong to one drag.
    static void Bouger(bool ctrl, float x, float y) {
        D::SourisX = x, D::SourisY = y;
        ctrl ? mod_Filtre::ReglerFiltreSourisCtrl() : mod_Filtre::ReglerFiltreSouris();
    }
    static std::array<int32_t, 3> Couleurs() { return {D::CorrectionRouge, D::CorrectionVert, D::CorrectionBleu}; }

    std::map<std::string, int32_t> boites_, curseurs_;
    int astuces_ = 0;
};

TEST_F(GlisserFiltre, TheTriadDragsSetTwiceTheProjectionsHeldInTheirLimits) {
    // Going up 150 pixels gives green 20, so 375 gives 50, and black and white stops at 45. Going
    // up also pushes red and blue below zero, where they are held at 0. Going down 150 gives red
    // and blue 10 and green -20, which the saturation choice keeps and the colour triad raises to
    // 0.
    const struct {
        const char* nom;
        int32_t famille, selecteur;
        float dy; // pixels down
        std::array<int32_t, 3> rvb;
    } cas[] = {
        {"colour triad, 375 up", 7, 7, -375, {0, 50, 0}},
        {"black and white, 375 up", 7, 6, -375, {0, 45, 0}},
        {"colour and gamma, 375 up", 0, 3, -375, {0, 50, 0}},
        {"colour and saturation, 150 down (no lower limit)", 0, 4, 150, {10, -20, 10}},
        {"colour triad, 150 down", 7, 7, 150, {10, 0, 10}},
    };
    for (const auto& c : cas) {
        Choisir(c.famille, c.selecteur);
        // Lowered again for the press, since the previous row left it raised.
        D::ActionEnCours = false;
        Appuyer(0, 100, 400);
        EXPECT_EQ(D::ApercuRapide, vb::True) << c.nom;
        // A pass running: the move stores and shows its values, runs none.
        D::ActionEnCours = true;
        Bouger(false, 100, 400 + c.dy);
        EXPECT_EQ(Couleurs(), c.rvb) << c.nom;
        EXPECT_EQ(boites_["Green"], c.rvb[1]) << c.nom;
        EXPECT_EQ(boites_["Red"], c.rvb[0]) << c.nom;
        // Still up because no pass ran: a pass's ending would have lowered it.
        EXPECT_TRUE(D::ActionEnCours) << c.nom;
    }
    // Sideways: red and blue take 1.732 x h each way.
    const mod_Filtre::Triade t = mod_Filtre::CalculerTriade(QPointF(10, 0), 50, false);
    // 10 x 1.732 is 17.32, which gives 17 on either side. The negative red shows that this call
    // does not hold the values at zero.
    EXPECT_EQ(t.rouge, -17);
    EXPECT_EQ(t.vert, 0);
    EXPECT_EQ(t.bleu, 17);
}

TEST_F(GlisserFiltre, AMoveWithNoPassRunningPreviewsTheReducedCopy) {
    Choisir(7, 7);
    Appuyer(0, 100, 400);
    // Emptied so that its size after the move proves that the preview filled it again.
    D::sData.clear();
    Bouger(false, 100, 250);
    EXPECT_EQ(D::CorrectionVert.load(), 20);
    EXPECT_FALSE(D::ActionEnCours);
    EXPECT_EQ(D::sData.size(), D::sDataRoot.size());
    EXPECT_EQ(D::curImage, mod_UndoRedoImage::ImagePixels(D::DataRoot, 16, 12)); // the working picture waits for the release
}

TEST_F(GlisserFiltre, ToggledCtrlResumesEachModeWhereItWasLeft) {
    Choisir(0, 4);
    D::ActionEnCours = true; // values only
    Appuyer(0, 100, 400);
    Bouger(false, 100, 250);
    // 150 pixels up gives 20, the value that the Ctrl mode must leave alone.
    EXPECT_EQ(D::CorrectionVert.load(), 20);
    // Ctrl: the drag's pointer goes back to the press point for the
    // saturation; the triad keeps its values.
    Bouger(true, 300, 250);
    // The press point (100, 400) less the pointer (300, 250) gives (-200, 150). Adding this offset
    // to the pointer puts the Ctrl mode back at its own origin without moving the real mouse.
    EXPECT_EQ(D::DecalagePointeurFiltre, QPointF(-200, 150));
    EXPECT_EQ(D::CorrectionVert.load(), 20);
    // Plain again: the triad continues from where it was left.
    Bouger(false, 300, 250);
    // The 200 pixels travelled sideways under Ctrl must not reach the triad, so switching back at
    // the same place changes nothing.
    EXPECT_EQ(D::CorrectionVert.load(), 20);
    Bouger(false, 300, 100);
    // Another 150 pixels up adds 20 to the 20 kept from before the toggle.
    EXPECT_EQ(D::CorrectionVert.load(), 40);
    EXPECT_EQ(D::GesteSaturation.PositionCtrl, QPoint(100, 400));
    // In the plain mode the switch towards Ctrl is the one armed, and its opposite is down. A
    // press with Ctrl held reverses this, as checked below.
    EXPECT_TRUE(D::GesteSaturation.BasculerVersCtrl);
    EXPECT_FALSE(D::GesteSaturation.BasculerVersNormal);
    // A press with Ctrl held starts in the Ctrl mode; the next press
    // starts from the pointer again.
    Appuyer(pointer_input::MasqueCtrl, 50, 60);
    EXPECT_EQ(D::DecalagePointeurFiltre, QPointF());
    EXPECT_TRUE(D::GesteSaturation.BasculerVersNormal);
    EXPECT_EQ(D::GesteSaturation.PositionNormale, QPoint(50, 60));
}

TEST(EchelleCurseur, HalfTheSliderWidthReachesItsMaximumAndTheRangeHolds) {
    // The result is d divided by half the width, times the maximum, rounded and held in the range.
    // 25 on a width of 100 gives 50, and 80 gives 160, held at 100. With a width and maximum of 2,
    // 0.25 gives 0.5 and then 0, while 0.75 gives 1.5 and then 2: halves go to the even number.
    const struct {
        double d, maximum, minimum, largeur;
        int32_t attendu;
    } cas[] = {
        {50, 100, -100, 100, 100}, {80, 100, -100, 100, 100}, {-80, 100, -100, 100, -100},
        {25, 100, -100, 100, 50},  {0.25, 2, -2, 2, 0},       {0.75, 2, -2, 2, 2},
        {-10, 100, 0, 100, 0},
    };
    for (const auto& c : cas)
        EXPECT_EQ(mod_Filtre::EchelleCurseur(c.d, c.maximum, c.minimum, c.largeur), c.attendu) << c.d;
}

TEST_F(GlisserFiltre, APressAndReleaseInPlaceRunsTheFullPassWithNeutralValues) {
    Choisir(0, 4);
    // Leftovers of an earlier setting. The press must clear them, so that a release without a move
    // applies neutral values.
    D::Saturation = 30, D::CorrectionVert = 12, D::CorrectionRouge = -7;
    Appuyer(0, 100, 400);
    EXPECT_EQ(Couleurs(), (std::array<int32_t, 3>{0, 0, 0}));
    EXPECT_EQ(D::Saturation.load(), 0);
    D::ApercuRapide = vb::True;
    // The release lowers the preview flag, so that the final pass works on the whole picture and
    // asks for its undo snapshot.
    mod_Filtre::TerminerReglageFiltre();
    EXPECT_EQ(D::ApercuRapide, vb::False);
    EXPECT_EQ(astuces_, 1);
    for (const char* c : {"Red", "Green", "Blue", "Gamma", "Contraste", "DeltaB"}) EXPECT_EQ(curseurs_[c], 0) << c;
    EXPECT_EQ(annulations_, 1); // the final pass's undo snapshot
    EXPECT_FALSE(D::ActionEnCours);
    EXPECT_EQ(D::MasquerGizmo, vb::False);
}

TEST_F(GlisserFiltre, ReleasesThatEndWithoutAPass) {
    const struct {
        const char* nom;
        int32_t famille, selecteur;
        bool sondeLue;
    } cas[] = {
        {"a probe drag of the colour balance", 0, 1, true},
        {"levels (no canvas drag)", 0, 2, false},
        {"a blur", 1, 2, false},
        {"an effect of family 7 without a drag", 7, 3, false},
    };
    for (const auto& c : cas) {
        Choisir(c.famille, c.selecteur);
        D::SondeLue = c.sondeLue ? vb::True : vb::False;
        // Raised for each row to tell the cases apart: the probe drag shows the gizmo again, while
        // the other releases leave it hidden.
        D::MasquerGizmo = vb::True;
        D::ApercuRapide = vb::True;
        // The rows share one SetUp, so the records are cleared by hand before each release.
        curseurs_.clear(), annulations_ = astuces_ = 0;
        mod_Filtre::TerminerReglageFiltre();
        EXPECT_EQ(D::ApercuRapide, vb::False) << c.nom;
        // The filter hint comes back even when no pass is run.
        EXPECT_EQ(astuces_, 1) << c.nom;
        EXPECT_TRUE(curseurs_.empty()) << c.nom;
        EXPECT_EQ(annulations_, 0) << c.nom;
        EXPECT_EQ(D::SondeLue, vb::False) << c.nom;
        EXPECT_EQ(D::MasquerGizmo, c.sondeLue ? vb::False : vb::True) << c.nom;
    }
}

} // namespace
