// Redraw-everything, its gates, the drag clip, the object pass and presentation.
#include "canvas_fixture.h"

#include "canvas/TransformationEcran.h"
#include "canvas/state_canvas.h"
#include "canvas/state_view.h"
#include "core/state_preferences.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "document/state_editing.h"
#include "document/state_retouche.h"
#include "document/state_transformation.h"
#include "document/tool_modes.h"

#include <QPainter>
#include <functional>
#include <memory>
#include <mutex>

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

// In the brush sub-mode of picture mode the brush kinds that paint over the
// captured view (2, whose opacity brush shows it through the pixels it makes
// transparent, and 9 to 11) keep it after the capture; the others let it go.
TEST_F(CanvasTest, TheBrushKindsThatPaintOverTheViewKeepItsCapture) {
    Place(1, Rectangle(QRectF(10, 10, 50, 50), 1)).Brosse = std::make_shared<QBrush>(Qt::red);
    D::ModeOutil = tool_modes::OutilRetouche;
    D::SousModeOutil = tool_modes::RetouchePinceau;
    const struct {
        int32_t genre;
        bool garde;
    } cas[] = {{0, false}, {1, false}, {2, true}, {5, false}, {8, false}, {9, true}, {10, true}, {11, true}};
    for (const auto& c : cas) {
        D::ModePinceau = c.genre;
        D::mImagePartielle = QImage();
        mod_Tracer::Redessiner(true);
        ASSERT_FALSE(D::VueEnCache.isNull()) << c.genre;
        EXPECT_EQ(!D::mImagePartielle.isNull(), c.garde) << c.genre;
        if (c.garde) {
            EXPECT_EQ(D::mImagePartielle, D::VueEnCache) << c.genre;
        }
    }
    D::ModePinceau = 0;
    D::SousModeOutil = 0;
    D::ModeOutil = 0;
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

// A resting canvas keeps the presented picture alone; the next use of the
// buffer takes its pixels back, under the painter's state as it was.
TEST_F(CanvasTest, ARestingCanvasTakesItsPixelsAndPainterStateBackAtTheNextUse) {
    Place(1, Rectangle(QRectF(10, 10, 50, 50), 1)).Brosse = std::make_shared<QBrush>(QColor(200, 120, 30));
    mod_Tracer::Redessiner(false);
    QPainter* p = D::GraphicsCanvas.Painter();
    p->setRenderHint(QPainter::SmoothPixmapTransform, false);
    p->setOpacity(0.5);
    D::GraphicsCanvas.SetClipRect(QRectF(0, 0, 150, 120), ModeClip::Remplacer);
    D::GraphicsCanvas.DefinirTransformation(QTransform::fromTranslate(3, 4));
    const QImage avant = D::GraphicsCanvas.Tampon().copy();

    ASSERT_TRUE(mod_Tracer::ReposerCanvas());
    EXPECT_TRUE(D::GraphicsCanvas.EnRepos());
    EXPECT_TRUE(D::GraphicsCanvas.EstPret());
    EXPECT_EQ(D::GraphicsCanvas.Taille(), avant.size());
    EXPECT_EQ(mod_Tracer::ImagePresentee(), avant);

    p = D::GraphicsCanvas.Painter();
    EXPECT_FALSE(D::GraphicsCanvas.EnRepos());
    EXPECT_EQ(D::GraphicsCanvas.Tampon(), avant);
    EXPECT_FALSE(p->testRenderHint(QPainter::SmoothPixmapTransform));
    EXPECT_TRUE(p->testRenderHint(QPainter::Antialiasing));
    EXPECT_EQ(p->opacity(), 0.5);
    EXPECT_TRUE(p->hasClipping());
    EXPECT_EQ(p->worldTransform(), QTransform::fromTranslate(3, 4));
    // The buffer has pixels of its own again: drawing reaches it, not the screen.
    p->setOpacity(1);
    D::GraphicsCanvas.FillPixels(QRect(0, 0, 4, 4), Qt::blue);
    EXPECT_EQ(QColor(Pixel(1, 1)), QColor(Qt::blue));
    EXPECT_EQ(mod_Tracer::ImagePresentee(), avant);
    // And a zone presented shows.
    mod_Tracer::AfficherZoneTampon(QRegion(0, 0, 4, 4));
    EXPECT_EQ(QColor(mod_Tracer::ImagePresentee().pixel(1, 1)), QColor(Qt::blue));
    EXPECT_EQ(mod_Tracer::ImagePresentee().pixel(30, 30), avant.pixel(30, 30));
}

// The canvas does not rest while the screen shows other pixels than the
// buffer holds, nor while anyone (this thread too) holds the canvas lock.
TEST_F(CanvasTest, TheCanvasRestsOnlyWhenFreeAndShowingItsBuffer) {
    const struct {
        const char* cas;
        std::function<std::function<void()>()> preparer; // returns what undoes it
    } cas[] = {
        {"pixels drawn, not yet presented",
         [] {
             D::GraphicsCanvas.FillPixels(QRect(0, 0, 4, 4), Qt::blue);
             return [] {};
         }},
        {"the lock held up this thread's stack",
         [] {
             auto verrou = std::make_shared<std::unique_lock<std::recursive_mutex>>(mod_Tracer::VerrouCanvas());
             return [verrou] { verrou->unlock(); };
         }},
        {"a display transform",
         [] {
             D::TransformationAffichage = TransformationEcran::Creer({}, {});
             return [] { D::TransformationAffichage.reset(); };
         }},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        mod_Tracer::Redessiner(false);
        const auto defaire = c.preparer();
        EXPECT_FALSE(mod_Tracer::ReposerCanvas());
        EXPECT_FALSE(D::GraphicsCanvas.EnRepos());
        defaire();
    }
    // Once presented, it rests; a new size takes the pixels both sizes share.
    mod_Tracer::Redessiner(false);
    const QImage avant = mod_Tracer::ImagePresentee();
    ASSERT_TRUE(mod_Tracer::ReposerCanvas());
    mod_Tracer::RedimensionnerCanvas(QSize(120, 90));
    EXPECT_FALSE(D::GraphicsCanvas.EnRepos());
    EXPECT_EQ(D::GraphicsCanvas.Tampon(), avant.copy(0, 0, 120, 90));
}
