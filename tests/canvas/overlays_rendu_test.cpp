// The rubber band, the node handles and the gradient handles drawn by a
// redraw, compared with small reference pictures within a tolerance.
//
// The references are made once by running this test with
// QB_CANVAS_ECRIRE_REFERENCE=1 and checked in under tests/data.
#include "canvas_fixture.h"

#include "canvas/state_canvas.h"
#include "canvas/state_view.h"
#include "core/state_resources.h"
#include "document/state_editing.h"
#include "document/state_transformation.h"
#include "document/tool_modes.h"
#include "ui/state_ribbon.h"

#include <algorithm>
#include <cstdlib>
#include <functional>

namespace D = mod_Declaration;
using namespace tool_modes;

namespace {

// The square is centred on the point: (15, 50) with side 6 covers 12 to 18 by 47 to 53.
RegionHandle Carre(float x, float y, float cote) {
    return std::make_shared<qb::GdipRegion>(QRectF(x - cote / 2, y - cote / 2, cote, cote));
}

// One Bézier segment from a to b with control points c1 and c2. Each handle region has the index
// of its point, an order that PoigneesVisibles follows too.
NoeudChemin Noeud(PointF a, PointF c1, PointF c2, PointF b) {
    NoeudChemin n;
    n.Points = {a, c1, c2, b};
    for (size_t k = 0; k < 4; ++k) n.RegionsPoignees[k] = Carre(n.Points[k].X, n.Points[k].Y, 6);
    return n;
}

class OverlaysRenduTest : public CanvasTest {
protected:
    void TearDown() override {
        D::MarquerExtremites = vb::False;
        D::AfficherTangentes = vb::True;
        D::IndexSurvol = D::NoeudSurvol = 0;
        D::SourisDepartX = D::SourisDepartY = 0;
        CanvasTest::TearDown();
    }

    // A pale page object under every overlay.
    void Fond() {
        Place(1, Rectangle(QRectF(10, 10, 180, 130), 1)).Brosse = std::make_shared<QBrush>(QColor(225, 235, 245));
    }

    // Call this last in a test: a failed ASSERT leaves only this function, and the test would go
    // on after it.
    void Comparer(const char* nom) {
        const QString chemin = QStringLiteral(QB_TEST_DATA_DIR "/") + QLatin1String(nom);
        const QImage obtenue = D::GraphicsCanvas.Tampon().convertToFormat(QImage::Format_RGB32);
        // In writing mode the picture is saved and nothing is compared, so the test passes
        // whatever was drawn.
        if (std::getenv("QB_CANVAS_ECRIRE_REFERENCE")) {
            ASSERT_TRUE(obtenue.save(chemin, "PNG"));
            return;
        }
        const QImage reference = QImage(chemin).convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(reference.isNull()) << chemin.toStdString();
        ASSERT_EQ(reference.size(), obtenue.size());
        int64_t differents = 0;
        for (int y = 0; y < reference.height(); ++y)
            for (int x = 0; x < reference.width(); ++x) {
                const QColor a(reference.pixel(x, y)), b(obtenue.pixel(x, y));
                // The worst of the three channels decides, so a shift in one colour is not
                // averaged away by the others.
                const int ecart = std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                                            std::abs(a.blue() - b.blue())});
                if (ecart > 32) ++differents;
            }
        // The share must stay under 0.5 %: in a picture of 200 x 150, fewer than 150 of the 30000
        // pixels may differ by more than 32.
        EXPECT_LT(differents / double(reference.width() * reference.height()), 0.005) << nom;
    }
};

TEST_F(OverlaysRenduTest, RubberBandOfASelectionDrag) {
    Fond();
    D::ModeOutil = OutilSelection;
    D::SourisEnfoncee = vb::True;
    // The drag runs up and to the left, so the band's width and height are negative until its
    // corners are put in order.
    D::SourisDepartX = 150;
    D::SourisDepartY = 120;
    D::SourisX = 40.5f;
    D::SourisY = 30.5f;
    mod_Tracer::Redessiner(false);
    Comparer("overlay_rubber_band.png");
}

TEST_F(OverlaysRenduTest, NodeHandlesOfAnOpenPath) {
    Fond();
    ObjetDessin& chemin = Place(2, Rectangle(QRectF(20, 20, 60, 40), 2));
    chemin.Ferme = vb::False;
    // Node 1 starts at (50, 45), where node 0 ends, so the two segments form one continuous line.
    chemin.Noeuds = {Noeud({15, 50}, {20, 15}, {45, 15}, {50, 45}), Noeud({50, 45}, {55, 60}, {80, 65}, {85, 35})};
    chemin.Noeuds[0].PoigneesVisibles = {vb::False, vb::True, vb::True, vb::True}; // end of node 0 selected
    chemin.Noeuds[1].PoigneesVisibles = {vb::False, vb::True, vb::False, vb::False};
    // With this view a document point p lands at 2p - 10 on the screen: the path's ends (15, 50)
    // and (85, 35) come to (20, 90) and (160, 60).
    D::Zoom = 2;
    D::DecalageX = -10;
    D::DecalageY = -10;
    D::ModeOutil = OutilChemin;
    D::ObjetCourant = 2;
    D::MarquerExtremites = vb::True;
    D::TypePoignee = PoigneeControle1; // the pointer on the first control point of node 1
    // The object is named by its number and the node by its index from 0, so 1 is the second node.
    D::IndexSurvol = 2;
    D::NoeudSurvol = 1;
    mod_Tracer::Redessiner(false);
    Comparer("overlay_node_handles.png");
}

TEST_F(OverlaysRenduTest, HandlesOfARadialFillGradient) {
    Fond();
    ObjetDessin& objet = Place(2, Rectangle(QRectF(30, 30, 120, 80), 2));
    objet.TypeRemplissage = 3;
    // Point 1 is the middle of the rectangle, (90, 70). Points 0 and 2 lie at the middle of its
    // right and bottom edges, which gives radii of 60 and 40.
    objet.CadreRemplissage = {PointF{150, 70}, PointF{90, 70}, PointF{90, 110}};
    for (size_t k = 0; k < 3; ++k)
        objet.RegionsCadreRemplissage[k] = Carre(objet.CadreRemplissage[k].X, objet.CadreRemplissage[k].Y, 8);
    D::ModeOutil = OutilRemplissage;
    D::ObjetCourant = 2;
    D::TypePoignee = PoigneeGradientCentre; // point 1 under the pointer
    mod_Tracer::Redessiner(false);
    Comparer("overlay_gradient_handles.png");
}

} // namespace
