// The fill of the fill sub-mode: its tolerance bands, the seed pixel, the
// passes that cannot run, which calls record a picture state, grow and
// shrink, and the validation.
#include "canvas/state_canvas.h"
#include "canvas/state_view.h"
#include "core/main_window.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "document/mod_PreparationFinir.h"
#include "document/mod_Remplissage.h"
#include "document/mod_UndoRedoImage.h"
#include "document/state_clipboard.h"
#include "document/state_retouche.h"
#include "document/state_undo.h"
#include "document/tool_modes.h"
#include "platform/not_built.h"
#include "platform/vb_numbers.h"
#include "support/temp_home.h"
#include "ui/state_ribbon.h"
#include "ui/state_tool_options.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPainter>

namespace {

namespace D = mod_Declaration;
namespace R = mod_Remplissage;
using namespace tool_modes;

QImage Unie(int w, int h, QColor c) {
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(c);
    return image;
}

// A red square (10..29) on white, 40 x 40.
QImage CarreRouge() {
    // The tests rely on this geometry: (10,10) to (29,29) is red and the rest white, so (20,20)
    // lies well inside, (2,2) lies outside, and (9,y) is the first white column left of the
    // square. The gap between red and white is far above the tolerance of 10 that SetUp chooses,
    // so a fill started in the red cannot leak out.
    QImage image = Unie(40, 40, Qt::white);
    QPainter(&image).fillRect(QRect(10, 10, 20, 20), QColor(200, 0, 0));
    return image;
}

// The code under test works on globals, so SetUp puts them in a known state and TearDown undoes
// it. home_, journal_ and masquages_ are members because the globals point at them between those
// two calls. They are built before SetUp runs and destroyed after TearDown, so nothing dangles.
class Remplissage : public ::testing::Test {
protected:
    void SetUp() override {
        // The undo folder has to be named and created before InitialiserUndoImage runs further
        // down, as the tests count the states recorded after it.
        D::DossierUndoImage = home_.dataHome() + "/UndoRedoI";
        QDir().mkpath(D::DossierUndoImage);
        // Starting from an empty service table leaves the hiding of the sliders as the one
        // callback set here. The lambda counts calls in masquages_, and since it captures this,
        // TearDown has to drop it before the fixture dies.
        main_window::Services() = ServicesFenetre{};
        main_window::Services().MasquerCurseursRemplissage = [this] { ++masquages_; };
        D::ModeOutil = OutilRetouche;
        D::SousModeOutil = RetoucheMotif;
        D::Zoom = 1;
        D::DecalageX = D::DecalageY = 0;
        D::MatriceInverse.reset();
        D::ImagePositionX = D::ImagePositionY = 0;
        D::EchelleImageX = D::EchelleImageY = 1;
        // The reference picture and the displayed one start equal but with separate pixels. A test
        // can then compare curImage with curImageRoot to see whether a fill has touched the
        // display.
        D::curImageRoot = CarreRouge();
        D::curImage = D::curImageRoot.copy();
        D::ImageLargeur = D::ImageHauteur = 40;
        D::TypeRemplissage = 0;
        D::ModeRemplissage = 1;
        D::CanalCourant = 0;
        D::AfficherCanal = D::ApercuMotif = D::RestreindreSelection = vb::False;
        D::PlacementMasque = {};
        D::RougeRemplissage = 0, D::VertRemplissage = 0, D::BleuRemplissage = 255;
        D::Seuil = 10;
        D::RemplissageOpacite = 0;
        D::NombreMarches = 0;
        D::Decontamination = 0;
        // The default seed is in the red square. With a tolerance of 10 and blue 255 as fill
        // colour, a successful pass turns the square pure blue and leaves the white alone.
        D::PointRemplissage = QPoint(20, 20);
        D::ActionEnCours = false;
        D::Occupe = false;
        mod_UndoRedoImage::InitialiserUndoImage();
        qb::SetNotBuiltJournal(&journal_);
    }
    void TearDown() override {
        // The journal pointer goes first, because journal_ is destroyed with the fixture.
        // TerminerRemplissage comes next, while the pictures and the undo folder are still there:
        // closing the tool can record a pending fill as a state, so it must precede the clearing
        // below.
        qb::SetNotBuiltJournal(nullptr);
        R::TerminerRemplissage();
        main_window::Services() = ServicesFenetre{};
        D::curImage = D::curImageRoot = D::MaskImage = QImage();
        D::PointRemplissage = QPoint(-1, -1);
        D::ModeOutil = OutilSelection;
        D::SousModeOutil = 0;
        D::Seuil = 18;
        D::ActionEnCours = D::Occupe = false;
        D::DossierUndoImage.clear();
    }

    static QRgb Pixel(int x, int y) { return D::curImage.pixel(x, y); }

    TempHome home_;
    std::vector<std::string> journal_;
    int masquages_ = 0;
};

// ---- The pass ----

TEST_F(Remplissage, ToleranceBandsOfAColourFill) {
    // S = 10, N = 5: full below 15, graded in fifths from 15 to 19, left at 20.
    struct Cas {
        int ecart;
        int bleuAttendu; // the blue of a pixel that many units from the seed, filled towards blue 255
    };
    // From 15 on, the share of fill colour is (19 - distance) / 5. Distance 15 gives 4/5 of 255 =
    // 204, distance 16 gives 3/5 = 153, and 19 gives 0, the same blue as an untouched pixel at 20.
    const Cas cas[] = {{0, 255}, {14, 255}, {15, 204}, {16, 153}, {19, 0}, {20, 0}, {60, 0}};
    R::Reglages r;
    r.seuil = 10, r.marches = 5, r.opacite = 0, r.bleu = 255;
    for (const Cas& c : cas) {
        // Pixels 0 to 2 match the seed at (0,0) exactly, so they link it to pixel 3, whose red
        // alone differs. The largest distance, 60, makes a red of 160, which still fits a byte.
        QImage racine = Unie(4, 1, QColor(100, 100, 0));
        racine.setPixel(3, 0, qRgb(100 + c.ecart, 100, 0));
        QImage resultat;
        ASSERT_TRUE(R::CalculerPasse(r, racine, {}, {}, {}, QPoint(0, 0), resultat));
        // One unit of slack allows for rounding in the blend. The alpha check below is exact: a
        // graded pixel mixes colours and must stay opaque.
        EXPECT_NEAR(qBlue(resultat.pixel(3, 0)), c.bleuAttendu, 1) << "distance " << c.ecart;
        EXPECT_EQ(qAlpha(resultat.pixel(3, 0)), 255);
    }
}

// A result kept from an earlier pass is written over in place; one that
// shares its pixels with another picture, or has another size, is not.
TEST_F(Remplissage, APassWritesOverOnlyAResultNothingElseShares) {
    R::Reglages r;
    r.seuil = 10, r.bleu = 255;
    QImage attendu;
    // A pass into an empty image serves as the yardstick for the three reuse cases below, so they
    // are compared with a complete picture and not with a few pixels.
    ASSERT_TRUE(R::CalculerPasse(r, CarreRouge(), {}, {}, {}, QPoint(20, 20), attendu));
    ASSERT_EQ(QColor(attendu.pixel(20, 20)), QColor(0, 0, 255));

    QImage gardee = Unie(40, 40, Qt::green);
    // constBits is used before and after because it never detaches a shared QImage, as bits() may.
    // An equal address therefore proves that the pass wrote into the existing buffer.
    const uchar* place = gardee.constBits();
    ASSERT_TRUE(R::CalculerPasse(r, CarreRouge(), {}, {}, {}, QPoint(20, 20), gardee));
    EXPECT_EQ(gardee.constBits(), place);
    EXPECT_EQ(gardee, attendu);

    // Copying a QImage shares its pixels until one side is written to through the normal calls.
    // Writing straight into the shared buffer would also turn autre blue, so autre must still be
    // plain green afterwards.
    const QImage autre = Unie(40, 40, Qt::green);
    QImage partagee = autre;
    ASSERT_TRUE(R::CalculerPasse(r, CarreRouge(), {}, {}, {}, QPoint(20, 20), partagee));
    EXPECT_EQ(partagee, attendu);
    EXPECT_EQ(autre, Unie(40, 40, Qt::green));

    // A 4 x 4 buffer cannot hold the 40 x 40 result. The pass has to replace it and not write past
    // its end.
    QImage petite = Unie(4, 4, Qt::green);
    ASSERT_TRUE(R::CalculerPasse(r, CarreRouge(), {}, {}, {}, QPoint(20, 20), petite));
    EXPECT_EQ(petite, attendu);
}

TEST_F(Remplissage, PassesThatCannotRunLeaveEverythingAsItWas) {
    struct Cas {
        const char* nom;
        int mode, seuil;
    };
    const Cas cas[] = {{"tolerance over a byte", 1, 256}, {"negative tolerance", 1, -1},
                       {"mask mode 3 without a mask", 3, 10}, {"mask mode 4 without a mask", 4, 10}};
    for (const Cas& c : cas) {
        R::Reglages r;
        r.mode = c.mode, r.seuil = c.seuil;
        // The green 1 x 1 image is a marker: if a refused pass had already allocated its output,
        // the size would have become 40 x 40.
        QImage resultat = Unie(1, 1, Qt::green);
        EXPECT_FALSE(R::CalculerPasse(r, CarreRouge(), {}, {}, {}, QPoint(20, 20), resultat)) << c.nom;
        EXPECT_EQ(resultat.size(), QSize(1, 1)) << c.nom;

        // Through the fill: picture unchanged, no state, the flag lowered.
        D::ModeRemplissage = c.mode;
        // Both out-of-range tolerances, 256 and -1, fit in 16 bits, so the cast hands Remplir the
        // same value that CalculerPasse refused above.
        D::Seuil = int16_t(c.seuil);
        D::MaskImage = QImage();
        const int32_t etats = D::DernierEtatImage;
        const QImage avant = D::curImage.copy();
        // With the flag down, a fill that succeeds records a state and hides the sliders. Starting
        // from there makes the unchanged counters below meaningful: the refusal must come before
        // both effects.
        D::ActionEnCours = false;
        R::Remplir(true, false);
        EXPECT_EQ(D::curImage, avant) << c.nom;
        EXPECT_EQ(D::DernierEtatImage, etats) << c.nom;
        EXPECT_FALSE(D::ActionEnCours) << c.nom;
        EXPECT_EQ(masquages_, 0) << c.nom;
    }
}

TEST_F(Remplissage, TheSeedIsTakenThroughTheViewAndKeptInsideThePicture) {
    struct Cas {
        const char* nom;
        int largeur, hauteur;
        float zoom, decalageX, decalageY, echelle;
        QPointF clic;
        QPoint graine;
    };
    // The seed is (click - offset) / zoom * picture scale, per axis. For the second case, (130 -
    // 100) / 2 = 15 and (90 - 50) / 2 = 20. An axis that falls outside takes 10 on its own, so
    // (5,-1) gives (5,10), and that 10 is then limited to the last pixel, 7 in an 8 x 8 picture.
    const Cas cas[] = {
        {"inside, plain view", 40, 40, 1, 0, 0, 1, {12, 25}, {12, 25}},
        {"zoom 2 and offsets", 40, 40, 2, 100, 50, 1, {130, 90}, {15, 20}},
        {"picture scale 2", 40, 40, 1, 0, 0, 2, {7, 3}, {14, 6}},
        {"halves go to even", 40, 40, 1, 0, 0, 1, {2.5, 3.5}, {2, 4}},
        {"outside takes pixel 10", 40, 40, 1, 0, 0, 1, {-5, 90}, {10, 10}},
        {"outside on one axis only", 40, 40, 1, 0, 0, 1, {5, -1}, {5, 10}},
        {"8 x 8 picture: pixel 10 clamped", 8, 8, 1, 0, 0, 1, {-5, 90}, {7, 7}},
    };
    for (const Cas& c : cas) {
        D::ImageLargeur = c.largeur, D::ImageHauteur = c.hauteur;
        D::Zoom = c.zoom, D::DecalageX = c.decalageX, D::DecalageY = c.decalageY;
        D::EchelleImageX = D::EchelleImageY = c.echelle;
        EXPECT_EQ(R::PixelGraine(c.clic), c.graine) << c.nom;
    }
}

TEST_F(Remplissage, ASmallPictureClickedOutsideFillsFromItsLastPixel) {
    D::curImageRoot = Unie(8, 8, Qt::white);
    // The corner (7,7) is the one red pixel, so the result shows where the seed landed. A click at
    // (500,500) falls back to 10, clamped to 7. Any other seed would be white and would turn (0,0)
    // blue.
    D::curImageRoot.setPixel(7, 7, qRgb(200, 0, 0));
    D::curImage = D::curImageRoot.copy();
    D::ImageLargeur = D::ImageHauteur = 8;
    D::PointRemplissage = QPoint(500, 500);
    D::ActionEnCours = true;
    R::Remplir(true, false);
    EXPECT_EQ(Pixel(7, 7), qRgb(0, 0, 255));
    EXPECT_EQ(Pixel(0, 0), qRgb(255, 255, 255));
}

// ---- Who records and who hides ----

TEST_F(Remplissage, OnlyAFillNobodyStartedHidesTheSlidersAndRecordsAState) {
    struct Cas {
        const char* nom;
        bool occupe;
        int etatsEnPlus, masquages;
    };
    const Cas cas[] = {{"click or slider", true, 0, 0}, {"channel command", false, 1, 1}};
    for (const Cas& c : cas) {
        // The display goes back to the unfilled reference and the counters are read again, so that
        // the second case does not inherit the blue square or the totals of the first.
        D::curImage = D::curImageRoot.copy();
        masquages_ = 0;
        const int32_t etats = D::DernierEtatImage;
        // The flag tells Remplir who is calling. Raised, the caller has already begun an action
        // and the fill adds neither state nor hiding. Lowered, the fill does both itself. It ends
        // lowered either way, so a caller has to raise it again before the next fill.
        D::ActionEnCours = c.occupe;
        R::Remplir(true, false);
        EXPECT_EQ(Pixel(20, 20), qRgb(0, 0, 255)) << c.nom; // the red took the fill colour
        EXPECT_EQ(Pixel(2, 2), qRgb(255, 255, 255)) << c.nom;
        EXPECT_EQ(D::DernierEtatImage, etats + c.etatsEnPlus) << c.nom;
        EXPECT_EQ(masquages_, c.masquages) << c.nom;
        EXPECT_FALSE(D::ActionEnCours) << c.nom;
    }
}

TEST_F(Remplissage, NoPassRunsWhileEverySliderIsAtOneOrAPlacementIsUnderWay) {
    struct Cas {
        const char* nom;
        int16_t seuil;
        uint8_t autres;
        bool motif, masque, forcer, remplit;
    };
    // Four sliders at 1 mean no pass, whereas the tolerance of 10 with the others at 0 would fill
    // if no placement were under way. The last case raises both placement flags together, and the
    // second argument of Remplir overrides them.
    const Cas cas[] = {
        {"all four at 1", 1, 1, false, false, false, false},
        {"motif placement", 10, 0, true, false, false, false},
        {"mask placement", 10, 0, false, true, false, false},
        {"forced through a placement", 10, 0, true, true, true, true},
    };
    for (const Cas& c : cas) {
        D::curImage = D::curImageRoot.copy();
        D::Seuil = c.seuil;
        D::RemplissageOpacite = D::NombreMarches = D::Decontamination = c.autres;
        D::ApercuMotif = vb::ToBool16(c.motif);
        D::PlacementMasque[1] = vb::ToBool16(c.masque);
        // The flag is raised so that its check below proves something: a call that skips the pass
        // must still lower it, or the tool would stay busy.
        D::ActionEnCours = true;
        R::Remplir(true, c.forcer);
        EXPECT_EQ(Pixel(20, 20) != qRgb(200, 0, 0), c.remplit) << c.nom;
        EXPECT_FALSE(D::ActionEnCours) << c.nom;
    }
    // Before the first click a tolerance fill has no seed to compare with: a
    // command that changes a setting fills nothing and records nothing.
    D::PointRemplissage = QPoint(-1, -1);
    D::Seuil = 10;
    D::ApercuMotif = vb::False;
    D::PlacementMasque = {};
    D::curImage = D::curImageRoot.copy();
    const int32_t etats = D::DernierEtatImage;
    R::Remplir(true, false);
    EXPECT_EQ(D::curImage, D::curImageRoot);
    EXPECT_EQ(D::DernierEtatImage, etats);
}

// Both calls run with the flag down. The first argument decides: false leaves the channel view on
// and the picture unfilled, true turns the view off and runs the pass.
TEST_F(Remplissage, WithTheChannelViewOnTheChannelCommandsOnlySwitchTheView) {
    D::AfficherCanal = vb::True;
    R::Remplir(false, false); // command 3429 or a channel command with the view on
    EXPECT_EQ(D::curImage, D::curImageRoot);
    EXPECT_TRUE(vb::IsTrue(D::AfficherCanal));
    R::Remplir(true, false); // a channel command with the view off
    EXPECT_FALSE(vb::IsTrue(D::AfficherCanal));
    EXPECT_EQ(Pixel(20, 20), qRgb(0, 0, 255));
}

// ---- Grow, shrink, validation ----

TEST_F(Remplissage, GrowAndShrinkStepOnePixelAndEachIsOneState) {
    // A green speck inside the red square: the fill leaves it.
    D::curImageRoot.setPixel(20, 20, qRgb(0, 200, 0));
    D::curImage = D::curImageRoot.copy();
    // The seed moves away from the centre because (20,20) is now the green speck. Seeded there,
    // the fill would colour the speck and leave the red square.
    D::PointRemplissage = QPoint(15, 15);
    D::ActionEnCours = true;
    R::Remplir(true, false);
    const QImage rempli = D::curImage.copy();
    const int32_t etats = D::DernierEtatImage;
    R::DilaterCouleur();
    EXPECT_EQ(D::DernierEtatImage, etats + 1);
    EXPECT_EQ(Pixel(9, 20), qRgb(0, 0, 255));   // a ring one pixel wide
    EXPECT_EQ(Pixel(8, 20), qRgb(255, 255, 255));
    // (30,9) touches the square only by its corner (29,10), so this shows that a grow reaches
    // diagonal neighbours too.
    EXPECT_EQ(Pixel(30, 9), qRgb(0, 0, 255));
    EXPECT_EQ(Pixel(20, 20), qRgb(0, 0, 255)); // the speck is covered
    R::EroderCouleur();
    EXPECT_EQ(D::DernierEtatImage, etats + 2);
    // Shrinking takes the ring back but not the covered speck: grow then
    // shrink does not give back the fill.
    EXPECT_EQ(Pixel(9, 20), qRgb(255, 255, 255));
    EXPECT_EQ(Pixel(10, 20), qRgb(0, 0, 255));
    EXPECT_EQ(Pixel(20, 20), qRgb(0, 0, 255));
    EXPECT_NE(D::curImage, rempli);
}

TEST_F(Remplissage, BorderPixelsAreNeverCentresOfAGrow) {
    // Only the first column holds the fill colour: no centre sees it.
    D::curImage = Unie(10, 10, Qt::white);
    D::curImageRoot = D::curImage.copy();
    for (int y = 0; y < 10; ++y) D::curImage.setPixel(0, y, qRgb(0, 0, 255));
    D::curImage.setPixel(9, 9, qRgb(0, 0, 255));
    const QImage avant = D::curImage.copy();
    R::DilaterCouleur();
    EXPECT_EQ(D::curImage, avant);
}

TEST_F(Remplissage, TheValidatedFillIsTheNewReferenceAndOneUndoStep) {
    D::ActionEnCours = true;
    R::Remplir(true, false);
    const int32_t etats = D::DernierEtatImage;
    // The fill ran with the flag raised and recorded nothing, so validation adds the one state. It
    // also copies the display into the reference, which leaves the later close with nothing
    // pending.
    R::ValiderRemplissage();
    EXPECT_EQ(D::curImageRoot, D::curImage);
    EXPECT_EQ(D::DernierEtatImage, etats + 1);
    // Closing the tool after it records nothing more.
    R::TerminerRemplissage();
    EXPECT_EQ(D::DernierEtatImage, etats + 1);
}

TEST_F(Remplissage, ClosingTheToolRecordsAFillNotValidated) {
    D::ActionEnCours = true;
    R::Remplir(true, false);
    const int32_t etats = D::DernierEtatImage;
    R::TerminerRemplissage();
    EXPECT_EQ(D::DernierEtatImage, etats + 1);
    // The first close uses up the pending fill, so a second one must not record it twice. TearDown
    // relies on this too, as it closes the tool once more.
    R::TerminerRemplissage();
    EXPECT_EQ(D::DernierEtatImage, etats + 1);
}

TEST_F(Remplissage, TheChannelViewsAreGreyPicturesOfEachChannel) {
    // Only the reference changes; curImage is still the red square, white at (2,2). The values
    // below therefore prove that the views are built from curImageRoot.
    D::curImageRoot = Unie(6, 6, QColor(30, 90, 150));
    D::LargeurApercu = D::HauteurApercu = 0;
    D::AfficherCanal = vb::True;
    R::CreerVuesCanaux();
    EXPECT_FALSE(vb::IsTrue(D::AfficherCanal));
    EXPECT_EQ(D::curImageRed.pixel(2, 2), qRgb(30, 30, 30));
    EXPECT_EQ(D::curImageGreen.pixel(2, 2), qRgb(90, 90, 90));
    EXPECT_EQ(D::curImageBlue.pixel(2, 2), qRgb(150, 150, 150));
    // Grey 90 fits the plain mean, (30 + 90 + 150) / 3. The usual luma weights would give about
    // 79.
    EXPECT_EQ(D::curImageGrey.pixel(2, 2), qRgb(90, 90, 90));
    // TearDown does not reset these four globals, so they are emptied here to keep them out of the
    // next test.
    for (QImage* v : {&D::curImageRed, &D::curImageGreen, &D::curImageBlue, &D::curImageGrey}) *v = QImage();
}

} // namespace
