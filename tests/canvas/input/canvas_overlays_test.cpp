// The rubber band, the canvas's children and the repaint of each mode.
#include "canvas/input/canvas_overlays.h"
#include "canvas/state_canvas.h"
#include "core/state_resources.h"
#include "document/tool_modes.h"

#include <gtest/gtest.h>

#include <cmath>

namespace D = mod_Declaration;
using namespace tool_modes;
using canvas_overlays::Repeinte;

namespace {

TEST(CanvasOverlaysTest, TheRubberBandFollowsThePointersQuadrant) {
    using canvas_overlays::RectangleElastique;
    // The first point is the start of the drag and the second the pointer. The result has positive
    // sizes whichever way the pointer went: for (150, 60) the top is 60 and the height 100 - 60 =
    // 40.
    EXPECT_EQ(RectangleElastique(100, 100, 150, 130), QRectF(100, 100, 50, 30));
    EXPECT_EQ(RectangleElastique(100, 100, 150, 60), QRectF(100, 60, 50, 40));
    EXPECT_EQ(RectangleElastique(100, 100, 40, 130), QRectF(40, 100, 60, 30));
    EXPECT_EQ(RectangleElastique(100, 100, 40, 60), QRectF(40, 60, 60, 40));
    // On the start's row or column the band keeps its place.
    EXPECT_FALSE(RectangleElastique(100, 100, 150, 100));
    // An empty result tells the caller to leave the band as it is, which differs from a rectangle
    // of zero size.
    EXPECT_FALSE(RectangleElastique(100, 100, 100, 30));
    EXPECT_FALSE(RectangleElastique(100, 100, 100, 100));
}

TEST(CanvasOverlaysTest, TheCanvasChildrenKeepTheirPlaces) {
    const auto d = canvas_overlays::Disposer(QSize(800, 600), QSize(200, 40));
    EXPECT_EQ(d.ProgressBar, QRect(0, 586, 800, 14)) << "a 14-pixel strip along the bottom";
    EXPECT_EQ(d.picPreview, QRect(30, 30, 250, 250));
    // Centred on the canvas from the second size: (800 - 200) / 2 = 300 and (600 - 40) / 2 = 280.
    EXPECT_EQ(d.picWait, QPoint(300, 280));
    // Runs from 100 pixels below the top to the bottom edge: 600 - 100 = 500 high.
    EXPECT_EQ(d.lblFin, QRect(0, 100, 800, 500));
    EXPECT_EQ(d.BoutonsFermer, QPoint(10, 10));
}

TEST(CanvasOverlaysTest, EachModeRepaintsItsOwnView) {
    struct Cas {
        int32_t mode, sousMode;
        Repeinte attendu;
    };
    // The sub-mode counts in the picture mode alone: the text tool with a leftover RetoucheMotif
    // still repaints everything. Within the picture mode, some sub-modes expect Rien, so no
    // repaint is chosen for them.
    const Cas cas[] = {
        {OutilSelection, 0, Repeinte::Tout},         {OutilTexte, RetoucheMotif, Repeinte::Tout},
        {OutilRetouche, RetoucheMotif, Repeinte::Image}, {OutilRetouche, RetoucheBiseau, Repeinte::Image},
        {OutilRetouche, RetouchePinceauSimple, Repeinte::Image},
        {OutilRetouche, RetoucheSeamCarving, Repeinte::Image},
        {OutilRetouche, RetoucheDetourage, Repeinte::ApercuImage},
        {OutilRetouche, RetouchePinceau, Repeinte::VueRetouche},
        {OutilRetouche, RetoucheFiltre, Repeinte::VueRetouche},
        {OutilRetouche, RetoucheFusion, Repeinte::VueRetouche},
        {OutilRetouche, RetoucheSelection, Repeinte::Rien},  {OutilRetouche, RetoucheEffet3D, Repeinte::Rien},
        {OutilRetouche, RetoucheMasque, Repeinte::Rien},     {OutilRetouche, RetoucheMasqueFusion, Repeinte::Rien},
    };
    for (const Cas& c : cas) {
        D::ModeOutil = c.mode;
        D::SousModeOutil = c.sousMode;
        EXPECT_EQ(canvas_overlays::ChoisirRepeinte(), c.attendu) << c.mode << "/" << c.sousMode;
    }
    D::ModeOutil = D::SousModeOutil = 0;
}

} // namespace

namespace {

// Saves the zoom and offsets when it is declared and restores them when the test ends, also when
// an ASSERT returns early. It must be declared before the test changes the view.
struct VueSauvee {
    float zoom = D::Zoom, x = D::DecalageX, y = D::DecalageY;
    ~VueSauvee() {
        D::Zoom = zoom;
        D::DecalageX = x;
        D::DecalageY = y;
    }
};

TEST(ShapeOverlaysTest, TheDragRectangleIsInDocumentUnitsAndNoneWhenLevel) {
    VueSauvee vue;
    D::Zoom = 2;
    D::DecalageX = 100;
    D::DecalageY = 50;
    using canvas_overlays::RectangleGlisseDocument;
    // Each coordinate becomes (pixel - offset) / zoom: (300 - 100) / 2 = 100 and (250 - 50) / 2 =
    // 100. The drag runs backwards here, and the rectangle still starts at its top left corner.
    EXPECT_EQ(RectangleGlisseDocument(300, 250, 100, 50), QRectF(0, 0, 100, 100));
    EXPECT_EQ(RectangleGlisseDocument(100, 50, 500, 250), QRectF(0, 0, 200, 100));
    // A drag with no height or no width gives no rectangle at all, not a flat one.
    EXPECT_FALSE(RectangleGlisseDocument(100, 50, 500, 50));
    EXPECT_FALSE(RectangleGlisseDocument(100, 50, 100, 250));
}

TEST(ShapeOverlaysTest, TheLibraryShapeTurnsByQuadrantAndDominantDirection) {
    using canvas_overlays::AngleFormeOutil;
    struct Cas {
        float x, y;
        bool majuscule;
        double angle;
    };
    // From (100, 100).
    const Cas cas[] = {
        {110, 130, false, M_PI / 2},  {130, 110, false, 0},           {110, 70, false, -M_PI / 2},
        {130, 90, false, 0},          {90, 130, false, M_PI / 2},     {70, 110, false, M_PI},
        {90, 70, false, -M_PI / 2},   {70, 90, false, M_PI},          {110, 130, true, M_PI / 4},
        {130, 90, true, -M_PI / 4},   {70, 110, true, 3 * M_PI / 4},  {90, 70, true, -3 * M_PI / 4},
        {100, 130, false, 0},         {130, 100, true, 0},
    };
    // Without Shift the larger movement picks a quarter turn: (110, 130) goes 10 right and 30
    // down, so π/2. With Shift the quadrant alone picks its diagonal: (130, 90) gives -π/4. A
    // pointer on the start's row or column is in no quadrant and gives 0.
    for (const Cas& c : cas)
        EXPECT_DOUBLE_EQ(AngleFormeOutil(100, 100, c.x, c.y, c.majuscule, true, false), c.angle) << c.x << "," << c.y;
    EXPECT_EQ(AngleFormeOutil(100, 100, 110, 130, false, true, true), 0) << "a fixed shape never turns";
    EXPECT_EQ(AngleFormeOutil(100, 100, 110, 130, true, false, false), 0) << "nor one that does not follow the drag";
}

TEST(ShapeOverlaysTest, TheLibraryShapeFillsTheDragRectangleAndALineIsStretchedByItsBox) {
    QPainterPath triangle;
    triangle.moveTo(0, 10);
    triangle.lineTo(5, 0);
    triangle.lineTo(10, 10);
    triangle.closeSubpath();
    const QRectF cible(20, 30, 80, 40);
    // The shape is turned first and its turned box is then fitted to the target, so the bounds
    // checked below match the target exactly despite the rotation.
    const auto placee = canvas_overlays::FormeOutilPlacee(triangle, QSizeF(10, 10), M_PI / 2, cible);
    ASSERT_TRUE(placee);
    const QRectF b = placee->boundingRect();
    EXPECT_NEAR(b.left(), 20, 1e-6);
    EXPECT_NEAR(b.top(), 30, 1e-6);
    EXPECT_NEAR(b.width(), 80, 1e-6);
    EXPECT_NEAR(b.height(), 40, 1e-6);
    // Turned a quarter turn, the apex now points sideways: at mid-height on an edge.
    EXPECT_TRUE(placee->contains(QPointF(22, 50)) || placee->contains(QPointF(98, 50)));
    // A line encloses nothing: the shape's box size stands in for its extent,
    // as the release will create it.
    QPainterPath ligne;
    ligne.moveTo(0, 5);
    ligne.lineTo(10, 5.5);
    // The scale comes from the given box: 80 / 10 = 8 across and 40 / 1 = 40 down. The far end
    // therefore lands at 20 + 10 * 8 = 100 and 30 + 0.5 * 40 = 50. Using the line's own height of
    // 0.5 would put it at 70.
    const auto etiree = canvas_overlays::FormeOutilPlacee(ligne, QSizeF(10, 1), 0, cible);
    ASSERT_TRUE(etiree);
    EXPECT_EQ(etiree->elementCount(), 2);
    EXPECT_NEAR(etiree->elementAt(0).x, 20, 1e-6);
    EXPECT_NEAR(etiree->elementAt(0).y, 30, 1e-6);
    EXPECT_NEAR(etiree->elementAt(1).x, 100, 1e-6);
    EXPECT_NEAR(etiree->elementAt(1).y, 50, 1e-6);
    EXPECT_FALSE(canvas_overlays::FormeOutilPlacee(ligne, QSizeF(), 0, cible)) << "no shape, no outline";
}

TEST(ShapeOverlaysTest, TheStarsOuterRadiusIsThePointersTravelAtAnyZoom) {
    VueSauvee vue;
    D::Zoom = 2;
    D::DecalageX = D::DecalageY = 0;
    // 30 pixels of travel straight down: radius 30 document units, 60 pixels on screen.
    const auto s = canvas_overlays::SommetsEtoile(100, 100, 100, 130, 5);
    // Five branches give ten vertices, outer and inner in turn.
    ASSERT_EQ(s.size(), 10u);
    // The start (100, 100) in document units at zoom 2. The position is divided by the zoom, but
    // the travel of 30 pixels is not.
    const QPointF c(50, 50);
    for (size_t i = 0; i < s.size(); ++i)
        EXPECT_NEAR(std::hypot(s[i].x() - c.x(), s[i].y() - c.y()), i % 2 == 0 ? 30.0 : 15.0, 1e-9) << i;
}

TEST(ShapeOverlaysTest, TheNibOrientationComparesDocumentUnits) {
    VueSauvee vue;
    // VueSauvee covers only the zoom and offsets, so these two are saved and restored by hand.
    const auto orientee = D::PlumeSuitTrait;
    const float dernier = D::DernierPointY;
    D::PlumeSuitTrait = vb::True;
    D::DernierPointY = 150;
    D::Zoom = 2;
    D::DecalageY = 100;
    // Canvas Y 300 is document Y 100: above the stroke's last point.
    EXPECT_EQ(canvas_overlays::SensPlume(300), 1);
    EXPECT_EQ(canvas_overlays::SensPlume(400), -1) << "document Y 150: level with it";
    D::PlumeSuitTrait = vb::False;
    // The same position gave -1 just before; with the option off, the direction stays 1 whatever
    // the pointer's height.
    EXPECT_EQ(canvas_overlays::SensPlume(400), 1);
    D::PlumeSuitTrait = orientee;
    D::DernierPointY = dernier;
    // At angle 0 the two ends share the point's x and lie half a unit to either side of it in y,
    // the first end having the larger y.
    const auto [e1, e2] = canvas_overlays::ExtremitesPlume(QPointF(10, 10), 0, 1);
    EXPECT_NEAR(e1.x(), 10, 1e-9);
    EXPECT_NEAR(e1.y(), 10.5, 1e-9);
    EXPECT_NEAR(e2.y(), 9.5, 1e-9);
}

} // namespace
