// Shape shadows: the faded texture of softness and opacity, its storage in
// the object, its placement by dragging and its removal by reshaping tools.
#include "canvas_fixture.h"

#include "canvas/state_canvas.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "document/state_editing.h"
#include "filters/mod_Ombre.h"
#include "ui/state_containers.h"
#include "ui/state_ribbon.h"

namespace {

namespace D = mod_Declaration;
namespace O = mod_Ombre;

// The square starts at the origin, and a fractional side is allowed: a side of 0.2 makes the box
// without a pixel used further down.
QPainterPath Carre(double cote) {
    QPainterPath p;
    p.addRect(QRectF(0, 0, cote, cote));
    return p;
}

class Ombre : public CanvasTest {
protected:
    void SetUp() override {
        CanvasTest::SetUp();
        ObjetDessin& o = Place(1, Rectangle(QRectF(20, 10, 40, 30), 1));
        o.RougeOmbre = 10;
        o.VertOmbre = 20;
        o.BleuOmbre = 30;
        D::ObjetCourant = 1;
        // At zoom 2 a pointer distance counts for half as much in the document, so a test that
        // forgot the zoom in a drag would fail.
        D::Zoom = 2;
    }
    // The shadow settings and pointer positions are globals that outlive a test, so they are put
    // back here before the base class cleans up.
    void TearDown() override {
        D::TypeOmbre = 0;
        D::TailleOmbre = 8;
        D::TransparenceOmbre = 60;
        D::SourisX = D::SourisY = 0;
        D::SourisDepartX = D::SourisDepartY = 0;
        CanvasTest::TearDown();
    }
    static ObjetDessin& Objet(int32_t n = 1) { return D::Objets[size_t(n)]; }
};

// At depth d the grey is (d + 1) x 255 / s in whole numbers, until depth s - 1 gives the opacity
// itself. For s = 40, depth 38 gives 39 x 255 / 40 = 248 and depth 39 gives 255.
TEST_F(Ombre, TheBandFadesOverSoftnessMinusOneStrokesAndTheInsideIsAtTheOpacity) {
    struct Cas {
        int32_t s, o;
        int profondeur, alpha;
    } const cas[] = {
        {2, 255, 0, 127},  // one stroke of width 1: grey 255 / 2
        {2, 255, 1, 255},
        {40, 255, 0, 6},   // the narrowest of 39 strokes: grey 255 / 40
        {40, 255, 38, 248}, // the widest: grey 39 x 255 / 40
        {40, 255, 39, 255},
        {8, 0, 0, 0},
        {8, 0, 50, 0},
        {8, 120, 50, 120},
        // Softnesses no slider gives, read from a damaged file: past 255 the
        // greys repeat, (d + 1) x 255 / s at depth d all the same.
        {600, 255, 0, 0},
        {600, 255, 2, 1},
        {600, 255, 49, 21},
        {0x7FFFFFFF, 255, 0, 0},
        {0x7FFFFFFF, 255, 49, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << "s " << c.s << " o " << c.o << " depth " << c.profondeur);
        const QImage t = O::TextureOmbre(Carre(100), QRectF(0, 0, 100, 100), c.s, c.o, qRgb(10, 20, 30));
        ASSERT_EQ(t.size(), QSize(100, 100));
        // Row 50 has 49 rows below it, so for a column up to 49 no side is nearer than the left
        // one and the column number is the depth.
        const QRgb p = t.pixel(c.profondeur, 50);
        EXPECT_EQ(qAlpha(p), c.alpha);
        // The colour is compared without its alpha and must hold even at alpha 0, which a
        // premultiplied image could not store.
        EXPECT_EQ(qRgb(qRed(p), qGreen(p), qBlue(p)), qRgb(10, 20, 30));
        EXPECT_EQ(qAlpha(t.pixel(99 - c.profondeur, 50)), c.alpha) << "the band runs along every side";
    }
}

TEST_F(Ombre, ABoxWithoutPixelsGivesNoTextureAndKeepsTheOldBrush) {
    EXPECT_TRUE(O::TextureOmbre(Carre(0.2), QRectF(0, 0, 0.2, 0.2), 8, 60, 0).isNull());
    ObjetDessin& o = Objet();
    // Only the stored width is zeroed. The path keeps its 40 units, so it is the box that decides
    // whether there is anything to build.
    o.Largeur = 0;
    const auto ancienne = std::make_shared<QBrush>(Qt::red);
    o.BrosseOmbre = ancienne;
    o.ModeOmbre = 1;
    O::TracerOmbreForme(1);
    // This compares pointers: a new brush of the same colour would fail too.
    EXPECT_EQ(o.BrosseOmbre, ancienne);
}

TEST_F(Ombre, TheFirstBuildCentresTheShadowAndEachDragStartsFromTheCentre) {
    D::TypeOmbre = 1;
    D::TailleOmbre = 12;
    D::TransparenceOmbre = 120;
    O::TracerOmbre();
    ObjetDessin& o = Objet();
    EXPECT_EQ(o.ModeOmbre, 1);
    EXPECT_EQ(o.FlouOmbre, 12);
    EXPECT_EQ(o.OpaciteOmbre, 120);
    // The centre of the box: 20 + 40 / 2 and 10 + 30 / 2.
    EXPECT_EQ(o.CentreOmbre, (PointF{40, 25}));
    ASSERT_TRUE(o.BrosseOmbre);
    EXPECT_EQ(o.BrosseOmbre->textureImage().size(), QSize(40, 30));
    EXPECT_EQ(o.BrosseOmbre->transform(), QTransform::fromTranslate(20, 10));
    EXPECT_FALSE(D::ActionEnCours);

    D::SourisDepartX = 100;
    D::SourisDepartY = 100;
    D::SourisX = 110;
    D::SourisY = 105;
    O::DeplacerOmbre();
    // The pointer moved by (10, 5), which is (5, 2.5) in the document at zoom 2, added to (40,
    // 25).
    EXPECT_EQ(o.CentreOmbre, (PointF{45, 27.5f}));
    // A second drag of (-4, 0): from the centre, not from the last place.
    D::SourisX = 96;
    D::SourisY = 100;
    O::DeplacerOmbre();
    // 40 - 4 / 2 = 38. Going on from the last place would give (43, 27.5).
    EXPECT_EQ(o.CentreOmbre, (PointF{38, 25}));
    // A later build keeps the place.
    O::TracerOmbre();
    EXPECT_EQ(o.CentreOmbre, (PointF{38, 25}));
}

TEST_F(Ombre, TheRebuildOfAReadBackObjectUsesItsOwnSettings) {
    ObjetDessin& o = Objet();
    o.ModeOmbre = 2;
    o.FlouOmbre = 4;
    o.OpaciteOmbre = 200;
    o.CentreOmbre = PointF{50, 60};
    // The tool's settings differ from the object's on purpose, so that a rebuild reading them
    // would show in the alphas below.
    D::TailleOmbre = 30;
    D::TransparenceOmbre = 10;
    O::TracerOmbreForme(1);
    ASSERT_TRUE(o.BrosseOmbre);
    const QImage t = o.BrosseOmbre->textureImage();
    EXPECT_EQ(qAlpha(t.pixel(20, 15)), 200);
    // 255 / 4 is 63 in whole numbers, and 200 x 63 / 255 gives 49.
    EXPECT_EQ(qAlpha(t.pixel(0, 15)), 200 * 63 / 255) << "grey 255 / 4 at the outline";
    EXPECT_EQ(o.ModeOmbre, 2);
    EXPECT_EQ(o.CentreOmbre, (PointF{50, 60}));
    O::TracerOmbreForme(7); // no such object
}

TEST_F(Ombre, ReshapingRemovesTheShadowsOfTheCurrentAndSelectedUnlockedObjects) {
    struct Cas {
        bool courant, selectionne, verrouille, garde;
    } const cas[] = {
        {true, false, false, false},
        {false, true, false, false},
        {false, true, true, true},
        {false, false, false, true},
        {true, false, true, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.courant << c.selectionne << c.verrouille);
        // Object 2 is placed anew for each case, so a shadow removed in one case is back for the
        // next.
        ObjetDessin& autre = Place(2, Rectangle(QRectF(0, 0, 10, 10), 2));
        autre.ModeOmbre = 1;
        autre.Selectionne = c.selectionne ? vb::True : vb::False;
        autre.Verrouille = c.verrouille ? vb::True : vb::False;
        // With 0 no object is current, which leaves the selection alone to decide.
        D::ObjetCourant = c.courant ? 2 : 0;
        O::SupprimerOmbres();
        EXPECT_EQ(Objet(2).ModeOmbre, c.garde ? 1 : 0);
    }
}

TEST_F(Ombre, TheToolTakesTheCurrentObjectsKind) {
    Objet().ModeOmbre = 2;
    O::LireTypeOmbre();
    EXPECT_EQ(D::TypeOmbre, 2);
}

} // namespace
