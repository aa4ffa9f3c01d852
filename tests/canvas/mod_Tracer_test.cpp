// Redraw-everything, its gates, the drag clip, the object pass and presentation.
#include "canvas_fixture.h"

#include "canvas/TransformationEcran.h"
#include "canvas/state_canvas.h"
#include "canvas/state_view.h"
#include "core/state_preferences.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "document/state_editing.h"
#include "document/state_transformation.h"

namespace D = mod_Declaration;

namespace {

std::vector<int32_t> Ordre(const std::vector<int16_t>& rangs) {
    D::Objets.assign(1, ObjetDessin{});
    for (int16_t rang : rangs) {
        ObjetDessin objet;
        objet.Rang = rang;
        D::Objets.push_back(objet);
    }
    return mod_Tracer::OrdreDessin();
}

} // namespace

TEST_F(CanvasTest, ObjectsAreDrawnByRankAndRankZeroNever) {
    struct Cas {
        std::vector<int16_t> rangs; // ranks of indices 1, 2, ...
        std::vector<int32_t> ordre; // indices in drawing order
    };
    const Cas cas[] = {
        {{3, 1, 2}, {2, 3, 1}},
        {{0, 1, 2}, {2, 3}},       // rank 0: never drawn
        {{1, 3, 9}, {1, 2}},       // rank above the count: left out
        {{2, 2, 1}, {3, 1, 2}},    // doubled rank: both drawn, by index
        {{4, 1, 3, 0}, {2, 3, 1}}, // missing rank 2: the others keep their order
    };
    for (const Cas& c : cas) EXPECT_EQ(Ordre(c.rangs), c.ordre);
}

TEST_F(CanvasTest, PassPaintsLaterRanksOverEarlierOnes) {
    // Two overlapping squares: index 1 is on top (rank 2), index 2 below.
    ObjetDessin& haut = Place(1, Rectangle(QRectF(10, 10, 60, 60), 2));
    haut.Brosse = std::make_shared<QBrush>(QColor(255, 0, 0));
    ObjetDessin& bas = Place(2, Rectangle(QRectF(40, 40, 60, 60), 1));
    bas.Brosse = std::make_shared<QBrush>(QColor(0, 0, 255));
    mod_Tracer::Redessiner(false);
    EXPECT_EQ(QColor(Pixel(50, 50)), QColor(255, 0, 0));
    EXPECT_EQ(QColor(Pixel(90, 90)), QColor(0, 0, 255));
    D::Objets[1].Visible = vb::False;
    mod_Tracer::Redessiner(false);
    EXPECT_EQ(QColor(Pixel(50, 50)), QColor(0, 0, 255));
    EXPECT_EQ(QColor(Pixel(20, 20)), QColor(Qt::white));
}

TEST_F(CanvasTest, BorderDashStylesFollowTheStyleNumber) {
    struct Cas {
        int32_t style;
        QList<qreal> motif; // empty: solid
    };
    const Cas cas[] = {{0, {}}, {1, {3, 1}}, {2, {1, 1}}, {3, {3, 1, 1, 1}}, {4, {3, 1, 1, 1, 1, 1}}, {5, {}}};
    for (const Cas& c : cas) {
        QPen stylo(Qt::black, 2);
        AppliquerStyleTrait(stylo, c.style);
        if (c.motif.isEmpty()) {
            EXPECT_EQ(stylo.style(), Qt::SolidLine) << c.style;
        } else {
            EXPECT_EQ(stylo.style(), Qt::CustomDashLine) << c.style;
            EXPECT_EQ(stylo.dashPattern(), c.motif) << c.style;
        }
    }
}

TEST_F(CanvasTest, GatedRequestsAreDroppedAndLeaveTheBufferAlone) {
    Place(1, Rectangle(QRectF(10, 10, 50, 50), 1)).Brosse = std::make_shared<QBrush>(Qt::red);
    D::GraphicsCanvas.Clear(Qt::green);
    D::ActionEnCours = true;
    D::DeplacementRepereV = vb::True; // a guide is dragged from the ruler
    mod_Tracer::Redessiner(false);
    EXPECT_EQ(QColor(Pixel(20, 20)), QColor(Qt::green));
    EXPECT_TRUE(D::ActionEnCours);

    D::DeplacementRepereV = vb::False;
    D::IgnorerRedessin = vb::True; // the saving indicator froze the canvas
    mod_Tracer::Redessiner(false);
    EXPECT_EQ(QColor(Pixel(20, 20)), QColor(Qt::green));
    EXPECT_FALSE(vb::IsTrue(D::IgnorerRedessin));
    mod_Tracer::Redessiner(false);
    EXPECT_EQ(QColor(Pixel(20, 20)), QColor(Qt::red));
    EXPECT_FALSE(D::ActionEnCours);
}

TEST_F(CanvasTest, CaptureKeepsTheViewWithoutTheCurrentObjectAndDoesNotPresent) {
    Place(1, Rectangle(QRectF(10, 10, 50, 50), 1)).Brosse = std::make_shared<QBrush>(Qt::red);
    D::ObjetCourant = 1;
    mod_Tracer::Redessiner(false);
    const QImage presentee = mod_Tracer::ImagePresentee();
    ASSERT_FALSE(presentee.isNull());
    EXPECT_EQ(QColor(presentee.pixel(20, 20)), QColor(Qt::red));

    D::Objets[1].Brosse = std::make_shared<QBrush>(Qt::blue);
    mod_Tracer::Redessiner(true); // mode 0: the quick redraws draw the current object themselves
    ASSERT_EQ(D::VueEnCache.size(), QSize(200, 150));
    EXPECT_EQ(QColor(D::VueEnCache.pixel(20, 20)), QColor(Qt::white));
    EXPECT_EQ(QColor(mod_Tracer::ImagePresentee().pixel(20, 20)), QColor(Qt::red));
    EXPECT_TRUE(D::mImagePartielle.isNull());

    D::ModeOutil = 8; // the vector-brush modes keep the current object in the capture
    mod_Tracer::Redessiner(true);
    EXPECT_EQ(QColor(D::VueEnCache.pixel(20, 20)), QColor(Qt::blue));
}

TEST_F(CanvasTest, DragClipMarginGrowsWithTravelAndZoom) {
    D::Zoom = 2;
    D::DecalageX = 10;
    D::DecalageY = 20;
    D::ModeOutil = 0;
    D::SourisEnfoncee = vb::True;
    D::TraitCommence = vb::True;
    D::ObjetCourant = 1;
    Place(1, Rectangle(QRectF(10, 10, 20, 10), 1));
    D::SourisPixelX = 100;
    D::SourisPixelY = 100;

    D::SourisX = 100; // no travel: the object's box exactly
    D::SourisY = 100;
    mod_Tracer::DefinirZoneRedessin();
    ASSERT_TRUE(D::GraphicsCanvas.ClipPixels().has_value());
    EXPECT_EQ(D::GraphicsCanvas.ClipPixels()->boundingRect(), QRectF(30, 40, 40, 20));

    D::SourisX = 106; // 10 pixels of travel at zoom 2: 20 pixels each side
    D::SourisY = 108;
    mod_Tracer::DefinirZoneRedessin();
    EXPECT_EQ(D::GraphicsCanvas.ClipPixels()->boundingRect(), QRectF(10, 20, 80, 60));

    D::ReglesVisibles = vb::True; // the ruler strips stay drawable
    mod_Tracer::DefinirZoneRedessin();
    const QPainterPath& clip = *D::GraphicsCanvas.ClipPixels();
    EXPECT_TRUE(clip.contains(QPointF(199.5, 2)));
    EXPECT_TRUE(clip.contains(QPointF(2, 149.5)));
    EXPECT_FALSE(clip.contains(QPointF(150, 100)));
}

TEST_F(CanvasTest, DragClipOfASelectionLeavesLockedObjectsOut) {
    D::MultiSelection = vb::True;
    D::SourisEnfoncee = vb::True;
    Place(1, Rectangle(QRectF(10, 10, 20, 20), 1)).Selectionne = vb::True;
    ObjetDessin& verrouille = Place(2, Rectangle(QRectF(100, 100, 20, 20), 2));
    verrouille.Selectionne = vb::True;
    verrouille.Verrouille = vb::True;
    mod_Tracer::DefinirZoneRedessin();
    EXPECT_EQ(D::GraphicsCanvas.ClipPixels()->boundingRect(), QRectF(10, 10, 20, 20));
}

TEST_F(CanvasTest, ClipOfADragIsGoneAtTheNextRedrawAfterIt) {
    Place(1, Rectangle(QRectF(10, 10, 20, 20), 1));
    Place(2, Rectangle(QRectF(120, 80, 40, 40), 2)).Brosse = std::make_shared<QBrush>(Qt::red);
    D::ObjetCourant = 1;
    D::SourisEnfoncee = vb::True;
    D::TraitCommence = vb::True;
    mod_Tracer::Redessiner(false); // drag step: only around object 1
    EXPECT_NE(QColor(Pixel(140, 100)), QColor(Qt::red));

    D::SourisEnfoncee = vb::False; // mouse up: the whole canvas again
    mod_Tracer::Redessiner(false);
    EXPECT_TRUE(D::GraphicsCanvas.ClipInfini());
    EXPECT_EQ(QColor(Pixel(140, 100)), QColor(Qt::red));
}

TEST_F(CanvasTest, PresentationThroughAnIdentityProfileKeepsThePixels) {
    Place(1, Rectangle(QRectF(10, 10, 50, 50), 1)).Brosse = std::make_shared<QBrush>(QColor(200, 120, 30));
    D::TransformationAffichage = TransformationEcran::Creer({}, {});
    ASSERT_TRUE(D::TransformationAffichage);
    mod_Tracer::Redessiner(false);
    const QImage presentee = mod_Tracer::ImagePresentee();
    const QColor c(presentee.pixel(30, 30));
    EXPECT_NEAR(c.red(), 200, 1);
    EXPECT_NEAR(c.green(), 120, 1);
    EXPECT_NEAR(c.blue(), 30, 1);
    EXPECT_EQ(QColor(D::GraphicsCanvas.Tampon().pixel(30, 30)), QColor(200, 120, 30)); // buffer untouched

    D::DechargementEnCours = vb::True; // unloading: nothing more reaches the screen
    D::Objets[1].Brosse = std::make_shared<QBrush>(Qt::black);
    mod_Tracer::Redessiner(false);
    EXPECT_EQ(mod_Tracer::ImagePresentee().pixel(30, 30), presentee.pixel(30, 30));
}

TEST_F(CanvasTest, BackBufferFollowsTheDrawingBoxSize) {
    mod_Tracer::RedimensionnerCanvas(QSize(320, 90));
    mod_Tracer::Redessiner(false);
    EXPECT_EQ(D::GraphicsCanvas.Tampon().size(), QSize(320, 90));
    EXPECT_EQ(mod_Tracer::ImagePresentee().size(), QSize(320, 90));
}
