// Object frames recomputed from their outlines.
#include "../canvas_fixture.h"
#include "canvas/input/object_frames.h"
#include "core/state_resources.h"

namespace D = mod_Declaration;

namespace {

// Checks that an object's stored frame (left, top, width, height) is rebuilt from its outline,
// with the objects held in the shared D::Objets array. Forme builds an object from points and
// Cadre reads its four frame fields back as one rectangle. The first test recomputes a single
// object for several outlines; the second recomputes the whole array, then tries bad indices and
// an empty array.
ObjetDessin Forme(const std::vector<QPointF>& points, bool fermee) {
    ObjetDessin o;
    o.Chemin = std::make_shared<qb::GdipPath>();
    o.Chemin->AddLines(points);
    if (fermee) o.Chemin->CloseFigure();
    o.Ferme = vb::ToBool16(fermee);
    return o;
}

QRectF Cadre(const ObjetDessin& o) { return QRectF(o.Gauche, o.Haut, o.Largeur, o.Hauteur); }

TEST_F(CanvasTest, FramesComeFromTheOutline) {
    struct Cas {
        const char* nom;
        std::vector<QPointF> points;
        bool fermee;
        QRectF attendu;
    };
    // The minimum of one unit applies to the open rows: the line from x 5 to 85 at y 30 has no
    // height and gets 1, while the closed sliver from x 10 to 10.5 keeps its width of 0.5.
    const Cas cas[] = {
        {"closed rectangle", {{10, 20}, {110, 20}, {110, 70}, {10, 70}}, true, {10, 20, 100, 50}},
        {"open horizontal line: height 1", {{5, 30}, {85, 30}}, false, {5, 30, 80, 1}},
        {"open vertical line: width 1", {{40, 10}, {40, 90}}, false, {40, 10, 1, 80}},
        {"open curve: the bounds of its area", {{0, 0}, {60, 40}, {0, 40}}, false, {0, 0, 60, 40}},
        {"closed sliver thinner than a pixel", {{10, 10}, {10.5, 10}, {10.5, 60}, {10, 60}}, true, {10, 10, 0.5, 50}},
    };
    for (const Cas& c : cas) {
        // Leaves just the blank element 0, so no frame from the row before can pass for this one's
        // result.
        D::Objets.assign(1, ObjetDessin{});
        Place(1, Forme(c.points, c.fermee));
        int16_t n = 1;
        object_frames::ReCalculCadres(n);
        const QRectF r = Cadre(D::Objets[1]);
        EXPECT_NEAR(r.x(), c.attendu.x(), 1e-4) << c.nom;
        EXPECT_NEAR(r.y(), c.attendu.y(), 1e-4) << c.nom;
        EXPECT_NEAR(r.width(), c.attendu.width(), 1e-4) << c.nom;
        EXPECT_NEAR(r.height(), c.attendu.height(), 1e-4) << c.nom;
        EXPECT_TRUE(D::GraphicsCanvas.ClipInfini()) << c.nom << ": the clip is reset";
    }
}

TEST_F(CanvasTest, EveryObjectGetsItsFrameAndBadIndicesWriteNothing) {
    Place(1, Forme({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true));
    // Sits between two objects with outlines, so the pass over the array has to go on after it.
    ObjetDessin sansChemin;
    sansChemin.Gauche = 7;
    sansChemin.Largeur = 3;
    Place(2, sansChemin);
    Place(3, Forme({{20, 5}, {50, 5}}, false));
    object_frames::ReCalculAllCadres();
    EXPECT_EQ(Cadre(D::Objets[1]), QRectF(0, 0, 10, 10));
    EXPECT_EQ(Cadre(D::Objets[2]), QRectF(7, 0, 3, 0)) << "an object without outline keeps its frame";
    EXPECT_EQ(Cadre(D::Objets[3]), QRectF(20, 5, 30, 1));
    EXPECT_EQ(Cadre(D::Objets[0]), QRectF()) << "the blank element 0 is left alone";

    // A marker value: the outline of object 1 would give 0, so a recomputation that hit it by
    // mistake would show.
    D::Objets[1].Gauche = 99;
    for (int16_t n : {int16_t(4), int16_t(-1)}) object_frames::ReCalculCadres(n);
    EXPECT_EQ(D::Objets[1].Gauche, 99.0f);

    // Removes even the blank element 0, so the pass must not count on it being there.
    D::Objets.clear();
    object_frames::ReCalculAllCadres();
    EXPECT_TRUE(D::Objets.empty());
}

} // namespace
