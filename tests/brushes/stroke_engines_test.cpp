// The raster stroke engines: the dabs of a step (count, spacing, placement,
// direction, mirrors, size by pressure), the stroke layer and its redraw
// over the cached canvas, the mask brushes' effect on the picture, the
// selection clip, and the pen's pressure factor.
#include "brushes/brush_stroke.h"
#include "brushes/mod_Brosse.h"
#include "brushes/mod_BrosseSub.h"
#include "brushes/mod_Pinceau.h"
#include "brushes/state_brushes.h"
#include "brushes/state_stroke.h"
#include "canvas/CanvasGraphics.h"
#include "canvas/input/state_input.h"
#include "canvas/input/tablet_input.h"
#include "canvas/state_canvas.h"
#include "canvas/state_view.h"
#include "core/main_window.h"
#include "core/state_resources.h"
#include "document/mod_PreparationFinir.h"
#include "document/mod_UndoRedoPinceau.h"
#include "document/state_clipboard.h"
#include "document/state_editing.h"
#include "document/state_project.h"
#include "document/state_retouche.h"
#include "document/state_transformation.h"
#include "document/state_undo.h"
#include "document/tool_modes.h"
#include "i18n/captions_propres.h"
#include "platform/dialogs.h"
#include "platform/gdip_path.h"
#include "platform/vb_numbers.h"
#include "support/temp_home.h"
#include "ui/state_dialogs.h"
#include "ui/state_ribbon.h"
#include "ui/state_shell.h"

#include <gtest/gtest.h>
#include <vector>

#include <QDir>
#include <QPainter>
#include <cmath>
#include <cstring>
#include <tuple>
#include <algorithm>
#include <memory>

namespace {

namespace D = mod_Declaration;
namespace S = brush_stroke;
using namespace tool_modes;

constexpr double Pi = 3.14159265358979323846;
// The picture size that the fixtures set. Drawing coordinates in the tests are chosen against it:
// an x of 120 or more, a y of 80 or more, or a negative one lies outside the picture.
constexpr int W = 120, H = 80;

// A new QImage holds undefined pixels, so the fill is what makes two of these pictures comparable
// with ==.
QImage Unie(QColor c, int w = W, int h = H) {
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(c);
    return image;
}

// How far the turn of the matrix lies from the angle, round the circle.
double EcartRotation(const QTransform& m, double angle) {
    // atan2 of the first matrix row gives the turn of the x axis. The remainder folds the
    // difference into -Pi to Pi, so an expected 2 Pi against a measured 0 counts as no gap, and so
    // does 3 Pi / 2 against -Pi / 2.
    const double e = std::remainder(std::atan2(m.m12(), m.m11()) - angle, 2 * Pi);
    return std::fabs(e);
}

// A distance, not equality, because a dab's centre goes through a rotation matrix before it is
// compared.
bool Proche(QPointF a, QPointF b) { return std::hypot(a.x() - b.x(), a.y() - b.y()) < 1e-4; }

// The bounds of the pixels of the picture whose alpha is above zero.
QRect Peint(const QImage& image) {
    // Starts as a null rectangle, which a union ignores. A layer with nothing painted therefore
    // returns a null rectangle, and tests check for that with isNull().
    QRect r;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0) r |= QRect(x, y, 1, 1);
    return r;
}

// The engines keep their state in globals, so the fixture writes a known state before each test
// and puts neutral values back after it. A test that sets a global not covered by TearDown has to
// restore it itself.
class Moteurs : public ::testing::Test {
protected:
    void SetUp() override {
        // Undo pictures go to a folder inside the temporary home. That member is built before
        // SetUp runs and destroyed after TearDown, so the path is valid for the whole test.
        D::DossierUndoImage = home_.dataHome() + "/UndoRedoI";
        QDir().mkpath(D::DossierUndoImage);
        main_window::Services() = ServicesFenetre{};
        mod_PreparationFinir::LibererTampons();
        D::ModeOutil = OutilRetouche;
        D::SousModeOutil = RetouchePinceau;
        D::ModePinceau = D::TypePinceau = 0;
        D::OpacitePinceau = 255;
        D::DuretePinceau = 50;
        D::ImageLargeur = W;
        D::ImageHauteur = H;
        D::ImagePositionX = D::ImagePositionY = 0;
        // Shown size equals picture size, with scale and zoom 1 and no offset. Pointer units,
        // layer pixels and canvas pixels then coincide, and a test can use one coordinate for all
        // three until it changes a scale.
        D::ImageAffLargeur = W;
        D::ImageAffHauteur = H;
        D::EchelleImageX = D::EchelleImageY = 1;
        D::Zoom = 1;
        D::DecalageX = D::DecalageY = 0;
        D::MatriceInverse.reset();
        D::ObjetCourant = 0;
        // With a diameter of 10, dabs a tenth of the diameter apart lie exactly one unit apart,
        // which keeps the expected counts and positions easy to work out.
        D::TaillePinceau = 10;
        D::ImagePointe = Unie(Qt::black, 10, 10);
        // Built from the tip picture, so it has to follow the assignment of ImagePointe. A test
        // that changes the tip must rebuild it as well.
        D::TexturePointe = QBrush(D::ImagePointe);
        // A painter has to end before the picture it draws on is replaced, hence the reset ahead
        // of the new curImage.
        D::curImageGraphics.reset();
        D::curImage = Unie(Qt::white);
        D::PressionStylet = 1;
        D::SourisEnfoncee = vb::True;
        D::AnglePrecedent = 0;
        D::EnregistrementSouris = D::Option3210 = D::RejeuTrace = vb::False;
        // A fixed seed makes the random mirrors repeat from run to run, so the tests that count
        // mirrored dabs give a stable result.
        mod_Brosse::Hasard().seed(7);
        mod_UndoRedoPinceau::InitialiserEtats();
    }
    void TearDown() override {
        D::GraphicsCanvas.Liberer();
        mod_PreparationFinir::LibererTampons();
        // The painters go first and the pictures they draw on are emptied afterwards. In the other
        // order a live painter would be left on a released device.
        D::curImageTempGraphics.reset();
        D::curImageBlancheGraphics.reset();
        D::curImageGraphics.reset();
        D::curImageTemp = D::curImageBlanche = D::VueImageEnCache = D::VueEnCache = QImage();
        main_window::Services() = ServicesFenetre{};
        D::ModeOutil = OutilSelection;
        D::SousModeOutil = 0;
        D::ModePinceau = D::TypePinceau = 0;
        D::SourisEnfoncee = vb::False;
        D::ImageLargeur = D::ImageHauteur = 0;
        D::Zoom = 0;
        D::DossierUndoImage.clear();
        D::SourisX = D::SourisY = 0;
        // SetUp does not write the flags and levels from here on, so clearing them here is what
        // keeps one test's scatter, rotation, mirror or selection out of the next.
        D::RotationPinceau = D::RotationActive = D::PinceauFlipX = D::PinceauFlipY = vb::False;
        D::DispersionActive = D::DispersionPression = D::TailleActive = D::TaillePression = vb::False;
        D::OpacitePression = D::SelectionPresente = D::Option3001 = D::Option3002 = vb::False;
        D::NiveauDispersion = D::NiveauRotation = D::NiveauTaille = 0;
        D::PressionStylet = 1;
        D::SelectionsMatricielles.clear();
        D::PixelSelected.clear();
        D::sPixelSelected.clear();
        D::MasqueSelectionInverse = vb::False;
        D::PremierGroupeSelections = vb::False;
        D::NombreSelectionsMatricielles = D::LimiteSelectionsMatricielles = 0;
    }

    // Mouse down at (x, y) and its first step.
    static void Presser(float x, float y) {
        // The position is written before DebutPinceau, since both the start of the stroke and its
        // first step read it from the globals. The whole-pixel position is truncated toward zero.
        D::SourisX = x;
        D::SourisY = y;
        D::SourisPixelX = int32_t(x);
        D::SourisPixelY = int32_t(y);
        mod_Pinceau::DebutPinceau();
        mod_Pinceau::AppliquerPinceau();
    }
    // Leaves SourisPixelX and SourisPixelY alone, because a step brings them up to date itself. A
    // test that needs another starting pixel writes them before calling this.
    static void Deplacer(float x, float y) {
        D::SourisX = x;
        D::SourisY = y;
        mod_Pinceau::AppliquerPinceau();
    }
    // The list holds the dabs of the last step, not of the whole stroke: a step that lays none
    // brings the count back to 0.
    static size_t Nombre() { return mod_Brosse::DerniersTampons().size(); }
    // The square is kept unturned and the matrix carries placement, turn and mirror. Mapping its
    // centre gives the dab's position in picture pixels.
    static QPointF Centre(const mod_Brosse::Tampon& t) { return t.matrice.map(t.carre.center()); }

    TempHome home_;
    // Stands in for the message boxes. An answer has to be queued before the call that asks, and
    // the texts asked can be read afterwards.
    qb::DialogScript dialogs_;
};

TEST(TraitPinceau, DabsComeOneTenthOfTheDiameterApartAlongTheLongerAxis) {
    // The longer axis alone counts: (400, 30) at diameter 40 gives 400 / 4 = 100. Halves round to
    // even, so 10 / 4 = 2.5 gives 2 and 14 / 4 = 3.5 gives 4. The count is at least 1, and type 4
    // doubles it, so a still pointer gets 2.
    const struct {
        QPointF d;
        int32_t diametre, type, n;
    } cas[] = {
        {{0, 0}, 40, 0, 1},      {{400, 30}, 40, 0, 100}, {{-30, -400}, 40, 0, 100}, {{400, 0}, 40, 4, 200},
        {{1, 0}, 40, 0, 1},      {{10, 0}, 40, 0, 2},     {{14, 0}, 40, 0, 4},       {{0, 0}, 40, 4, 2},
    };
    for (const auto& c : cas)
        EXPECT_EQ(S::NombreTampons(c.d, c.diametre, c.type), c.n) << c.d.x() << "," << c.d.y() << " type " << c.type;
}

TEST(TraitPinceau, DirectionsSmoothingAndSpeckleStrength) {
    // Angle 0 points left and grows through down (Pi / 2, y running downward) to right (Pi) and up
    // (3 Pi / 2). A null segment gives 0. The strength is 1 on the diagonal through Pi / 4 and 5
    // Pi / 4, and 0 on the axes and the other diagonal.
    const struct {
        QPointF u;
        double angle, alpha;
    } cas[] = {
        {{1, 0}, Pi, 0},       {{-1, 0}, 0, 0},           {{0, 1}, Pi / 2, 0},     {{0, -1}, 3 * Pi / 2, 0},
        {{0, 0}, 0, 0},        {{-1, 1}, Pi / 4, 1},      {{1, -1}, 5 * Pi / 4, 1}, {{1, 1}, 3 * Pi / 4, 0},
        {{-1, -1}, 7 * Pi / 4, 0},
    };
    for (const auto& c : cas) {
        EXPECT_NEAR(S::AngleSegment(c.u), c.angle, 1e-9) << c.u.x() << "," << c.u.y();
        EXPECT_NEAR(S::AlphaDirection(S::AngleSegment(c.u)), c.alpha, 1e-9) << c.u.x() << "," << c.u.y();
    }
    // From 1.0 toward 1.5 the step is 0.5 / 5 = 0.1, giving 1.1.
    EXPECT_NEAR(S::LisserAngle(1.0, 1.5), 1.1, 1e-12) << "a fifth of the way";
    // A plain fifth of the way from 0.1 to 2 Pi - 0.1 would swing the direction through the long
    // side of the circle, though the two lie only 0.2 apart.
    EXPECT_NEAR(S::LisserAngle(0.1, 2 * Pi - 0.1), 0.1, 1e-12) << "a turn across 0 keeps the previous direction";
}

TEST_F(Moteurs, AClickLaysOneDabOnThePointerAndASoftPlainTipDoesNotDarkenInPlace) {
    // The last value is the number of dabs from a second step at the same place. Type 0 at
    // hardness 50 lays none, so holding the pen still does not build up the soft edge; hardness
    // 100 and type 3 lay one again.
    const struct {
        int32_t type, durete;
        size_t encore;
    } cas[] = {{0, 50, 0}, {0, 100, 1}, {3, 50, 1}};
    for (const auto& c : cas) {
        D::TypePinceau = c.type;
        D::DuretePinceau = c.durete;
        Presser(30, 20);
        ASSERT_EQ(Nombre(), 1u) << c.type;
        EXPECT_TRUE(Proche(Centre(mod_Brosse::DerniersTampons()[0]), QPointF(30, 20))) << c.type;
        if (c.type == 0) {
            // The tip of side 10 centred on (30, 20) covers columns 25 to 34 and rows 15 to 24.
            EXPECT_EQ(Peint(D::curImageTemp), QRect(25, 15, 10, 10));
        }
        Deplacer(30, 20);
        EXPECT_EQ(Nombre(), c.encore) << "type " << c.type << " hardness " << c.durete;
    }
}

TEST_F(Moteurs, ASegmentOfTenDiametersGetsAHundredDabsAndLeavesItsEndToTheNextStep) {
    // 100 units at one unit per dab make 100 dabs; type 4 lays twice as many, half a unit apart.
    for (const auto& [type, n] : {std::pair{0, 100u}, {4, 200u}}) {
        D::TypePinceau = type;
        Presser(5, 20);
        Deplacer(105, 20);
        ASSERT_EQ(Nombre(), n) << type;
        EXPECT_EQ(Centre(mod_Brosse::DerniersTampons().front()), QPointF(5, 20));
        // The last dab stops one spacing short of the end, at 104 for type 0 and 104.5 for type 4.
        // The next step starts on 105, so the joint is not painted twice.
        EXPECT_NEAR(Centre(mod_Brosse::DerniersTampons().back()).x(), 105 - 100.0 / n, 1e-9) << type;
        // The step moves the previous position to the pointer when it ends. The next segment
        // starts from there.
        EXPECT_EQ(D::SourisPrecedenteX, 105);
        EXPECT_EQ(D::SourisPixelX, 105);
    }
}

TEST_F(Moteurs, FollowTheStrokeWaitsForTwoStepsAndTurnsTheDabAQuarterFromTheDirection) {
    D::RotationPinceau = vb::True;
    // Four targets 20 units away, one along each axis direction, with the angle that AngleSegment
    // gives for the way from the press.
    const struct {
        QPointF vers;
        double theta;
    } cas[] = {{{50, 20}, Pi}, {{10, 20}, 0}, {{30, 40}, Pi / 2}, {{30, 0}, 3 * Pi / 2}};
    for (const auto& c : cas) {
        Presser(30, 20);
        EXPECT_EQ(Nombre(), 0u) << "the first step only records the direction";
        // The way is cut at its midpoint because this mode needs two moves: the first yields a
        // direction and the second paints with it.
        const QPointF mi = (QPointF(30, 20) + c.vers) / 2;
        // The whole-pixel position is put back at the press by hand, so the first half of the way
        // counts as a move longer than one unit.
        D::SourisPixelX = 30, D::SourisPixelY = 20;
        Deplacer(float(mi.x()), float(mi.y()));
        EXPECT_EQ(Nombre(), 0u) << "nor does the first step longer than one unit";
        EXPECT_TRUE(Peint(D::curImageTemp).isNull());
        D::SourisPixelX = int32_t(mi.x()), D::SourisPixelY = int32_t(mi.y());
        Deplacer(float(c.vers.x()), float(c.vers.y()));
        ASSERT_GT(Nombre(), 0u);
        // The waiting step leaves no gap in the stroke: once the direction is known, painting
        // begins at the press and not at the midpoint.
        EXPECT_TRUE(Proche(Centre(mod_Brosse::DerniersTampons()[0]), QPointF(30, 20))) << "the segment starts at the press";
        // Moving right, theta is Pi and the dab turns by Pi / 2; moving left, theta is 0 and the
        // turn is 3 Pi / 2.
        EXPECT_LT(EcartRotation(mod_Brosse::DerniersTampons()[0].matrice, 3 * Pi / 2 - c.theta), 1e-5) << c.theta;
    }
}

TEST_F(Moteurs, GrainTipsTurnAgainstTheDirectionOfTravel) {
    D::TypePinceau = 1;
    const struct {
        QPointF vers;
        double theta;
    } cas[] = {{{50, 20}, Pi}, {{10, 20}, 0}, {{30, 40}, Pi / 2}, {{30, 0}, 3 * Pi / 2}};
    for (const auto& c : cas) {
        Presser(30, 20);
        // With the previous direction already equal to the new one, smoothing has nothing to move,
        // so the expected turn is exact and not a fifth of the way to it.
        D::AnglePrecedent = c.theta;
        Deplacer(float(c.vers.x()), float(c.vers.y()));
        ASSERT_GT(Nombre(), 0u);
        // The turn is the negative of the direction, taken round the circle: theta Pi / 2 gives 3
        // Pi / 2. EcartRotation treats 2 Pi and 0 as the same turn.
        EXPECT_LT(EcartRotation(mod_Brosse::DerniersTampons()[0].matrice, 2 * Pi - c.theta), 1e-5) << c.theta;
    }
}

TEST_F(Moteurs, MirroredDabsStayCentredInBothPaintEngines) {
    D::PinceauFlipX = D::PinceauFlipY = vb::True;
    // Each pointer unit now spans two picture pixels, and the shown size is halved to match: 60 by
    // 40 for a picture of 120 by 80.
    D::EchelleImageX = D::EchelleImageY = 2;
    D::ImageAffLargeur = W / 2;
    D::ImageAffHauteur = H / 2;
    for (int32_t type : {0, 5}) {
        D::TypePinceau = type;
        Presser(10, 10);
        Deplacer(40, 20);
        // The count uses pointer units: the longer axis runs from 10 to 40, which makes 30 dabs of
        // one unit each at diameter 10.
        ASSERT_EQ(Nombre(), 30u);
        int retournes = 0;
        for (size_t k = 0; k < Nombre(); ++k) {
            const mod_Brosse::Tampon& t = mod_Brosse::DerniersTampons()[k];
            // Dab k lies k / 30 of the way along (30, 10), that is (1, 1/3) per dab, and is then
            // doubled into picture pixels. A mirror taken about anything but the dab's own centre
            // would throw it off this line.
            const QPointF attendu = 2 * (QPointF(10, 10) + double(k) * QPointF(1, 1.0 / 3));
            EXPECT_NEAR(Centre(t).x(), attendu.x(), 1e-9) << type << " dab " << k;
            EXPECT_NEAR(Centre(t).y(), attendu.y(), 1e-9) << type << " dab " << k;
            // A mirror across an axis makes the matching diagonal term of the matrix negative.
            if (t.matrice.m11() < 0 || t.matrice.m22() < 0) ++retournes;
        }
        EXPECT_GT(retournes, 0) << "the draws mirror some dabs";
    }
}

TEST_F(Moteurs, TheSizeFollowsThePressureWithTheSizeSliderAtZero) {
    D::TailleActive = D::TaillePression = vb::True;
    // With the slider at 0 the side is the diameter times the pressure: 10 x 0.5 = 5. The
    // tolerance is needed because 0.2f is not exactly 0.2.
    for (const auto& [pression, cote] : {std::pair{1.0f, 10.0}, {0.2f, 2.0}, {0.5f, 5.0}}) {
        D::PressionStylet = pression;
        Presser(30, 20);
        ASSERT_EQ(Nombre(), 1u);
        EXPECT_NEAR(mod_Brosse::DerniersTampons()[0].carre.width(), cote, 1e-6) << pression;
        EXPECT_EQ(Centre(mod_Brosse::DerniersTampons()[0]), QPointF(30, 20)) << pression;
    }
}

// The canvas: black, the cached canvas white; a step redraws its rectangle from
// the cache with the stroke layer over it.
class Redessin : public Moteurs {
protected:
    // The base set-up runs first, then the canvas gets the picture's size. Black canvas against
    // white cache makes a redraw visible, since white can come only from the cache.
    void SetUp() override {
        Moteurs::SetUp();
        D::GraphicsCanvas.Redimensionner(QSize(W, H));
        D::GraphicsCanvas.Clear(Qt::black);
        D::VueImageEnCache = Unie(Qt::white);
    }
    // The black tip hides part of the redrawn rectangle, but the white margin around the dab still
    // gives its full bounds.
    static QRect Blanc() {
        QRect r;
        const QImage& c = D::GraphicsCanvas.Tampon();
        for (int y = 0; y < c.height(); ++y)
            for (int x = 0; x < c.width(); ++x)
                if (qRed(c.pixel(x, y)) > 0) r |= QRect(x, y, 1, 1);
        return r;
    }
};

TEST_F(Redessin, OnlyTheTouchedRectangleIsRedrawnAndScatterWidensItByItsPressureShare) {
    // Margin 5 x 1.1 = 5.5 around (30, 20): 24.5, 35.5, 14.5 and 25.5 round to even.
    Presser(30, 20);
    // Rounded, the edges are 24, 36, 14 and 26. The right and bottom edges are exclusive, so the
    // last white column is 35 and the last white row 25.
    EXPECT_EQ(Blanc(), QRect(QPoint(24, 14), QPoint(35, 25)));
    EXPECT_EQ(D::GraphicsCanvas.Tampon().pixel(30, 20), qRgb(0, 0, 0)) << "the black tip over the cache";
    // The dab ends at column 34, so column 35 is inside the redrawn rectangle but shows the bare
    // cache.
    EXPECT_EQ(D::GraphicsCanvas.Tampon().pixel(35, 20), qRgb(255, 255, 255)) << "beside the dab";

    // Without this the white left by the first step would be counted with that of the second.
    D::GraphicsCanvas.Clear(Qt::black);
    D::DispersionPression = vb::True;
    D::PressionStylet = 0.5;
    // The margin grows by the scatter level times the pressure: 5.5 + 10 x 0.5 = 10.5.
    D::NiveauDispersion = 10;
    Presser(30, 20);
    EXPECT_EQ(Blanc(), QRect(QPoint(20, 10), QPoint(39, 29))) << "margin 10.5: 19.5, 40.5, 9.5 and 30.5 round to even";
}

// At a zoom that puts the picture's pixels across canvas pixels, each step
// redraws its rectangle with the layer whole at its edges: along the middle
// of a stroke of a black tip every canvas pixel is black, with no lighter
// column where two steps meet.
TEST_F(Redessin, AStrokeAtAFractionalZoomShowsNoSeamWhereItsStepsMeet) {
    D::Zoom = 0.6667f;
    D::DecalageX = 0.3f;
    D::DecalageY = 0.2f;
    D::DuretePinceau = 100;
    Presser(10, 20);
    // Steps of 7 units are shorter than the 10-unit tip, so the redrawn rectangles of neighbouring
    // steps overlap, and a soft edge in one would show inside the stroke.
    for (float x = 17; x <= 59; x += 7) Deplacer(x, 20);
    const QImage& c = D::GraphicsCanvas.Tampon();
    std::vector<int> clairs;
    for (int x = 14; x <= 56; ++x)
        if (qGray(c.pixel(x, 20)) > 8) clairs.push_back(x);
    EXPECT_TRUE(clairs.empty()) << "first lighter column " << (clairs.empty() ? 0 : clairs.front());
}

TEST_F(Redessin, BelowFullOpacityTheLayerIsShownAtTheStartOpacityScaledByPressureForGrainTypes) {
    // The last value is the grey expected from a black tip over white: 255 minus the opacity in
    // effect. Type 0 ignores the pressure, while type 3 with the pressure option scales its
    // opacity by it, 102 x 0.5 = 51.
    const struct {
        int32_t type, opacite;
        bool pression;
        int gris;
    } cas[] = {
        {0, 255, true, 0},                 // plainly, whatever the pressure
        {0, 102, true, 255 - 102},         // the stroke start's opacity
        {3, 102, false, 255 - 102},
        {3, 102, true, 255 - 51},          // 0.5 x 102 / 255
    };
    for (const auto& c : cas) {
        D::GraphicsCanvas.Clear(Qt::black);
        D::VueImageEnCache = Unie(Qt::white);
        D::TypePinceau = c.type;
        D::OpacitePinceau = c.opacite;
        D::OpacitePression = vb::ToBool16(c.pression);
        D::PressionStylet = 0.5;
        Presser(30, 20);
        EXPECT_NEAR(qRed(D::GraphicsCanvas.Tampon().pixel(30, 20)), c.gris, 1) << c.type << " " << c.opacite;
        // Ending the stroke merges the layer into the working picture. It must use the same
        // opacity as the display, or the stroke would change shade when the pen lifts.
        mod_Pinceau::TerminerPinceau();
        EXPECT_NEAR(qRed(D::curImage.pixel(30, 20)), c.gris, 1) << "composed as shown: " << c.type << " " << c.opacite;
        // Each case needs a fresh white picture, and the painter has to let go of the old one
        // before it is replaced.
        D::curImageGraphics.reset();
        D::curImage = Unie(Qt::white);
        D::SourisEnfoncee = vb::True;
    }
}

TEST_F(Redessin, ASegmentOutsideThePictureChangesNoPixelAndStillMovesThePointerState) {
    // The dabs reach 5 units past their centres, so even the end at (-30, -40) stays well clear of
    // the picture.
    Presser(-60, -60);
    Deplacer(-30, -40);
    EXPECT_TRUE(Peint(D::curImageTemp).isNull());
    EXPECT_TRUE(Blanc().isNull());
    // Had the position stayed at -60, the next step would draw a segment from a place the pointer
    // left long ago.
    EXPECT_EQ(D::SourisPrecedenteX, -30);
    EXPECT_EQ(D::SourisPrecedenteY, -40);
    EXPECT_EQ(D::SourisPixelY, -40);
}

TEST_F(Moteurs, AStrokeLayerThatCannotBeHadIsSaidAndPaintsNothing) {
    // Rows too long for any picture: no layer can be made (nor memory taken).
    D::ImageLargeur = 600000000;
    // One row of 600,000,000 pixels of 4 bytes would take 2.4 billion bytes, more than a 32-bit
    // int can hold, so QImage gives a null picture without allocating.
    D::ImageHauteur = 1;
    dialogs_.answerMessage(vb::vbOK);
    Presser(30, 20);
    ASSERT_EQ(dialogs_.asked().size(), 1u);
    EXPECT_EQ(dialogs_.asked()[0].text, captions_propres::Texte(captions_propres::CalqueTropGrand));
    // The failed start releases the button state, which ends the stroke. Presser still calls
    // AppliquerPinceau after it, so the checks below also cover a step that has no layer.
    EXPECT_EQ(D::SourisEnfoncee, vb::False);
    EXPECT_TRUE(D::curImageTemp.isNull());
    EXPECT_EQ(Nombre(), 0u);
    EXPECT_EQ(D::curImage, Unie(Qt::white));
    D::ImageLargeur = W;
    D::ImageHauteur = H;
}

TEST_F(Moteurs, MaskBrushesChangeTheWorkingPictureOnlyUnderTheirDabs) {
    // Tint: red pixels turn to the current hue (green) under a dark mask.
    D::TypePinceau = 6;
    D::TeinteCourante = 120;
    D::TransparencePinceau = 255;
    D::curImage = Unie(Qt::red);
    // A byte copy of the picture before the stroke. One memcpy is enough because ARGB32 rows of
    // 4-byte pixels carry no padding: 120 x 80 x 4 = 38,400 bytes.
    D::DataRoot.assign(size_t(W) * H * 4, 0);
    std::memcpy(D::DataRoot.data(), D::curImage.constBits(), D::DataRoot.size());
    // The mask layer starts white, which means untouched, and its painter is opened on it here
    // because no DebutPinceau runs in this test.
    D::curImageBlanche = Unie(Qt::white);
    D::curImageBlancheGraphics = std::make_unique<QPainter>(&D::curImageBlanche);
    // The engine is called directly, so the positions are written by hand. Previous and current
    // are equal, which gives a single dab.
    D::SourisX = 30, D::SourisY = 20, D::SourisPixelX = 30, D::SourisPixelY = 20;
    D::SourisPrecedenteX = 30, D::SourisPrecedenteY = 20;
    mod_Brosse::TracerPinceauMasque();
    ASSERT_EQ(Nombre(), 1u);
    const QRgb centre = D::curImage.pixel(30, 20);
    EXPECT_GT(qGreen(centre), 200) << std::hex << centre;
    EXPECT_LT(qRed(centre), 60) << std::hex << centre;
    EXPECT_EQ(D::curImage.pixel(60, 20), qRgb(255, 0, 0));
    EXPECT_EQ(D::curImage.pixel(30, 50), qRgb(255, 0, 0));

    // A step outside the picture leaves it alone.
    const QImage avant = D::curImage.copy();
    // Both ends lie off the picture, and so does every dab between them.
    D::SourisPrecedenteX = D::SourisPrecedenteY = -80;
    D::SourisX = -50, D::SourisY = -50;
    mod_Brosse::TracerPinceauMasque();
    EXPECT_EQ(D::curImage, avant);
    EXPECT_EQ(D::SourisPrecedenteX, -50);
}

// Selection shapes of the second group: rectangles in picture pixels.
void Formes(std::initializer_list<QRectF> rects) {
    // Entry 0 is a placeholder and the shapes start at index 1. Assigning one entry also drops the
    // shapes of an earlier call.
    D::SelectionsMatricielles.assign(1, FormeSelection{});
    for (const QRectF& r : rects) {
        FormeSelection f;
        f.Chemin = std::make_shared<qb::GdipPath>();
        f.Chemin->AddRectangle(r);
        f.Active = vb::True;
        D::SelectionsMatricielles.push_back(f);
    }
    // The count leaves the placeholder out. A limit of 0 puts every shape in the second group,
    // above the limit.
    D::NombreSelectionsMatricielles = int32_t(rects.size());
    D::LimiteSelectionsMatricielles = 0;
    // Turns on the limit to the selection. Option3002, which picks the outside, is not touched, so
    // the test chooses the side.
    D::SelectionPresente = D::Option3001 = vb::True;
}

TEST_F(Moteurs, PaintingLimitedToTheSelectionStaysInsideOrOutsideIt) {
    Formes({QRectF(10, 10, 30, 20), QRectF(30, 20, 30, 20)});
    std::optional<QPainterPath> clip = mod_BrosseSub::ClipSelection();
    ASSERT_TRUE(clip);
    // (35, 25) lies in both rectangles and has to stay inside, where an even-odd fill would leave
    // a hole. (55, 15) lies within their common bounds but in neither shape.
    for (const auto& [p, dedans] : {std::pair{QPointF(15, 15), true}, {QPointF(35, 25), true},
                                    {QPointF(55, 35), true}, {QPointF(55, 15), false}, {QPointF(5, 5), false}})
        EXPECT_EQ(clip->contains(p), dedans) << "the union: " << p.x() << "," << p.y();

    Formes({QRectF(10, 10, 30, 20)});
    D::Option3002 = vb::True;
    clip = mod_BrosseSub::ClipSelection();
    ASSERT_TRUE(clip);
    EXPECT_FALSE(clip->contains(QPointF(20, 20)));
    EXPECT_TRUE(clip->contains(QPointF(5, 5)));
    EXPECT_TRUE(clip->contains(QPointF(100, 70)));
    // The outside is bounded by the picture: x 130 is past its width of 120.
    EXPECT_FALSE(clip->contains(QPointF(130, 70))) << "the picture minus the shape";

    // A stroke across the shape's edge paints outside it only.
    Presser(40, 20);
    // The dab covers columns 35 to 44 and the shape ends at 40, so column 43 is painted while
    // column 38 is clipped away.
    EXPECT_EQ(qAlpha(D::curImageTemp.pixel(43, 20)), 255);
    EXPECT_EQ(qAlpha(D::curImageTemp.pixel(38, 20)), 0);

    // Outside brush painting the clip is left as it was.
    D::SousModeOutil = RetoucheFiltre;
    D::Option3002 = vb::False;
    mod_BrosseSub::DefinirClipSelection();
    EXPECT_TRUE(D::curImageTempGraphics->hasClipping());
    D::SousModeOutil = RetouchePinceau;
    D::Option3001 = vb::False;
    // Back in brush painting with the limit off, the same call takes the clip off the layer's
    // painter, which is still open from the press.
    mod_BrosseSub::DefinirClipSelection();
    EXPECT_FALSE(D::curImageTempGraphics->hasClipping());
}

// Reads the fourth byte of a 4-byte pixel, rows W wide. It fits a mask of the picture's own size,
// not the enlarged one.
int AlphaMasque(int x, int y) { return D::PixelSelected[(size_t(y) * W + size_t(x)) * 4 + 3]; }

TEST_F(Moteurs, ThePaintMaskHoldsTheUnionOfTheShapesOrItsOutside) {
    D::ModePinceau = 8;
    Formes({QRectF(10, 10, 30, 20), QRectF(30, 20, 30, 20)});
    mod_BrosseSub::PreparerMasqueBrosse(true);
    // Four bytes per pixel and one more at the end.
    ASSERT_EQ(D::PixelSelected.size(), size_t(W) * H * 4 + 1);
    for (const auto& [x, y, alpha] : {std::tuple{15, 15, 255}, {35, 25, 255}, {55, 35, 255}, {55, 15, 0}, {5, 5, 0}})
        EXPECT_EQ(AlphaMasque(x, y), alpha) << x << "," << y;

    D::Option3002 = vb::True;
    mod_BrosseSub::PreparerMasqueBrosse(true);
    // The mask records which side it holds, so it must be prepared again when Option3002 changes.
    EXPECT_EQ(D::MasqueSelectionInverse, vb::True);
    EXPECT_EQ(AlphaMasque(35, 25), 0);
    EXPECT_EQ(AlphaMasque(100, 70), 255);

    // No active shape in the group in force: an empty mask.
    D::Option3002 = vb::False;
    for (FormeSelection& f : D::SelectionsMatricielles) f.Active = vb::False;
    mod_BrosseSub::PreparerMasqueBrosse(false);
    EXPECT_TRUE(std::all_of(D::PixelSelected.begin(), D::PixelSelected.end(), [](uint8_t b) { return b == 0; }));

    // A brush kind that reads no mask frees both.
    D::sPixelSelected.assign(8, 1);
    D::ModePinceau = 0;
    mod_BrosseSub::PreparerMasqueBrosse(true);
    // Both masks held bytes before the call, so finding them empty shows that they were released.
    EXPECT_TRUE(D::PixelSelected.empty());
    EXPECT_TRUE(D::sPixelSelected.empty());
}

TEST_F(Moteurs, ObjectShapesOutsideTheGroupInForceStayOutOfTheMaskButClipTheStrokes) {
    D::ModePinceau = 8;
    Formes({QRectF(0, 0, 20, 20), QRectF(60, 40, 20, 20)});
    D::LimiteSelectionsMatricielles = 1; // the first shape stands for an object
    // With the limit at 1, shape 1 belongs to the first group and shape 2 to the second. False
    // puts the second group in force, so the mask takes shape 2 alone.
    D::PremierGroupeSelections = vb::False;
    mod_BrosseSub::PreparerMasqueBrosse(false);
    EXPECT_EQ(AlphaMasque(10, 10), 0);
    EXPECT_EQ(AlphaMasque(70, 50), 255);
    // The clip does not look at the groups: both shapes let paint through.
    const std::optional<QPainterPath> clip = mod_BrosseSub::ClipSelection();
    ASSERT_TRUE(clip);
    EXPECT_TRUE(clip->contains(QPointF(10, 10)));
    EXPECT_TRUE(clip->contains(QPointF(70, 50)));
}

TEST_F(Moteurs, TheFullSizeMaskTakesTheNearestColumnHalvesToEven) {
    D::SousModeOutil = RetoucheFiltre;
    // Twice the mask's width at the same height, so target column x reads source column x / 2.
    D::LargeurApercu = 2 * W;
    D::HauteurApercu = H;
    D::PixelSelected.assign(size_t(W) * H * 4 + 1, 0);
    // Each alpha in the first row is its own column number, so a value read back names the column
    // it came from. 119 still fits in a byte.
    for (int x = 0; x < W; ++x) D::PixelSelected[size_t(x) * 4 + 3] = uint8_t(x);
    mod_BrosseSub::AgrandirMasqueImageComplete();
    ASSERT_EQ(D::sPixelSelected.size(), size_t(2 * W) * H * 4 + 1);
    // Column 1 reads 0.5, which rounds to 0; column 3 reads 1.5, which rounds to 2; column 5 reads
    // 2.5, which rounds to 2.
    const int attendu[] = {0, 0, 1, 2, 2, 2, 3, 4, 4, 4};
    for (int x = 0; x < 10; ++x) EXPECT_EQ(D::sPixelSelected[size_t(x) * 4 + 3], attendu[x]) << x;
    // Column 239 reads 119.5, which rounds to 120, one past the end, so the result has to be held
    // at 119.
    EXPECT_EQ(D::sPixelSelected[size_t(2 * W - 1) * 4 + 3], W - 1) << "the last column";
    // TearDown does not reset these two.
    D::LargeurApercu = D::HauteurApercu = 0;
}

TEST_F(Moteurs, AMaskThatCannotBeHadIsSaidAndTheLimitedCorrectionPaintsNothing) {
    D::ModePinceau = 8;
    Formes({QRectF(10, 10, 30, 20)});
    D::ImageLargeur = 1 << 30; // rows too long for any picture
    D::ImageHauteur = 1;
    dialogs_.answerMessage(vb::vbOK);
    mod_BrosseSub::PreparerMasqueBrosse(false);
    ASSERT_EQ(dialogs_.asked().size(), 1u);
    EXPECT_EQ(dialogs_.asked()[0].text, captions_propres::Texte(captions_propres::MasqueSelectionImpossible));
    EXPECT_TRUE(D::PixelSelected.empty());
    // The real size comes back before the step, so it is the absent mask that stops the painting
    // and not an impossible picture size.
    D::ImageLargeur = W;
    D::ImageHauteur = H;
    // Red source against white working picture: a correction that ran without its mask would leave
    // red behind.
    D::curImageRoot = Unie(Qt::red);
    D::MasqueCurseur.assign(10 * 10 * 4, 0);
    D::SourisPrecedenteX = 17, D::SourisPrecedenteY = 20, D::SourisX = 20, D::SourisY = 20;
    mod_Pinceau::AppliquerPinceau();
    EXPECT_EQ(D::curImage, Unie(Qt::white)) << "limited to a selection without its mask";
    D::curImageRoot = QImage();
}

TEST_F(Redessin, TheCanvasCacheIsTheViewWithTheWorkingPictureOverIt) {
    D::VueEnCache = Unie(Qt::blue);
    // The picture is shown 60 by 40, so canvas point (10, 10) falls on it and (70, 10) shows the
    // view beneath.
    D::ImageAffLargeur = W / 2;
    D::ImageAffHauteur = H / 2;
    D::curImage = Unie(Qt::red);
    mod_BrosseSub::RedessinerCacheCanevas();
    ASSERT_EQ(D::VueImageEnCache.size(), QSize(W, H));
    EXPECT_EQ(D::VueImageEnCache.pixel(10, 10), qRgb(255, 0, 0));
    EXPECT_EQ(D::VueImageEnCache.pixel(70, 10), qRgb(0, 0, 255));
    EXPECT_EQ(D::GraphicsCanvas.Transformation(), QTransform());

    // For the brush the factor is 102 / 255 = 0.4. In seam carving the brush opacity does not
    // count, and the factor stays 1.
    for (const auto& [sous, opacite] : {std::pair{RetouchePinceau, 102 / 255.0}, {RetoucheSeamCarving, 1.0}}) {
        D::SousModeOutil = sous;
        D::OpacitePinceau = 102;
        D::OpaciteMarques = 255;
        mod_BrosseSub::DefinirOpaciteTrait();
        EXPECT_DOUBLE_EQ(D::AttributsOpacitePinceau, opacite) << sous;
    }
}

// A tip whose left half is red and right half blue.
QImage PointeDeuxCouleurs(int S) {
    // Two colours split by the vertical centre line let one pixel on each side reveal a mirror or
    // a half turn. The parameter S hides the namespace alias of the same name here.
    QImage forme(S, S, QImage::Format_ARGB32);
    for (int y = 0; y < S; ++y)
        for (int x = 0; x < S; ++x) forme.setPixel(x, y, x < S / 2 ? qRgb(255, 0, 0) : qRgb(0, 0, 255));
    return forme;
}

TEST_F(Moteurs, DynamicStampsAreReducedTurnedAndMirroredAboutTheirCentre) {
    const QImage forme = PointeDeuxCouleurs(20);
    // Size 40 by pressure at pressure 0.5: a side of 0.7 S in a white border of 0.15 S.
    D::TailleActive = D::TaillePression = vb::True;
    D::NiveauTaille = 40;
    D::PressionStylet = 0.5;
    QImage e = mod_BrosseSub::CreerEmpreinteDynamique(forme);
    ASSERT_EQ(e.size(), QSize(20, 20));
    EXPECT_EQ(e.format(), QImage::Format_ARGB32);
    // For a tip of 20 the reduced side is 14 with a border of 3, so it covers 3 to 16: columns 1
    // and 18 are border, 4 and 15 are tip.
    for (const auto& [x, couleur] : {std::pair{1, qRgb(255, 255, 255)}, {4, qRgb(255, 0, 0)}, {15, qRgb(0, 0, 255)},
                                     {18, qRgb(255, 255, 255)}}) {
        EXPECT_EQ(e.pixel(x, 10), couleur) << x;
        // The same places read down the middle column: the border is as wide above and below as at
        // the sides.
        EXPECT_EQ(e.pixel(10, x) == qRgb(255, 255, 255), x == 1 || x == 18) << x;
    }
    // Without pressure the size is the tip's own.
    D::TaillePression = vb::False;
    // The whole picture must match, so nothing is resampled when no dynamic applies, even though
    // the size option is still on.
    EXPECT_EQ(mod_BrosseSub::CreerEmpreinteDynamique(forme), forme);
    // During a replay it follows the pressure all the same.
    D::RejeuTrace = vb::True;
    EXPECT_EQ(mod_BrosseSub::CreerEmpreinteDynamique(forme).pixel(1, 10), qRgb(255, 255, 255));
    D::RejeuTrace = D::TailleActive = vb::False;

    // Rotation 100, not random, at full pressure: half a turn.
    D::RotationActive = vb::True;
    D::NiveauRotation = 100;
    D::PressionStylet = 1;
    e = mod_BrosseSub::CreerEmpreinteDynamique(forme);
    // After half a turn the blue half is on the left and the red on the right.
    EXPECT_EQ(e.pixel(3, 10), qRgb(0, 0, 255));
    EXPECT_EQ(e.pixel(16, 10), qRgb(255, 0, 0));
    D::RotationActive = vb::False;

    // Random mirrors across the vertical centre line: some stamps, not all.
    D::PinceauFlipX = vb::True;
    // With 40 seeded draws, the bounds of 5 and 35 leave ample room for chance while still
    // catching a mirror that is never or always applied.
    int miroirs = 0;
    for (int i = 0; i < 40; ++i) {
        e = mod_BrosseSub::CreerEmpreinteDynamique(forme);
        if (e.pixel(3, 10) == qRgb(0, 0, 255)) {
            ++miroirs;
        } else {
            // A stamp that is not mirrored has to be the tip itself, pixel for pixel.
            EXPECT_EQ(e, forme);
        }
    }
    EXPECT_GT(miroirs, 5);
    EXPECT_LT(miroirs, 35);
}

TEST(Tablette, ThePressureFactorOfEachPacket) {
    D::PressionMax = 1024;
    D::DernierePression = 0;
    // The factor is (|pressure| + 10) / (maximum + 10): -512 gives 522 / 1034. The sign is
    // dropped, and zero pressure still leaves a little more than nothing.
    const struct {
        double pression;
        float facteur;
    } cas[] = {{0, float(10.0 / 1034)}, {1024, 1.0f}, {-512, float(522.0 / 1034)}, {204.8, float(214.8 / 1034)}};
    clsITablet puits;
    for (const auto& c : cas) {
        puits.ITablet_PacketArrival(c.pression);
        EXPECT_FLOAT_EQ(D::PressionStylet, c.facteur) << c.pression;
    }
    // The same level again leaves the factor alone (here, a value set meanwhile).
    D::PressionStylet = 0.25f;
    // The level is compared without its sign, so -204.8 after 204.8 counts as unchanged and the
    // factor is not worked out again.
    puits.ITablet_PacketArrival(-204.8);
    EXPECT_FLOAT_EQ(D::PressionStylet, 0.25f);
    puits.ITablet_ProximityChange();
    puits.ITablet_ContextClosed();
    EXPECT_FLOAT_EQ(D::PressionStylet, 0.25f);
    D::PressionStylet = 1;
    D::DernierePression = 0;
}

// ---- The motif brush ----

TEST(TraitMotif, EffectCodeAmountBySpeedAndDabCount) {
    // Modes 1 and 2 add 10 when inverted. Mode 3 adds 10 for the first variant and 20 for the
    // second. Modes 0, 4 and 5 keep their own number with the flags set here.
    const struct {
        int32_t mode;
        bool inverse, variante1, variante2;
        int32_t e;
    } effets[] = {
        {0, true, true, false, 0}, {1, false, false, false, 1}, {1, true, false, false, 11},
        {2, true, false, false, 12}, {3, false, true, false, 13}, {3, false, false, true, 23},
        {4, true, false, false, 4}, {5, true, true, true, 5},
    };
    for (const auto& c : effets) {
        D::ModeMotif = c.mode;
        D::MotifInverser = vb::ToBool16(c.inverse);
        D::MotifMoinsPlus = vb::ToBool16(c.variante1);
        D::MotifPlus = vb::ToBool16(c.variante2);
        EXPECT_EQ(mod_Brosse::EffetMotif(), c.e) << c.mode << c.inverse << c.variante1 << c.variante2;
    }
    D::ModeMotif = 0;
    D::MotifInverser = D::MotifMoinsPlus = D::MotifPlus = vb::False;
    // The amount grows with the length of the move and is then multiplied by the pressure: 0.45 x
    // 0.5 = 0.225. A move of 30 starts from the same 0.5 as a move of 4, giving 0.5 x 0.8 = 0.4.
    const struct {
        double dx, dy, po, u;
    } quantites[] = {{3, 0, 1, 0.45}, {3, 0, 0.5, 0.225}, {4, 0, 1, 0.5}, {0, 30, 0.8, 0.4}, {1, 1, 1, 0.1}};
    for (const auto& c : quantites)
        EXPECT_NEAR(mod_Brosse::QuantiteMotif(c.dx, c.dy, c.po), c.u, 1e-12) << c.dx << "," << c.dy;
    // The counts fit the whole number of half radii in the longer axis, plus two: 50 / 2.5 = 20
    // gives 22, and 7 / 10 gives 0 + 2. A null move still counts 2.
    const struct {
        double dx, dy;
        int32_t rayon, n;
    } nombres[] = {{50, 0, 5, 22}, {0, -50, 5, 22}, {0, 0, 5, 2}, {7, 3, 20, 2}};
    for (const auto& c : nombres)
        EXPECT_EQ(mod_Brosse::NombreTamponsMotif(c.dx, c.dy, c.rayon), c.n) << c.dx << "," << c.dy;
}

class TraitMotifPeint : public Moteurs {
protected:
    void SetUp() override {
        Moteurs::SetUp();
        D::ModePinceau = 1;
        D::VariantePinceau1 = 0;
        D::ApercuMotif = vb::False;
        D::ModeMotif = 0;
        QImage motif(W, H, QImage::Format_ARGB32);
        // The motif has a colour but no alpha, so any alpha found in the layer was added by the
        // dabs.
        motif.fill(qRgba(200, 100, 50, 0));
        D::MotifImage = motif;
        // Tip level 0 everywhere: E 0 adds 255 x u to the alpha.
        D::MasqueCurseur.assign(size_t(10) * 10 * 4, 0);
    }
    // Clears what this fixture added, then lets the base do the rest.
    void TearDown() override {
        D::MotifImage = D::CalquePinceau = QImage();
        D::MasqueCurseur.clear();
        D::DataRoot.clear();
        D::ModePinceau = D::VariantePinceau1 = 0;
        Moteurs::TearDown();
    }
};

TEST_F(TraitMotifPeint, AFastStrokeShowsTheMotifUnderTheDabsAndSmallOrOutsideMovesPaintNothing) {
    Presser(20, 40);
    EXPECT_TRUE(Peint(D::curImageTemp).isNull()) << "no move, no dab";
    // A move of 2: u = 0.2 and two dabs, at 20 and 21; x 16 lies in the first only.
    Deplacer(22, 40);
    // One dab adds 255 x 0.2 = 51. The dabs reach 4 pixels from their centre, so the one at 20
    // starts at column 16 and the one at 21 at column 17.
    EXPECT_NEAR(qAlpha(D::curImageTemp.pixel(16, 40)), 51, 1);
    // Column 20 lies under both dabs: 2 x 51 = 102.
    EXPECT_NEAR(qAlpha(D::curImageTemp.pixel(20, 40)), 102, 2);
    Deplacer(62, 40);
    const QRgb p = D::curImageTemp.pixel(40, 40);
    EXPECT_GT(qAlpha(p), 200);
    // Alpha builds up as dabs overlap, but the colour stays the motif's and does not darken or
    // mix.
    EXPECT_EQ(qRgb(qRed(p), qGreen(p), qBlue(p)), qRgb(200, 100, 50));
    const QRect r = Peint(D::curImageTemp);
    // Row 40 plus and minus the reach of 4 gives 36 to 44, and the left edge is still that of the
    // first dab.
    EXPECT_EQ(r.top(), 36);
    EXPECT_EQ(r.bottom(), 44);
    EXPECT_EQ(r.left(), 16);
    EXPECT_EQ(D::SourisPrecedenteX, 62);
    // A move of one frame unit or less waits for more.
    Deplacer(63, 40.5f);
    // The start of the segment stays at 62, so short moves add up until they pass one unit and no
    // part of the way is lost.
    EXPECT_EQ(D::SourisPrecedenteX, 62);
    // Wholly outside the picture: nothing changes, the pointer state follows.
    const QImage avant = D::curImageTemp.copy();
    D::SourisPrecedenteX = 300;
    D::SourisPrecedenteY = -60;
    Deplacer(360, -60);
    EXPECT_EQ(D::curImageTemp, avant);
    EXPECT_EQ(D::SourisPrecedenteX, 360);
    // A tip mask too small for the dab is not read past its end.
    D::MasqueCurseur.assign(4, 0);
    // The mask holds one pixel of 4 bytes where the dab needs 10 x 10 x 4 = 400. The step crosses
    // the picture, yet paints nothing and still moves the pointer state.
    Deplacer(60, 70);
    EXPECT_EQ(D::curImageTemp, avant);
    EXPECT_EQ(D::SourisPrecedenteY, 70);
}

} // namespace
