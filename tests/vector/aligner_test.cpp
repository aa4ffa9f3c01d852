// Alignment and distribution of the selection on a one-page document: sizes,
// places, the frames recomputed, the redraw and the undo snapshot of one Apply.
#include "path_fixture.h"

#include "canvas/input/object_frames.h"
#include "platform/gdip_region.h"
#include "vector/mod_Aligner.h"
#include "vector/state_shapes.h"

#include <QRectF>

namespace {

namespace D = mod_Declaration;
using path_fixture::Polyligne;

// Each test places rectangles, sets the options in the shared D variables and runs one Apply, then
// reads the result back from the objects' paths. The options are not arguments of the Apply, so a
// test that needs a mode has to write it before the call.
class AlignerTest : public PathFixture {
protected:
    // The D variables outlive a test, so each option used here goes back to a neutral value: a
    // page of 1000 x 1000 at the origin, no distribution, no alignment, no size option. A test
    // then sets only what it is about.
    void SetUp() override {
        PathFixture::SetUp();
        // The hook counts the call and still runs the real recomputation. With the count alone the
        // frames would stay stale, and a step that reads them would work from old positions.
        main_window::Services().ReCalculAllCadres = [this] {
            ++recalculs;
            object_frames::ReCalculAllCadres();
        };
        D::ModeOutil = 0;
        D::OptionsTransformation = {true, true};
        D::PageGauche = D::PageHaut = 0;
        D::PageLargeur = D::PageHauteur = 1000;
        D::ModeRepartition = 0;
        D::TypeAlignementH = D::TypeAlignementV = 0;
        D::LargeursEgales = D::HauteursEgales = D::HauteurEgaleLargeur = vb::False;
        D::ConserverProportionsAlignement = vb::False;
        D::Espacement = 20;
        D::RepartitionAvecBordures = vb::False;
        D::PremierPassage = vb::False;
    }

    // A selected closed rectangle with its frame measured.
    static int Rect(float x, float y, float w, float h) {
        // Five points make the four sides, the last one repeating the first. The index returned is
        // the place in D::Objets, which the tests use as the object's number.
        const int i = Poser(Polyligne({{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}, {x, y}}), true);
        O(i).Selectionne = vb::True;
        // The stored frame has to be measured here, since the alignment reads frames and not paths
        // when it works out sizes and edges.
        object_frames::ReCalculCadres(int16_t(i));
        return i;
    }
    // Measures the path itself, so an expectation sees where the shape really went, even if the
    // stored frame says otherwise.
    static QRectF Contour(int i) { return qb::GdipRegion(*O(i).Chemin).GetBounds(); }
    static QRectF Cadre(int i) { return QRectF(O(i).Gauche, O(i).Haut, O(i).Largeur, O(i).Hauteur); }
    // Both passes run only when PremierPassage is set, and an Apply leaves it cleared. It is
    // therefore raised again before each call.
    void Appliquer() {
        D::PremierPassage = vb::True;
        mod_Aligner::AppliquerAlignement();
    }

    int recalculs = 0;
};

void ExpectRect(const QRectF& r, double x, double y, double w, double h, double tol, const std::string& quoi) {
    EXPECT_NEAR(r.x(), x, tol) << quoi;
    EXPECT_NEAR(r.y(), y, tol) << quoi;
    EXPECT_NEAR(r.width(), w, tol) << quoi;
    EXPECT_NEAR(r.height(), h, tol) << quoi;
}

TEST_F(AlignerTest, HorizontalDistributionFillsThePageWidthInOneSnapshot) {
    // The widths sum to 400. Without borders there are two gaps, so F = 1000 - 2 x 20 = 960 and
    // the factor is 960 / 400 = 2.4. The starts follow as 0, then 240 + 20 = 260, then 260 + 480 +
    // 20 = 760, and the last object ends at 1000. With borders there are four gaps: F = 920, the
    // factor is 2.3 and the last object ends at 980.
    struct Cas {
        const char* nom;
        bool bordures;
        float espacement;
        bool deuxPasses;
        std::array<double, 3> debuts, largeurs;
    } cas[] = {
        // F = 960: every width times 2.4; the first pass scales about the old
        // centres from the old starts, the second puts the objects in place.
        {"no borders", false, 20, true, {0, 260, 760}, {240, 480, 240}},
        {"first pass alone", false, 20, false, {-70, -20, 270}, {240, 480, 240}},
        // F = 920, spacing before, between and after.
        {"borders", true, 20, true, {20, 270, 750}, {230, 460, 230}},
        // F = 1020: neighbours overlap by 10.
        {"negative spacing", false, -10, true, {0, 245, 745}, {255, 510, 255}},
    };
    for (const Cas& c : cas) {
        // Slot 0 stays, so the rectangles placed next are again objects 1, 2 and 3.
        D::Objets.resize(1);
        Rect(0, 100, 100, 50);
        Rect(300, 200, 200, 50);
        Rect(600, 300, 100, 50);
        D::ModeRepartition = 1;
        D::RepartitionAvecBordures = vb::ToBool16(c.bordures);
        D::Espacement = c.espacement;
        const int32_t etats = D::DernierEtat;
        // Set by hand instead of through Appliquer, so that one case can stop after a single pass.
        // That case's starts fit the old widths laid out at 0, 120 and 340 and then widened about
        // their centres: the second object gives 120 + 100 - 240 = -20.
        D::PremierPassage = vb::ToBool16(c.deuxPasses);
        mod_Aligner::AppliquerAlignement();
        for (int i = 1; i <= 3; ++i)
            ExpectRect(Contour(i), c.debuts[size_t(i - 1)], 100.0 * i, c.largeurs[size_t(i - 1)], 50, 0.01,
                       std::string(c.nom) + " object " + std::to_string(i));
        // Two passes still make one undo step; a snapshot for each pass would leave the
        // half-placed state in the history.
        EXPECT_EQ(D::DernierEtat, etats + 1) << c.nom;
        EXPECT_FALSE(D::PremierPassage) << c.nom;
    }
}

// A spacing that does not fit the page gives way to the even share of the
// page length, along both axes.
TEST_F(AlignerTest, ASpacingThatDoesNotFitUsesTheEvenShare) {
    for (int mode : {1, 2}) {
        D::Objets.resize(1);
        Rect(100, 100, 100, 100);
        Rect(500, 500, 100, 100);
        // Both modes start from the same diagonal pair of squares, so one set of numbers serves
        // the horizontal and the vertical run.
        D::ModeRepartition = mode;
        D::Espacement = 1000; // one gap: the share is 1000 \ 1 - 1
        Appliquer();
        const QRectF a = Contour(1), b = Contour(2);
        // The gap runs from the end of the first object to the start of the second. With 999 of
        // the 1000 units taken by it, one unit is left for two objects of 100, so each shrinks to
        // about half a unit.
        const double ecart = mode == 1 ? b.x() - a.x() - a.width() : b.y() - a.y() - a.height();
        EXPECT_NEAR(ecart, 999, 1) << mode;
    }
}

// The heights 100, 200 and 100 repeat the widths of the horizontal test, so the factor is again
// 2.4. The x positions and the widths of 50 must not change.
TEST_F(AlignerTest, VerticalDistributionMirrorsTheHorizontalOne) {
    Rect(100, 0, 50, 100);
    Rect(200, 300, 50, 200);
    Rect(300, 600, 50, 100);
    D::ModeRepartition = 2;
    Appliquer();
    const double debuts[] = {0, 260, 760}, hauteurs[] = {240, 480, 240};
    for (int i = 1; i <= 3; ++i)
        ExpectRect(Contour(i), 100.0 * i, debuts[i - 1], 50, hauteurs[i - 1], 0.01, std::to_string(i));
}

// One object one unit wide with no borders has no gap: the spacing is 0 and
// the object fills the page.
TEST_F(AlignerTest, ASingleThinObjectWithoutGapsFillsThePage) {
    // The factor is 1000 / 1, so an error of 0.0005 in the source width already shows as 0.5 in
    // the result; hence the wider tolerance below.
    Rect(300, 100, 1, 50);
    D::ModeRepartition = 1;
    Appliquer();
    ExpectRect(Contour(1), 0, 100, 1000, 50, 0.5, "stretched");
}

TEST_F(AlignerTest, SizeOptionsScaleAboutTheFrameCentre) {
    // The second rectangle only feeds the average; the first is the one checked. For equal widths
    // the mean is (50 + 150) / 2 = 100, a factor of 2 about the centre (25, 10), which gives -25,
    // -10, 100 x 40. The square takes the longer side: 30 x 60 becomes 60 x 60 and moves left by
    // 15.
    struct Cas {
        const char* nom;
        bool largeurs, hauteurs, carre, proportions;
        QRectF avant, autre, apres;
    } cas[] = {
        // Average width 100.
        {"equal widths, proportions", true, false, false, true, {0, 0, 50, 20}, {500, 0, 150, 60},
         {-25, -10, 100, 40}},
        {"equal heights, proportions", false, true, false, true, {0, 0, 50, 20}, {500, 0, 150, 60},
         {-25, -10, 100, 40}},
        {"height = width, wide", false, false, true, false, {0, 0, 100, 50}, {500, 0, 10, 10}, {0, -25, 100, 100}},
        {"height = width, tall", false, false, true, false, {0, 0, 30, 60}, {500, 0, 10, 10}, {-15, 0, 60, 60}},
        // The square step reads the frame from before the equal widths: 80 x 100.
        {"equal widths and height = width", true, false, true, false, {0, 0, 100, 50}, {500, 0, 60, 50},
         {10, -25, 80, 100}},
    };
    for (const Cas& c : cas) {
        D::Objets.resize(1);
        const QRectF& a = c.avant;
        Rect(float(a.x()), float(a.y()), float(a.width()), float(a.height()));
        Rect(float(c.autre.x()), float(c.autre.y()), float(c.autre.width()), float(c.autre.height()));
        // All four options are written in each round, because a value left from the case before
        // would add a second scaling.
        D::LargeursEgales = vb::ToBool16(c.largeurs);
        D::HauteursEgales = vb::ToBool16(c.hauteurs);
        D::HauteurEgaleLargeur = vb::ToBool16(c.carre);
        D::ConserverProportionsAlignement = vb::ToBool16(c.proportions);
        Appliquer();
        ExpectRect(Contour(1), c.apres.x(), c.apres.y(), c.apres.width(), c.apres.height(), 0.01, c.nom);
    }
}

// Alignment reads the frames from before the scaling: left alignment of a
// scaled object is off by half the change, centre alignment is exact.
TEST_F(AlignerTest, AlignmentReadsTheFramesFromBeforeTheScaling) {
    for (int type : {1, 2}) {
        D::Objets.resize(1);
        Rect(200, 0, 50, 20);
        Rect(100, 100, 150, 60);
        D::LargeursEgales = D::ConserverProportionsAlignement = vb::True;
        // For type 1 the object first moves from 200 to 100 as if still 50 wide, then grows to 100
        // about its centre 125 and so starts at 75. For type 2 the centre is 175 before and after,
        // and the start is 125.
        D::TypeAlignementH = type;
        Appliquer();
        // U runs from 100 to 250; object 1 becomes 100 wide.
        EXPECT_NEAR(Contour(1).x(), type == 1 ? 100 + (50 - 100) / 2.0 : 175 - 50, 0.01) << type;
    }
}

TEST_F(AlignerTest, AnObjectAlignedAloneLandsOnTheNearestWholePixels) {
    Rect(10.5f, 11.5f, 30, 30); // halves to even: 10 and 12
    // The only object is its own union, and the union is held in whole units. Aligning to its left
    // and top edges therefore moves the object by -0.5 and +0.5.
    D::TypeAlignementH = D::TypeAlignementV = 1;
    Appliquer();
    EXPECT_NEAR(Contour(1).x(), 10, 0.01);
    EXPECT_NEAR(Contour(1).y(), 12, 0.01);
}

TEST_F(AlignerTest, RightAndBottomAlignmentLeaveLockedObjectsOut) {
    Rect(0, 0, 100, 50);
    Rect(200, 300, 50, 100);
    // This rectangle is selected like the others. If it counted, the right and bottom edges would
    // be 900 instead of 250 and 400, and the first object would land at 800, 850 instead of 150,
    // 350.
    const int verrouille = Rect(800, 800, 100, 100);
    O(verrouille).Verrouille = vb::True;
    D::TypeAlignementH = D::TypeAlignementV = 3;
    Appliquer();
    ExpectRect(Contour(1), 150, 350, 100, 50, 0.01, "first");
    ExpectRect(Contour(2), 200, 300, 50, 100, 0.01, "second");
    ExpectRect(Contour(verrouille), 800, 800, 100, 100, 0.01, "locked");
}

TEST_F(AlignerTest, WhatAnApplyThatMovesNothingStillDoes) {
    // The last two columns are the frame recomputations and the undo steps expected of one Apply.
    // Without a current object it does neither. With one, it recomputes and takes its snapshot
    // even if nothing moves, and a distribution recomputes twice but still makes one step.
    struct Cas {
        const char* nom;
        bool courant, verrouilles;
        int alignement, mode;
        int recalculs, etats;
    } cas[] = {
        {"no current object", false, false, 1, 0, 0, 0},
        {"no current object, distribution", false, false, 1, 1, 0, 0},
        {"both types none", true, false, 0, 0, 1, 1},
        {"all locked", true, true, 3, 0, 1, 1},
        {"all locked, distribution", true, true, 3, 2, 2, 1},
    };
    for (const Cas& c : cas) {
        D::Objets.resize(1);
        Rect(0, 0, 100, 50);
        Rect(300, 200, 50, 100);
        for (int i : {1, 2}) O(i).Verrouille = vb::ToBool16(c.verrouilles);
        // Cleared after the rectangles are placed; the other cases count on placing them to leave
        // a current object behind.
        if (!c.courant) D::ObjetCourant = 0;
        D::TypeAlignementH = D::TypeAlignementV = c.alignement;
        D::ModeRepartition = c.mode;
        recalculs = 0;
        const int32_t etats = D::DernierEtat;
        Appliquer();
        ExpectRect(Contour(1), 0, 0, 100, 50, 0.01, c.nom);
        ExpectRect(Contour(2), 300, 200, 50, 100, 0.01, c.nom);
        EXPECT_EQ(recalculs, c.recalculs) << c.nom;
        EXPECT_EQ(D::DernierEtat - etats, c.etats) << c.nom;
    }
}

TEST_F(AlignerTest, TheMeasureRoundsHalvesToEvenAndCountsThinSidesAsOne) {
    Rect(0.5f, 2.5f, 10, 0.25f);
    Rect(20, 10, 5, 5);
    // The unselected rectangle must stay out of the count, the union and the sums. The measure
    // also has to work with no current object, which the next line clears.
    O(2).Selectionne = vb::False;
    D::ObjetCourant = 0;
    const mod_Aligner::MesureSelection m = mod_Aligner::MesurerSelection(2);
    EXPECT_EQ(m.Nombre, 1);
    EXPECT_EQ(m.Union, QRect(0, 2, 10, 2)); // 0.5 -> 0, 2.5 -> 2, 10.5 -> 10, 3.5 -> 4
    // The side of 0.25 enters the mean as 1, the same value that puts the bottom of the union at
    // 2.5 + 1 = 3.5 before rounding.
    EXPECT_FLOAT_EQ(m.HauteurMoyenne, 1);
    EXPECT_FLOAT_EQ(m.SommeLargeurs, 10);
}

} // namespace
