// Bevels: the outline's cleaning and orientation, the relief and light maps
// of each kind, and the rendering on the working picture.
#include "core/main_window.h"
#include "core/state_preferences.h"
#include "core/state_resources.h"
#include "document/state_clipboard.h"
#include "document/state_retouche.h"
#include "document/state_transformation.h"
#include "document/state_undo.h"
#include "document/tool_modes.h"
#include "filters/mod_Bevel.h"
#include "filters/state_filters.h"
#include "i18n/mod_Caption.h"
#include "platform/dialogs.h"
#include "support/temp_home.h"
#include "ui/state_ribbon.h"

#include <QDir>
#include <QProgressBar>
#include <gtest/gtest.h>

#include <cmath>

namespace {

namespace B = mod_Bevel;
namespace D = mod_Declaration;

// Follows a bevel from its outline to the pixels. Preparer stores a path, cleans its points and
// gives each figure an orientation flag; AppliquerBevel then builds a relief map and a light map
// and renders them on D::curImage, starting from the untouched D::curImageRoot. The outline, the
// segments and both maps are globals of mod_Bevel, which the tests read directly and the fixture
// resets in part. The small formulas for angles, levels and steps are checked alone first.
constexpr double kPi = 3.14159265358979;

// A circle of 64 points, clockwise on the screen (y downwards) or not.
qb::GdipPath Cercle(double cx, double cy, double r, bool horaire) {
    std::vector<QPointF> points;
    for (int i = 0; i < 64; ++i) {
        // With y growing downwards, a rising angle goes from the right of the circle to its
        // bottom, which is clockwise on the screen; the minus sign turns it round.
        const double a = (horaire ? 1 : -1) * 2 * kPi * i / 64;
        points.emplace_back(cx + r * std::cos(a), cy + r * std::sin(a));
    }
    qb::GdipPath p;
    p.AddPolygon(points);
    return p;
}

qb::GdipPath Rectangle(const QRectF& r) {
    qb::GdipPath p;
    p.AddRectangle(r);
    return p;
}

// The order matters: the cleaning can move or remove points, and the flags are worked out from the
// points that remain.
void Preparer(qb::GdipPath chemin) {
    B::DefinirContour(std::move(chemin));
    B::SimplifierContour();
    B::OrienterFigures();
}

class Bevel : public ::testing::Test {
protected:
    void SetUp() override {
        D::DossierDonnees = home_.dataHome();
        D::DossierUndoImage = home_.dataHome() + "/Quillobant/UndoRedoI";
        // Rendering records a picture undo state, so its folder is made beforehand.
        QDir().mkpath(D::DossierUndoImage);
        D::ModeOutil = tool_modes::OutilRetouche;
        D::SousModeOutil = tool_modes::RetoucheBiseau;
        D::EchelleImageX = D::EchelleImageY = 1;
        D::TailleBevel = 6;
        D::ForceBevel = 5;
        D::AngleBevel = 45;
        D::StyleBevel = 1;
        QImage photo(100, 80, QImage::Format_ARGB32);
        // Red stays within 40 to 139, green within 90 to 169 and blue at 160, so no channel sits
        // at 0 or 255 and both lightening and darkening can show.
        for (int y = 0; y < 80; ++y)
            for (int x = 0; x < 100; ++x) photo.setPixel(x, y, qRgb(40 + x, 90 + y, 160));
        D::curImageRoot = photo;
        D::curImage = photo.copy();
        D::ImageLargeur = 100;
        D::ImageHauteur = 80;
        main_window::Services() = ServicesFenetre{};
    }
    void TearDown() override {
        main_window::Services() = ServicesFenetre{};
        D::curImage = D::curImageRoot = QImage();
        // An outline left behind would make the test without an outline render one instead of
        // showing the message.
        B::DernierPoint = 0;
        B::Points.clear();
        B::TypesPoints.clear();
        B::CheminBevel = qb::GdipPath();
        B::DernierSegment = -1;
        D::ModeOutil = D::SousModeOutil = 0;
        D::DossierDonnees.clear();
        D::DossierUndoImage.clear();
    }
    // Points is a flat array with x and y in turn, so point i starts at 2 × i.
    static QPointF Point(int i) { return QPointF(B::Points[size_t(i) * 2], B::Points[size_t(i) * 2 + 1]); }
    // The maps have four bytes for each pixel and rows of 100 pixels, the width of the fixture's
    // photo; the helpers fit no other width. The first byte is read as the level, the fourth as
    // alpha.
    static uint8_t Niveau(const std::vector<uint8_t>& carte, int x, int y) { return carte[size_t(y * 100 + x) * 4]; }
    static uint8_t Alpha(const std::vector<uint8_t>& carte, int x, int y) {
        return carte[size_t(y * 100 + x) * 4 + 3];
    }

    TempHome home_;
    qb::DialogScript script_;
};

TEST_F(Bevel, DirectionAnglesAndLevelsFollowTheirFormulas) {
    struct Angle {
        double dx, dy, attendu;
    } const angles[] = {{1, 0, kPi}, {-1, 0, 0}, {0, 1, kPi / 2}, {0, -1, 3 * kPi / 2}, {0, 0, 0}, {1, 1, 3 * kPi / 4}};
    // The expected values are pi minus atan2(dy, dx): (0, -1) gives pi + pi / 2 = 3 pi / 2. The
    // null direction is apart and gives 0.
    for (const Angle& a : angles) EXPECT_NEAR(B::AngleDirection(a.dx, a.dy), a.attendu, 1e-9) << a.dx << a.dy;

    struct Relief {
        int32_t type, w, b, force, niveau;
    } const reliefs[] = {
        {0, 5, 10, 5, 127}, {7, 9, 10, 5, 229}, {1, 1, 9, 5, 27}, {2, 7, 10, 5, 0},
        {4, 2, 10, 5, 0},   {5, 6, 10, 5, 0},   {6, 5, 20, 5, 0}, {8, 0, 30, 10, 0},
        {8, 0, 30, 5, 50},  {8, 15, 30, 5, 152},
    };
    // For kind 0, width 5 in a band of 10 gives 255 × 5 / 10 = 127.5, cut to 127.
    for (const Relief& r : reliefs)
        EXPECT_EQ(B::NiveauRelief(r.type, r.w, r.b, r.force), r.niveau) << r.type << " w " << r.w;

    // The level falls with the angle between the two directions: 255 when they agree, 127 at a
    // quarter turn, and 0, raised to 1, when they are opposite. The last argument reverses the
    // scale.
    EXPECT_EQ(B::NiveauFacette(0, 0, false), 255);
    EXPECT_EQ(B::NiveauFacette(float(kPi), 0, false), 1) << "level 0 is drawn as 1";
    EXPECT_EQ(B::NiveauFacette(0, 0, true), 1);
    EXPECT_EQ(B::NiveauFacette(float(kPi / 2), float(kPi), false), 127);

    // The smaller side decides, and the results fit 1 + side / 400 in whole numbers: 1200 gives 4,
    // 400 gives 2 and 399 gives 1, however long the other side is.
    EXPECT_EQ(B::PasRelief(1600, 1200), 4);
    EXPECT_EQ(B::PasRelief(399, 5000), 1);
    EXPECT_EQ(B::PasRelief(400, 400), 2);
}

TEST_F(Bevel, ACircleAloneTakesItsFlagFromItsSenseAndARingsHoleIsNested) {
    Preparer(Cercle(50, 40, 30, true));
    // Two entries for one figure: figures are numbered from 1 and entry 0 is not theirs.
    ASSERT_EQ(B::SensFigures.size(), 2u);
    EXPECT_EQ(B::SensFigures[1], 0) << "clockwise";
    Preparer(Cercle(50, 40, 30, false));
    EXPECT_EQ(B::SensFigures[1], 1) << "counter-clockwise";

    qb::GdipPath anneau = Cercle(50, 40, 30, true);
    // With false the second circle stays a figure of its own instead of being joined to the first
    // by a line.
    anneau.AddPath(Cercle(50, 40, 15, true), false);
    Preparer(std::move(anneau));
    ASSERT_EQ(B::SensFigures.size(), 3u);
    EXPECT_EQ(B::SensFigures[1], 0);
    EXPECT_EQ(B::SensFigures[2], 1) << "the hole: nesting 1, same turn";

    qb::GdipPath deux = Cercle(20, 40, 10, true);
    deux.AddPath(Cercle(70, 40, 10, true), false);
    Preparer(std::move(deux));
    EXPECT_EQ(B::SensFigures[1], B::SensFigures[2]) << "side by side: neither is nested";
}

TEST_F(Bevel, TheCleaningSnapsClosingPointsAndCollapsesNearRepeats) {
    qb::GdipPath ouvert;
    // The fourth point lies 0.05 away from the first in x and y, and the cleaning must put it
    // exactly on it.
    ouvert.AddLines({{10, 10}, {40, 10}, {40, 40}, {10.05, 10.05}});
    ouvert.CloseFigure();
    ouvert.AddRectangle(QRectF(60, 10, 20, 20)); // the outline's last point stays where it is
    B::DefinirContour(std::move(ouvert));
    B::SimplifierContour();
    EXPECT_EQ(Point(3), QPointF(10, 10));

    struct Cas {
        double ecart;
        int32_t points;
    } const cas[] = {{0.005, 4}, {0.02, 5}};
    for (const Cas& c : cas) {
        qb::GdipPath p;
        // Five points with the second close to the first. At 0.005 it is merged and four remain;
        // at 0.02 it is kept. DernierPoint is the index of the last point, hence the + 1 in the
        // check.
        p.AddLines({{10, 10}, {10 + c.ecart, 10 + (c.ecart < 0.01 ? c.ecart : 0)}, {40, 10}, {40, 40}, {10, 40}});
        p.CloseFigure();
        B::DefinirContour(std::move(p));
        B::SimplifierContour();
        EXPECT_EQ(B::DernierPoint + 1, c.points) << c.ecart;
    }
}

TEST_F(Bevel, ARectanglesFlagDependsOnWhereItLies) {
    // Its first probes stand across the diagonal; the second test runs from
    // its fourth point towards (0, 0).
    Preparer(Rectangle(QRectF(10, 10, 40, 30)));
    // The second rectangle is the same one, drawn the same way and moved 70 to the left, yet its
    // flag differs. The flag is therefore not a plain sense of rotation.
    const int32_t pres = B::SensFigures[1];
    Preparer(Rectangle(QRectF(-60, 10, 40, 30)));
    EXPECT_NE(B::SensFigures[1], pres);
}

TEST_F(Bevel, RenderingChangesOnlyTheBandAndTwiceGivesTheSamePixels) {
    Preparer(Cercle(50, 40, 30, true));
    const int32_t etats = D::DernierEtatImage;
    B::AppliquerBevel();
    const QImage une = D::curImage.copy();
    EXPECT_EQ(D::DernierEtatImage, etats + 1) << "one picture undo state";
    EXPECT_EQ(une.pixel(50, 40), D::curImageRoot.pixel(50, 40)) << "deeper than the band";
    EXPECT_EQ(une.pixel(5, 5), D::curImageRoot.pixel(5, 5)) << "outside the outline";
    // The circle's top is at y = 10, so this pixel is 2 deep in a band of 6, while the centre is
    // 30 deep.
    EXPECT_NE(une.pixel(50, 12), D::curImageRoot.pixel(50, 12)) << "in the band";
    // Row 14 crosses the circle from about x = 35 to 65 and lies outside it elsewhere, so bevelled
    // and untouched pixels are both covered.
    for (int x = 0; x < 100; ++x) EXPECT_EQ(qAlpha(une.pixel(x, 14)), 255) << "alpha never changes";
    // The second run starts again from the untouched picture; starting from the first result would
    // add the effect twice.
    B::AppliquerBevel();
    EXPECT_EQ(D::curImage, une);

    D::TailleBevel = 1;
    B::AppliquerBevel();
    EXPECT_EQ(D::curImage, D::curImageRoot) << "size 1 draws no relief";
}

TEST_F(Bevel, TheWidestKindTriplesTheBandAndLeavesTheLightMapEmpty) {
    Preparer(Rectangle(QRectF(10, 10, 80, 60)));
    D::StyleBevel = 8;
    B::AppliquerBevel();
    // x = 26 is 16 inside the left edge at 10, beyond the set size of 6 but within 3 × 6 = 18; x =
    // 29 is past that.
    EXPECT_NE(Alpha(B::CarteRelief, 10 + 16, 40), 0) << "depth 16 of a band of 18";
    EXPECT_EQ(Alpha(B::CarteRelief, 10 + 19, 40), 0);
    EXPECT_TRUE(std::all_of(B::CarteLumiere.begin(), B::CarteLumiere.end(), [](uint8_t o) { return o == 0; }));
}

TEST_F(Bevel, ACircleIsOneSegmentLitFromAboveAtAngle0) {
    Preparer(Cercle(50, 40, 30, true));
    D::StyleBevel = 0;
    D::AngleBevel = 0;
    B::AppliquerBevel();
    // DernierSegment is an index, so 0 means one segment and -1 none.
    ASSERT_EQ(B::DernierSegment, 0);
    EXPECT_EQ(B::SegmentsBevel.FigureEntiere[0], 1);
    EXPECT_GE(Niveau(B::CarteLumiere, 50, 12), 250) << "top";
    EXPECT_LE(Niveau(B::CarteLumiere, 50, 68), 5) << "bottom";
}

TEST_F(Bevel, WithoutAnOutlineOfFourPointsTheRenderingSaysSoAndChangesNothing) {
    int panneau = 0;
    main_window::Services().SelectPane = [&](int32_t n) { panneau = n; };
    const int32_t etats = D::DernierEtatImage;
    B::AppliquerBevel();
    // The first call had no outline at all; this one has too few points. Each brings its own
    // message.
    qb::GdipPath triangle;
    triangle.AddPolygon({{10, 10}, {40, 10}, {20, 30}});
    Preparer(std::move(triangle));
    ASSERT_LE(B::DernierPoint, 3);
    B::AppliquerBevel();
    ASSERT_EQ(script_.asked().size(), 2u);
    EXPECT_EQ(script_.asked()[0].text, mod_Caption::GetCaption60(9));
    EXPECT_EQ(panneau, 2);
    EXPECT_EQ(B::DernierSegment, -1) << "the segment routines never ran";
    EXPECT_EQ(D::DernierEtatImage, etats);
    EXPECT_EQ(D::curImage, D::curImageRoot);
}

TEST_F(Bevel, TheReliefStepsEveryFourthWidthOnAPictureOf1200Pixels) {
    QProgressBar barre;
    main_window::Services().BarreProgression = [&] { return &barre; };
    // The cleaning and the orientation are skipped, as the relief is drawn here from the stored
    // path alone.
    B::DefinirContour(Rectangle(QRectF(0, 0, 1200, 1300)));
    D::StyleBevel = 0;
    D::TailleBevel = 10;
    // The smaller side 1200 gives a step of 4, so the widths go 9, 5, 1. The maximum 10 / 4 + 1 =
    // 3 is the number of those widths, and the bar ends full.
    B::TracerRelief(1200, 1300);
    EXPECT_EQ(barre.maximum(), 10 / 4 + 1);
    EXPECT_EQ(barre.value(), 3) << "widths 9, 5 and 1";
}

} // namespace
