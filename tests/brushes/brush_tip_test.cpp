// The brush tip: its bitmap by sub-mode and brush, the profile table and
// coverage mask, the tip effects, the canvas cursor and its choice, the
// canvas drags of diameter and hardness, the tip editor's scale and handles,
// and the entry steps of the selection and text modes.
#include "brushes/mod_Curseur.h"
#include "brushes/mod_Warp.h"
#include "brushes/state_brushes.h"
#include "canvas/input/state_input.h"
#include "canvas/state_canvas.h"
#include "canvas/state_view.h"
#include "core/main_window.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "document/state_editing.h"
#include "document/state_retouche.h"
#include "document/state_undo.h"
#include "document/tool_modes.h"
#include "i18n/captions_propres.h"
#include "i18n/mod_Caption.h"
#include "platform/dialogs.h"
#include "platform/slider.h"
#include "support/temp_home.h"
#include "ui/frm_Curseur.h"
#include "ui/state_dialogs.h"
#include "ui/state_ribbon.h"
#include "ui/state_shell.h"
#include "ui/state_tool_options.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QLineEdit>
#include <QWidget>
#include <cmath>
#include <memory>

namespace {

namespace D = mod_Declaration;
namespace C = mod_Curseur;
using namespace tool_modes;

int Alpha(const QImage& image, int x, int y) { return qAlpha(image.pixel(x, y)); }

// Puts the global brush state at a known start for each test: a round, opaque tip of diameter 40
// and hardness 50, at zoom 1 and picture scale 1. Tests change only the globals they are about, so
// the expected pixels can be worked out from these values.
class Pointe : public ::testing::Test {
protected:
    void SetUp() override {
        // A child, as the drawing box is: a window keeps its cursor attribute.
        fenetre_ = std::make_unique<QWidget>();
        // The window owns the canvas as its Qt parent and deletes it, so the raw pointer must not
        // be deleted here.
        canevas_ = new QWidget(fenetre_.get());
        canevas_->resize(400, 300);
        D::BoiteDessin = canevas_;
        D::ModeOutil = OutilRetouche;
        D::SousModeOutil = RetouchePinceau;
        D::ModePinceau = 0;
        D::TypePinceau = 0;
        D::VariantePinceau1 = D::VariantePinceau2 = D::VariantePinceau4 = 0;
        D::TaillePinceau = 40;
        D::RayonPinceau = 20;
        D::DuretePinceau = 50;
        D::RapportEllipsePinceau = 100;
        D::AnglePinceau = 0;
        D::OpacitePinceau = 255;
        D::EchelleImageX = D::EchelleImageY = 1;
        D::Zoom = 1;
        D::ObjetCourant = 0;
        D::RougeRemplissage = 200;
        D::VertRemplissage = D::BleuRemplissage = 0;
        D::RougeFond = D::VertFond = D::BleuFond = 255;
        D::Grain = 50;
        D::Option3612 = D::Option3613 = vb::False;
        D::FichierPinceau.clear();
        // An identity table lets the mask test work out its bytes by hand; tests that compute a
        // profile overwrite it.
        for (int i = 0; i < 256; ++i) D::TableProfil[size_t(i)] = uint8_t(i);
    }
    void TearDown() override {
        // The global reference to the canvas is dropped while the widget still exists; the window
        // is destroyed with the fixture, after this method.
        D::BoiteDessin.clear();
        D::ModeOutil = OutilSelection;
        D::DemarrageTermine = false;
        D::RetoucheActive = vb::False;
        D::ModeUnion = D::ModeIntersection = D::ModeExclusion = vb::False;
    }
    std::unique_ptr<QWidget> fenetre_;
    QWidget* canevas_ = nullptr;
};

// ---- Editor scale and the even-diameter rule ----

TEST(EchelleRayon, PositionsGiveEvenDiametersAndBack) {
    struct Cas {
        double position;
        int32_t diametre, rayon;
    };
    // Each position goes through the scale and then the even-diameter rule, which also sets the
    // radius. Position 499 lies at 99.8 on the lower scale and ends at 98. The radius is half the
    // diameter except at diameter 2, where it is 2 and not 1.
    for (const Cas& c : {Cas{1, 2, 2}, Cas{499, 98, 49}, Cas{500, 100, 50}, Cas{501, 102, 51}, Cas{1000, 1000, 500}}) {
        D::TaillePinceau = C::DiametreDePosition(c.position);
        C::NormaliserDiametre();
        EXPECT_EQ(D::TaillePinceau, c.diametre) << c.position;
        EXPECT_EQ(D::RayonPinceau, c.rayon) << c.position;
    }
    // Up to diameter 100 the slider moves five positions per unit, so 98 sits at 490; the upper
    // half of its travel covers 100 to 1000. The round trip is not exact: position 499 gives 98,
    // which maps back to 490.
    EXPECT_DOUBLE_EQ(C::PositionDeDiametre(100), 500);
    EXPECT_DOUBLE_EQ(C::PositionDeDiametre(98), 490);
    EXPECT_DOUBLE_EQ(C::PositionDeDiametre(1000), 1000);
}

// ---- Profile table and coverage mask ----

TEST_F(Pointe, ProfileFollowsTheOpacityOrTheEditorHandles) {
    D::OpacitePinceau = 255;
    C::CalculerProfilOpacite();
    EXPECT_EQ(D::TableProfil[0], 0);
    EXPECT_EQ(D::TableProfil[255], 255);
    // At opacity 0 every entry becomes 255, the value the mask test expects for a fully
    // transparent pixel, so the tip covers nothing.
    D::OpacitePinceau = 0;
    C::CalculerProfilOpacite();
    for (uint8_t v : D::TableProfil) ASSERT_EQ(v, 255);
    // The correction brush follows its own opacity.
    D::ModePinceau = 8;
    // OpacitePinceau is still 0 from the step above. Had it been read here, entry 0 would be 255
    // again, so a 0 there proves that the correction brush uses its own value.
    D::OpaciteCorrecteur = 255;
    C::CalculerProfilOpacite();
    EXPECT_EQ(D::TableProfil[0], 0);
    // The editor's default handles: centre at the top, edge at the bottom.
    C::CalculerTableProfil(255, 0);
    EXPECT_EQ(D::TableProfil[0], 0);
    EXPECT_EQ(D::TableProfil[255], 255);
    // The ends alone would not show a dip in between, so each entry is compared with its
    // neighbour: the table may stay level but never fall.
    for (int i = 1; i < 256; ++i) ASSERT_GE(D::TableProfil[size_t(i)], D::TableProfil[size_t(i - 1)]) << i;
}

TEST_F(Pointe, MaskMapsAlphaOrColourThroughTheTable) {
    // Two pixels of four bytes with alpha last. They share one colour and differ only in alpha, 0
    // and 200.
    const std::vector<uint8_t> pixels = {10, 20, 30, 0, 10, 20, 30, 200};
    D::ModePinceau = 0; // alpha mapping, identity table: 255 - alpha
    C::CalculerMasqueCurseur(pixels, 2, 1);
    // The alpha result is repeated over the four bytes of each pixel: alpha 0 gives 255 and alpha
    // 200 gives 55.
    EXPECT_EQ(D::MasqueCurseur, (std::vector<uint8_t>{255, 255, 255, 255, 55, 55, 55, 55}));
    D::ModePinceau = 8; // colour mapping: transparent gives 255, else the colour bytes, alpha 0
    C::CalculerMasqueCurseur(pixels, 2, 1);
    EXPECT_EQ(D::MasqueCurseur, (std::vector<uint8_t>{255, 255, 255, 255, 10, 20, 30, 0}));
}

// ---- Tip bitmap ----

TEST_F(Pointe, RoundTipIsTheInscribedCircleAndFlatteningHalvesItsHeight) {
    C::CreerBitmapCurseur();
    const QImage& t = D::ImagePointe;
    ASSERT_EQ(t.size(), QSize(40, 40));
    EXPECT_EQ(t.format(), QImage::Format_ARGB32);
    // The circle has its centre at 20,20 and radius 20, so row 1 of the centre column is inside
    // while the corners, about 28 away, are outside.
    EXPECT_GT(Alpha(t, 20, 20), 0);
    EXPECT_GT(Alpha(t, 20, 1), 0);
    EXPECT_EQ(Alpha(t, 0, 0), 0);
    EXPECT_EQ(Alpha(t, 39, 39), 0);
    // At 50 percent the ellipse is 20 high and spans rows 10 to 30. Rows 12 and 27 lie inside it,
    // rows 7 and 33 outside, though all four were inside the full circle.
    D::RapportEllipsePinceau = 50;
    C::CreerBitmapCurseur();
    EXPECT_EQ(Alpha(D::ImagePointe, 20, 7), 0);
    EXPECT_GT(Alpha(D::ImagePointe, 20, 12), 0);
    EXPECT_GT(Alpha(D::ImagePointe, 20, 27), 0);
    EXPECT_EQ(Alpha(D::ImagePointe, 20, 33), 0);
}

TEST_F(Pointe, HardnessAndOpacitySetTheAlphaFromCentreToEdge) {
    struct Cas {
        int32_t sousMode, opacite;
    };
    // Styles 6 (paint brush), 2 (eraser, with the brush level).
    for (const Cas& c : {Cas{RetouchePinceau, 180}, Cas{RetouchePinceauSimple, 180}}) {
        D::SousModeOutil = c.sousMode;
        // Both levels get the same value, so one expected alpha serves for either sub-mode,
        // whichever of the two it reads.
        D::OpacitePinceau = uint8_t(c.opacite);
        D::NiveauBrosse = uint8_t(c.opacite);
        D::DuretePinceau = 100;
        C::CreerBitmapCurseur();
        EXPECT_NEAR(Alpha(D::ImagePointe, 20, 20), c.opacite, 1) << c.sousMode;
        // Row 6 is 14 pixels from the centre. At hardness 100 the alpha there still equals that of
        // the centre, so there is no fall-off this far out.
        EXPECT_NEAR(Alpha(D::ImagePointe, 20, 6), c.opacite, 1) << c.sousMode;
        // The softest tip keeps a clear centre, but row 1, 19 pixels out of 20, must have dropped
        // below a tenth of it. The bound is relative because the centre itself may be lower than
        // the requested opacity.
        D::DuretePinceau = 1;
        C::CreerBitmapCurseur();
        const int centre = Alpha(D::ImagePointe, 20, 20);
        EXPECT_GT(centre, 100) << c.sousMode;
        EXPECT_LT(Alpha(D::ImagePointe, 20, 1), centre / 10) << c.sousMode;
    }
    D::SousModeOutil = RetouchePinceau;
    // No pixel may keep any alpha at opacity 0, whatever the fall-off; hardness is still 1 from
    // the loop.
    D::OpacitePinceau = 0;
    C::CreerBitmapCurseur();
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) ASSERT_EQ(Alpha(D::ImagePointe, x, y), 0);
}

TEST_F(Pointe, TipSideBySubModeAndBrushIsEvenAndNeverEmpty) {
    struct Cas {
        int32_t sousMode, mode, diametre;
        float echelle;
        int32_t cote;
    };
    // Brushes 8 and 1 multiply the diameter by the picture scale: 30 x 0.5 is 15, made even as 14.
    // Brush 0 ignores the scale and stays at 30. Diameters of 2 and 0 both end at 2, so the bitmap
    // always has pixels.
    const Cas cas[] = {
        {RetouchePinceau, 8, 30, 0.5f, 14}, // correction tip in picture pixels, made even downwards
        {RetouchePinceau, 1, 30, 0.5f, 14}, // motif tip
        {RetouchePinceau, 0, 30, 0.5f, 30}, // paint tip in document units
        {RetouchePinceau, 0, 2, 1, 2},
        {RetouchePinceau, 4, 2, 0.25f, 2},  // round(0.5) is 0: kept at 2
        {RetouchePinceauSimple, 0, 0, 1, 2},
    };
    for (const Cas& c : cas) {
        D::SousModeOutil = c.sousMode;
        D::ModePinceau = c.mode;
        D::TaillePinceau = c.diametre;
        D::EchelleImageX = D::EchelleImageY = c.echelle;
        C::CreerBitmapCurseur();
        EXPECT_EQ(D::ImagePointe.size(), QSize(c.cote, c.cote)) << c.mode << " " << c.diametre;
        // The stored width has to match the bitmap just built.
        EXPECT_EQ(D::LargeurCurseur, c.cote);
    }
}

TEST_F(Pointe, MarksTipIsACircleWhateverTheFlattening) {
    D::SousModeOutil = RetoucheSeamCarving;
    D::DiametreMarquage = 40;
    // A flattening of 30 would leave a half-height of 6. Turned by one radian, such an ellipse
    // would miss both points checked below, which lie 18 from the centre on the vertical and the
    // horizontal.
    D::RapportEllipsePinceau = 30;
    D::AnglePinceau = 1;
    C::CreerBitmapCurseur();
    EXPECT_GT(Alpha(D::ImagePointe, 20, 2), 0);
    EXPECT_GT(Alpha(D::ImagePointe, 2, 20), 0);
}

TEST_F(Pointe, NothingIsBuiltOutsidePictureEditing) {
    // The image is emptied first, since a tip left by an earlier test would otherwise hide whether
    // this call built one.
    D::ImagePointe = QImage();
    D::ModeOutil = OutilSelection;
    C::CreerBitmapCurseur();
    EXPECT_TRUE(D::ImagePointe.isNull());
}

// ---- Tip effects ----

TEST_F(Pointe, GrainZeroLeavesColoursAndDrawsClearSpeckles) {
    const int S = 20;
    std::vector<uint8_t> pixels(S * S * 4);
    for (size_t i = 0; i < pixels.size(); i += 4) {
        pixels[i] = 10;
        pixels[i + 1] = 20;
        pixels[i + 2] = 30;
        pixels[i + 3] = 255;
    }
    D::Grain = 0;
    D::Option3613 = vb::True;
    // The effects change the buffer they are given, so each one works on its own copy of the plain
    // pixels.
    std::vector<uint8_t> grain = pixels;
    C::AppliquerGrainAleatoire(grain, S);
    // Grain 0 leaves the red byte of the centre pixel at 30, but the disc is still cut out: the
    // alpha of the first pixel, in the corner, drops from 255 to 0.
    EXPECT_EQ(grain[(10 * S + 10) * 4 + 2], 30);
    EXPECT_EQ(grain[3], 0); // corner outside the disc
    C::CreerTaches(S);
    for (int y = 0; y < S; ++y)
        for (int x = 0; x < S; ++x) ASSERT_EQ(qAlpha(D::ImageTachesOmbre.pixel(x, y)), 0);
    // Sine grain at position 0: every row takes half the background.
    std::vector<uint8_t> sinus = pixels;
    C::AppliquerGrainSinus(sinus, S, 0, 100);
    EXPECT_EQ(sinus[(10 * S + 10) * 4 + 0], 132); // floor(0.5 x 10 + 0.5 x 255)
    // Row 5 must give the same 132 as row 10. At position 0 the mix does not vary with the row.
    EXPECT_EQ(sinus[(5 * S + 10) * 4 + 0], 132);
    // Two or fewer rows: no speckle row at all.
    D::Grain = 100;
    // The speckles stay clear here even at grain 100, because the size alone rules them out.
    C::CreerTaches(2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x) ASSERT_EQ(qAlpha(D::ImageTachesCouleur.pixel(x, y)), 0);
}

// Adds a temporary home for the picture files and a dialog script that keeps the messages asked,
// so that a test can count them and read their text.
class PointeImage : public Pointe {
protected:
    TempHome home_;
    qb::DialogScript dialogs_;
};

TEST_F(PointeImage, BlackPictureKeepsTheDiscAndAMissingFileIsNamedOnce) {
    QImage noir(16, 16, QImage::Format_ARGB32);
    noir.fill(Qt::black);
    D::FichierPinceau = home_.dataHome() + "/noir.png";
    // Without the file on disk the first half would test the missing-file path instead, so a
    // failed save stops the test.
    ASSERT_TRUE(noir.save(D::FichierPinceau));
    D::TypePinceau = 5;
    D::DuretePinceau = 100;
    C::CreerBitmapCurseur();
    // The picture is opaque black all over. The centre stays opaque while 1,1 is cleared, so the
    // disc still bounds a square picture.
    EXPECT_NEAR(Alpha(D::ImagePointe, 20, 20), 255, 1);
    EXPECT_EQ(Alpha(D::ImagePointe, 1, 1), 0);
    EXPECT_TRUE(dialogs_.asked().empty());

    D::FichierPinceau = home_.dataHome() + "/absente.png";
    // The tip is built twice on purpose: both calls meet the same missing file, yet only one
    // message may be recorded. The tip is left fully transparent rather than keeping the previous
    // picture's pixels.
    C::CreerBitmapCurseur();
    C::CreerBitmapCurseur();
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) ASSERT_EQ(Alpha(D::ImagePointe, x, y), 0);
    ASSERT_EQ(dialogs_.asked().size(), 1u);
    EXPECT_TRUE(dialogs_.asked()[0].text.contains("absente.png"));
}

// ---- Canvas cursor ----

TEST_F(Pointe, OutlineCursorSizeAndHotSpot) {
    // A tip of 40 at zoom 1 gives an image about 49 wide, so some 9 pixels go to the margin around
    // the outline. The hot spot is the middle of the image, which keeps the outline centred on the
    // pointer.
    C::CreerCurseurContour();
    const QImage& c = C::ImageCurseurCanevas();
    EXPECT_NEAR(c.width(), 49, 1);
    EXPECT_NEAR(c.height(), 49, 1);
    const QCursor curseur = canevas_->cursor();
    EXPECT_EQ(curseur.hotSpot(), QPoint(c.width() / 2, c.height() / 2));
    // A diameter of 2 at zoom 0.25 would be half a pixel on screen; the image must stay at least 8
    // pixels each way to remain usable.
    D::Zoom = 0.25f;
    D::TaillePinceau = 2;
    C::CreerCurseurContour();
    EXPECT_GE(C::ImageCurseurCanevas().width(), 8);
    EXPECT_GE(C::ImageCurseurCanevas().height(), 8);
    D::Zoom = 1;
    D::TaillePinceau = 40;
    // Flattened to 20 and turned by a quarter, the tip is 20 wide and 40 high. With the same
    // margin of 9 this gives 29 by 49, so the image fits the turned ellipse and not its full
    // circle.
    D::RapportEllipsePinceau = 50;
    D::AnglePinceau = float(M_PI / 2);
    C::CreerCurseurContour();
    EXPECT_NEAR(C::ImageCurseurCanevas().width(), 29, 1);
    EXPECT_NEAR(C::ImageCurseurCanevas().height(), 49, 1);
}

TEST_F(Pointe, CorrectionCursorShowsItsDirectionToTheRight) {
    D::ModePinceau = 8;
    D::AngleCorrecteur = 0;
    C::CreerCurseurContour();
    const QImage& c = C::ImageCurseurCanevas();
    double somme = 0;
    int n = 0;
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
            const QRgb p = c.pixel(x, y);
            // Only strong, nearly opaque red counts, which leaves out the outline and the soft
            // edge pixels of the mark.
            if (qRed(p) > 200 && qGreen(p) < 60 && qAlpha(p) > 200) {
                somme += x;
                ++n;
            }
        }
    // Guards the division below when no red pixel was found.
    ASSERT_GT(n, 0);
    // The mean column of the red pixels must lie about 40 pixels right of the middle: angle 0
    // points right.
    EXPECT_NEAR(somme / n - c.width() / 2.0, 40, 2);
}

TEST_F(Pointe, WhiteMaskGivesAnEmptyCursorAndAHugeTipAnOverlay) {
    // 255 is the uncovered value of a mask, so a mask made of nothing else must leave every cursor
    // pixel transparent.
    std::vector<uint8_t> blanc(20 * 20 * 4, 255);
    C::CreerCurseurImage(blanc, 20, 20);
    const QImage& c = C::ImageCurseurCanevas();
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) ASSERT_EQ(qAlpha(c.pixel(x, y)), 0);

    // 1000 at zoom 8 would need a cursor 8000 pixels wide. The outline is then an overlay and the
    // system cursor is blanked, so that the two do not show together.
    D::TaillePinceau = 1000;
    D::Zoom = 8;
    C::CreerCurseurContour();
    EXPECT_TRUE(C::ContourEnSurcouche());
    EXPECT_EQ(canevas_->cursor().shape(), Qt::BlankCursor);
    // Going back to a small tip must undo both: the overlay flag falls and the canvas gets a
    // bitmap cursor again.
    D::TaillePinceau = 40;
    D::Zoom = 1;
    C::CreerCurseurContour();
    EXPECT_FALSE(C::ContourEnSurcouche());
    EXPECT_EQ(canevas_->cursor().shape(), Qt::BitmapCursor);
}

TEST_F(Pointe, CursorChoiceLeavesSomeModesAndPrefersTheUnion) {
    // Both flags are set before any choice is made; TearDown clears them because other tests share
    // these globals.
    D::DemarrageTermine = true;
    D::RetoucheActive = vb::True;
    struct Cas {
        int32_t mode, sousMode;
    };
    for (const Cas& c : {Cas{OutilPublication, 0}, Cas{OutilRetouche, RetoucheEffet3D}, Cas{OutilRetouche, RetoucheFusion}}) {
        // A cursor is set first, so the attribute is known to be on. If it is off afterwards, the
        // choice itself removed the canvas's own cursor.
        canevas_->setCursor(Qt::CrossCursor);
        D::ModeOutil = c.mode;
        D::SousModeOutil = c.sousMode;
        C::ChoisirCurseur();
        EXPECT_FALSE(canevas_->testAttribute(Qt::WA_SetCursor)) << c.mode << " " << c.sousMode;
    }
    // Three different shapes tell which cursor was taken. Union and intersection are both on, and
    // the union's hand has to win.
    D::CurseurCrea = QCursor(Qt::CrossCursor);
    D::CurseurCreaU = QCursor(Qt::PointingHandCursor);
    D::CurseurCreaI = QCursor(Qt::IBeamCursor);
    D::ModeUnion = D::ModeIntersection = vb::True;
    D::ModeOutil = OutilRectangle;
    C::ChoisirCurseur();
    EXPECT_EQ(canevas_->cursor().shape(), Qt::PointingHandCursor);
    // Picture editing with the brushes: the tip outline.
    D::ModeOutil = OutilRetouche;
    D::SousModeOutil = RetouchePinceau;
    // The union flag is still on here, so this also shows that brush editing takes the tip outline
    // regardless of it.
    C::ChoisirCurseur();
    EXPECT_EQ(canevas_->cursor().shape(), Qt::BitmapCursor);
}

// ---- Canvas drags ----

TEST_F(Pointe, DiameterDragShowsRoundedValuesAndEndsEven) {
    struct Cas {
        int32_t depart;
        float dx, zoom;
        int32_t pendant, fin, rayon;
    };
    // The change is 1.8 x dx / zoom. From 40, -21.5 gives 1.3, shown as 1 during the drag and
    // ended as 2; -30 at zoom 2 gives 13, ended as 12. A far move below the range shows 2 at once.
    // The end value is the shown one made even downwards, with 2 as its minimum.
    const Cas cas[] = {
        {40, -21.5f, 1, 1, 2, 2},     // v = 1.3
        {40, -1.6667f, 1, 37, 36, 18}, // v = 37
        {40, -18.3333f, 1, 7, 6, 3},
        {40, -20.5556f, 1, 3, 2, 2},
        {40, -5000, 1, 2, 2, 2},
        {40, 5000, 1, 1000, 1000, 500},
        {40, -30, 2, 13, 12, 6}, // at zoom 2 the same move halves the change
    };
    for (const Cas& c : cas) {
        // Diameter, zoom and start point are set before the press, because the expected values all
        // count from them.
        D::TaillePinceau = c.depart;
        D::Zoom = c.zoom;
        D::SourisDepartX = 100;
        D::SourisEnfoncee = vb::True;
        C::DebuterChangementDiametre();
        D::SourisX = 100 + c.dx;
        C::DessinerChangementDiametre();
        EXPECT_EQ(D::TaillePinceau, c.pendant) << c.dx;
        C::ChangerDiametre();
        EXPECT_EQ(D::TaillePinceau, c.fin) << c.dx;
        EXPECT_EQ(D::RayonPinceau, c.rayon) << c.dx;
        EXPECT_EQ(D::ChangementDiametre, vb::False);
    }
    // TearDown of this fixture does not release the button, so the test does it for the next one.
    D::SourisEnfoncee = vb::False;
}

TEST_F(Pointe, HardnessDragStaysWithinOneToAHundred) {
    struct Cas {
        int32_t depart;
        float dx;
        int32_t durete;
    };
    // One unit of drag is one point of hardness: 30 + 20 gives 50. The others run out of range: 30
    // - 31 is -1 and stops at 1, 30 + 90 is 120 and stops at 100.
    for (const Cas& c : {Cas{30, -31, 1}, Cas{30, -300, 1}, Cas{30, 90, 100}, Cas{30, 20, 50}}) {
        D::DuretePinceau = c.depart;
        D::SourisDepartX = 200;
        D::SourisEnfoncee = vb::True;
        C::DebuterChangementDurete();
        D::SourisX = 200 + c.dx;
        C::DessinerChangementDurete();
        C::ChangerDurete();
        EXPECT_EQ(D::DuretePinceau, c.durete) << c.dx;
    }
    D::SourisEnfoncee = vb::False;
}

// The press of either drag caches the canvas with the working picture in it:
// every move wipes its feedback with that cache, so the picture stays on
// screen around the ellipse or the bar.
TEST_F(Pointe, DiameterAndHardnessDragsKeepThePictureOnTheCanvas) {
    // Holds one drag as its three steps, so that both drags go through the same sequence and the
    // same pixel checks.
    struct Geste {
        const char* nom;
        void (*debuter)();
        void (*dessiner)();
        void (*finir)();
    };
    const Geste gestes[] = {
        {"diameter", C::DebuterChangementDiametre, C::DessinerChangementDiametre, C::ChangerDiametre},
        {"hardness", C::DebuterChangementDurete, C::DessinerChangementDurete, C::ChangerDurete},
    };
    D::GraphicsCanvas.Redimensionner(QSize(400, 300));
    // A plain green picture placed at the canvas origin, 200 by 150 at its natural size. A canvas
    // pixel inside that area then shows at once whether the picture was redrawn.
    D::curImage = QImage(200, 150, QImage::Format_ARGB32);
    D::curImage.fill(qRgb(0, 160, 0));
    D::ImagePositionX = D::ImagePositionY = 0;
    D::ImageAffLargeur = 200;
    D::ImageAffHauteur = 150;
    D::DecalageX = D::DecalageY = 0;
    for (const Geste& g : gestes) {
        // The cache as a pixel edit leaves it: the view without the working picture.
        D::VueEnCache = QImage(400, 300, QImage::Format_ARGB32);
        // If the press kept this transparent cache, the first move would wipe the green away with
        // it, and the two checks below would fail.
        D::VueEnCache.fill(Qt::transparent);
        D::SourisDepartX = D::SourisDepartY = 100;
        D::SourisEnfoncee = vb::True;
        g.debuter();
        D::SourisX = 110;
        g.dessiner();
        // Far from the ellipse (centre 100,100) and the bar (0..100, 100..120).
        EXPECT_EQ(D::GraphicsCanvas.Tampon().pixel(5, 5), qRgb(0, 160, 0)) << g.nom;
        // The two points lie near opposite corners of the picture, so a partial redraw around the
        // feedback is not enough.
        EXPECT_EQ(D::GraphicsCanvas.Tampon().pixel(190, 140), qRgb(0, 160, 0)) << g.nom;
        g.finir();
    }
    D::SourisEnfoncee = vb::False;
    // These globals are not reset by TearDown, so the canvas buffer, the picture and the cache are
    // released here.
    D::GraphicsCanvas.Liberer();
    D::curImage = D::VueEnCache = QImage();
    D::ImageAffLargeur = D::ImageAffHauteur = 0;
}

// ---- Tip editor ----

TEST_F(Pointe, EditorSlidersFollowTheDragsAndTheFlagIsOneShot) {
    frm_Curseur editeur;
    // Moving the slider drives the diameter: position 500 is 100 on the scale, and the text box
    // follows.
    editeur.SliderRad->SetPosition(500);
    EXPECT_EQ(D::TaillePinceau, 100);
    EXPECT_EQ(editeur.txtDiam->text(), "100");
    C::CreerBitmapCurseur();
    // The ribbon image and cursor size are kept by value before the drag, as the release replaces
    // both.
    const QImage icone = C::IconeRuban();
    const QSize curseur = C::ImageCurseurCanevas().size();
    D::SourisDepartX = 100;
    D::SourisEnfoncee = vb::True;
    C::DebuterChangementDiametre();
    // The move is -30, so the diameter changes by -54, from 100 to 46. On the slider that is 46 x
    // 5 = 230.
    D::SourisX = 70;
    C::DessinerChangementDiametre();
    C::ChangerDiametre();
    EXPECT_EQ(D::TaillePinceau, 46);
    // The release rebuilt the tip: its cursor and the ribbon's tip image follow.
    EXPECT_LT(C::ImageCurseurCanevas().width(), curseur.width());
    EXPECT_NE(C::IconeRuban(), icone);
    EXPECT_EQ(editeur.txtDiam->text(), "46");
    EXPECT_DOUBLE_EQ(editeur.SliderRad->Position(), 230);
    EXPECT_EQ(D::IgnorerChangementPosition, vb::False);
    // Setting the slider by code behind the flag leaves the diameter alone.
    D::IgnorerChangementPosition = vb::True;
    editeur.SliderRad->SetPosition(800);
    EXPECT_EQ(D::TaillePinceau, 46);
    EXPECT_EQ(D::IgnorerChangementPosition, vb::False);
    D::SourisEnfoncee = vb::False;
}

TEST_F(Pointe, UpperHandleStopsAtRow36) {
    frm_Curseur editeur;
    frm_Curseur::InitialiserPoignees();
    frm_Curseur::TracerPicCurseur();
    // The upper handle lies on row 38 - 53 / 2 - 4 .. + 8 at the centre column.
    QPointF p(38, 38 - 26.5);
    editeur.picCurseur_MouseMove(p); // hover
    editeur.picCurseur_MouseDown(p);
    // Small steps keep the drag continuous. The pointer goes on past the centre row 38 down to row
    // 70, yet the flattening must stop at 8 or 9 percent instead of reaching 0 or turning over.
    for (double y = p.y(); y <= 70; y += 0.25) editeur.picCurseur_MouseMove(QPointF(38, y));
    editeur.picCurseur_MouseUp();
    EXPECT_GE(D::RapportEllipsePinceau, 8);
    EXPECT_LE(D::RapportEllipsePinceau, 9);
    // A click away from the handles turns the tip towards it.
    editeur.picCurseur_MouseMove(QPointF(70, 38));
    editeur.picCurseur_MouseDown(QPointF(70, 38));
    editeur.picCurseur_MouseUp();
    // The point 70,38 lies straight right of the centre 38,38, so the direction is 0. The
    // remainder is taken because a whole number of turns means the same direction.
    EXPECT_NEAR(std::fmod(D::AnglePinceau, 2 * M_PI), 0, 1e-3);
    // The reset has to bring back exactly 100 and 0, not merely an equivalent angle.
    frm_Curseur::ResetFormeCurseur();
    EXPECT_EQ(D::RapportEllipsePinceau, 100);
    EXPECT_EQ(D::AnglePinceau, 0);
}

// ---- Entry steps of the selection and text modes ----

class EntreeModes : public ::testing::Test {
protected:
    void SetUp() override {
        // The window's caption service is replaced by a recorder, so the tests run without a
        // ribbon. The lambda holds this fixture's address, so TearDown must restore the services
        // before the fixture is destroyed.
        main_window::Services().ModifierCaptionCommande = [this](int32_t barre, int32_t id, const QString& c) {
            captions_.push_back({barre, id, c});
        };
        // Index 0 keeps its default value; the tests use it as the case where no picture or text
        // is current.
        D::Objets.assign(3, ObjetDessin{});
        D::Objets[1].TypeObjet = 10; // a picture
        D::Objets[2].TypeObjet = 6;  // a text
    }
    void TearDown() override {
        main_window::Services() = ServicesFenetre{};
        D::Objets.clear();
        D::ObjetCourant = 0;
    }
    struct Legende {
        int32_t barre, id;
        QString caption;
    };
    std::vector<Legende> captions_;
};

TEST_F(EntreeModes, SelectionModeTurnsBothPictureTogglesBackOn) {
    // The two toggles start out different, so the result shows that the one that was off is turned
    // on and the other is not flipped.
    D::OptionsTransformation = {false, true};
    mod_Warp::ReinitialiserContourImage();
    EXPECT_EQ(D::OptionsTransformation, (std::array<bool, 2>{true, true}));
    // The size is asserted before the first element is read; a single caption change is expected.
    ASSERT_EQ(captions_.size(), 1u);
    EXPECT_EQ(captions_[0].id, 4022);
    EXPECT_EQ(captions_[0].caption, mod_Caption::CaptionOuVide(54));
}

TEST_F(EntreeModes, TextModeResetsColourUndoAndPendingKeys) {
    struct Cas {
        int32_t objet;
        bool noir;
    };
    // Only the text object keeps its fill colour. With the picture or index 0 current, the colour
    // goes back to black.
    for (const Cas& c : {Cas{1, true}, Cas{2, false}, Cas{0, true}}) {
        D::ObjetCourant = c.objet;
        D::CouleurRemplissage = 0x123456;
        // Red is the low byte of the colour, 0x56 in 0x123456, so the two globals agree before the
        // call.
        D::RougeRemplissage = 0x56;
        // A pending circumflex or an open quote would otherwise affect the first key typed in the
        // new text, so both must be cleared in every case.
        D::AccentCirconflexe = vb::True;
        D::EtatGuillemets[0] = vb::True;
        mod_Warp::PreparerModeTexte();
        EXPECT_EQ(D::CouleurRemplissage == 0, c.noir) << c.objet;
        EXPECT_EQ(D::AccentCirconflexe, vb::False);
        EXPECT_EQ(D::EtatGuillemets[0], vb::False);
    }
    D::Objets[2].TypeObjet = 11; // a table: no text snapshot
    D::ObjetCourant = 2;
    mod_Warp::PreparerModeTexte();
    EXPECT_EQ(D::DernierEtatTexte, 0);
}

} // namespace
