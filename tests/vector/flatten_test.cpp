// Shapes flattened into straight nodes that follow their outline.
#include "path_fixture.h"

#include "document/mod_UndoRedo.h"
#include "platform/gdip_path.h"
#include "vector/mod_TransformationNonLineaire.h"

#include <cmath>

namespace {

namespace D = mod_Declaration;
namespace T = mod_TransformationNonLineaire;
using path_fixture::Noeud;
using path_fixture::Polyligne;

// K is the usual control distance for a quarter circle drawn as one cubic: 0.5523 of the radius,
// here about 27.6 units. The curve strays from the true circle by well under 0.02 units at this
// radius, which the tolerance on the middles of the segments below leaves room for.
constexpr float R = 50, Cx = 100, Cy = 100, K = 0.5523f * R;

// A circle of four cubic quarters, clockwise from the right.
std::vector<NoeudChemin> Cercle() {
    // Each quarter starts exactly where the one before it ends, and the last ends on the first
    // start, (150, 100). Only the first node opens a figure, so the four make a single outline.
    return {Noeud({Cx + R, Cy}, {Cx + R, Cy + K}, {Cx + K, Cy + R}, {Cx, Cy + R}, true),
            Noeud({Cx, Cy + R}, {Cx - K, Cy + R}, {Cx - R, Cy + K}, {Cx - R, Cy}),
            Noeud({Cx - R, Cy}, {Cx - R, Cy - K}, {Cx - K, Cy - R}, {Cx, Cy - R}),
            Noeud({Cx, Cy - R}, {Cx + K, Cy - R}, {Cx + R, Cy - K}, {Cx + R, Cy})};
}

// Joins two figures into one node list. `a` is taken by value, so the caller's list stays as it
// was. After the insert, index a.size() - b.size() is the first node of `b`, which must open a
// figure of its own; `b` must hold at least one node or that index falls past the end.
std::vector<NoeudChemin> Deux(std::vector<NoeudChemin> a, const std::vector<NoeudChemin>& b) {
    a.insert(a.end(), b.begin(), b.end());
    a[a.size() - b.size()].DebutFigure = vb::True;
    return a;
}

// A node counts as straight only when each control point sits exactly on its own end. Controls
// spread along the line would draw the same segment but fail here.
bool Droit(const NoeudChemin& n) { return n.Controle1() == n.Debut() && n.Controle2() == n.Fin(); }

std::vector<int> DebutsFigures(const ObjetDessin& o) {
    std::vector<int> d;
    for (size_t k = 0; k < o.Noeuds.size(); ++k)
        if (o.Noeuds[k].DebutFigure != 0) d.push_back(int(k));
    return d;
}

// Gives the point count that the tests compare with the number of nodes. Call it before
// AplatirSelection, while the object still has its curves. The object must have a path, since the
// pointer is dereferenced unchecked.
int PointsAplatis(const ObjetDessin& o) {
    qb::GdipPath copie = *o.Chemin;
    copie.Flatten(0.1f);
    return copie.PointCount();
}

class FlattenTest : public PathFixture {
protected:
    // Places a shape and selects it, which is what makes AplatirSelection take it. The returned
    // index stays usable when more shapes are added, where a reference into the object list might
    // not.
    static int Forme(std::vector<NoeudChemin> noeuds, bool ferme, uint8_t genre = 1) {
        const int i = Poser(std::move(noeuds), ferme, genre);
        O(i).Selectionne = vb::True;
        return i;
    }
};

TEST_F(FlattenTest, AClosedCircleBecomesOneStraightNodePerPointOnTheCircle) {
    const int i = Forme(Cercle(), true, 3);
    const int m = PointsAplatis(O(i));
    T::AplatirSelection();
    const ObjetDessin& o = O(i);
    // m points give m - 1 segments between neighbours, plus one that closes the figure: m nodes.
    ASSERT_EQ(int(o.Noeuds.size()), m);
    EXPECT_GT(m, 16);
    EXPECT_EQ(DebutsFigures(o), std::vector<int>{0});
    EXPECT_EQ(o.Noeuds.back().Fin(), o.Noeuds.front().Debut()) << "the last node runs back to the first point";
    for (size_t k = 0; k < o.Noeuds.size(); ++k) {
        const NoeudChemin& n = o.Noeuds[k];
        EXPECT_TRUE(Droit(n)) << k;
        if (k > 0) {
            EXPECT_EQ(n.Debut(), o.Noeuds[k - 1].Fin()) << k;
        }
        // The segment's middle lies within 0.1 of the circle.
        const float x = (n.Debut().X + n.Fin().X) / 2 - Cx, y = (n.Debut().Y + n.Fin().Y) / 2 - Cy;
        // 0.1 is the flattening tolerance; the extra 0.02 allows for the cubics not being a
        // perfect circle and for float rounding.
        EXPECT_NEAR(std::hypot(x, y), R, 0.1 + 0.02 * R / 50) << k;
    }
    EXPECT_EQ(o.TypeObjet, 1) << "an ellipse is a plain path from now on";
}

TEST_F(FlattenTest, AnOpenCubicEndsAtItsEndPoint) {
    const int i = Forme({Noeud({0, 0}, {0, 100}, {100, 100}, {100, 0}, true)}, false);
    const int m = PointsAplatis(O(i));
    T::AplatirSelection();
    const ObjetDessin& o = O(i);
    // An open path gets no closing segment, so m points give m - 1 nodes.
    ASSERT_EQ(int(o.Noeuds.size()), m - 1);
    EXPECT_EQ(o.Noeuds.front().Debut(), (PointF{0, 0}));
    EXPECT_EQ(o.Noeuds.back().Fin(), (PointF{100, 0}));
    for (const NoeudChemin& n : o.Noeuds) EXPECT_TRUE(Droit(n));
}

TEST_F(FlattenTest, EveryFigureButTheLastOfAnOpenObjectIsClosedBackToItsStart) {
    struct Cas {
        bool ferme;
        std::vector<int> debuts;
        PointF finDerniere;
    } cas[] = {
        {true, {0, 3}, {20, 0}},   // two closed figures, each closed to its first point
        {false, {0, 3}, {30, 10}}, // two open figures: the first closed, the second ends at its last point
    };
    for (const Cas& k : cas) {
        // Keeps record 0 alone, so that the shape of the case before is gone and cannot be
        // flattened again.
        D::Objets.resize(1);
        const auto premiere = Polyligne({{0, 0}, {10, 0}, {10, 10}});
        const auto seconde = Polyligne({{20, 0}, {30, 0}, {30, 10}});
        const int i = Forme(Deux(premiere, seconde), k.ferme);
        T::AplatirSelection();
        const ObjetDessin& o = O(i);
        EXPECT_EQ(DebutsFigures(o), k.debuts) << k.ferme;
        // Both cases expect 3 here: nodes 0 and 1 are the two sides of the first figure and node 2
        // is the added closing side, from (10, 10) back to (0, 0). The second figure opens right
        // after it.
        const size_t debut2 = size_t(k.debuts[1]);
        EXPECT_EQ(o.Noeuds[debut2 - 1].Fin(), (PointF{0, 0})) << "the first figure closes";
        EXPECT_EQ(o.Noeuds[debut2 - 1].Debut(), (PointF{10, 10}));
        EXPECT_EQ(o.Noeuds.back().Fin(), k.finDerniere) << k.ferme;
    }
}

// Being selected or being the current object is enough to be flattened, but kinds 6, 10 and 11 are
// left alone even then. Kind 4 turns into 1 once flattened, while 5 keeps its kind.
TEST_F(FlattenTest, KindsAndWhichObjectsAreFlattened) {
    struct Cas {
        uint8_t genre;
        bool selectionne, courant;
        bool aplati;
        uint8_t genreApres;
    } cas[] = {
        {1, true, false, true, 1},  {4, true, false, true, 1},   {5, true, false, true, 5},
        {1, false, true, true, 1},  {1, false, false, false, 1}, {6, true, true, false, 6},
        {10, true, false, false, 10}, {11, true, true, false, 11},
    };
    for (const Cas& k : cas) {
        D::Objets.resize(1);
        const int i = Forme({Noeud({0, 0}, {0, 50}, {50, 50}, {50, 0}, true)}, false, k.genre);
        O(i).Selectionne = vb::ToBool16(k.selectionne);
        // Index 0 stands for no current object, so the selection alone decides in those cases.
        D::ObjetCourant = k.courant ? i : 0;
        const auto avant = O(i).Noeuds.front().Points;
        T::AplatirSelection();
        // The shape starts as one curved node, so more than one node afterwards means that it was
        // flattened.
        EXPECT_EQ(O(i).Noeuds.size() > 1, k.aplati) << int(k.genre) << k.selectionne << k.courant;
        if (!k.aplati) {
            EXPECT_EQ(O(i).Noeuds.front().Points, avant);
        }
        EXPECT_EQ(O(i).TypeObjet, k.genreApres) << int(k.genre);
    }
}

TEST_F(FlattenTest, OneUndoBringsEveryFlattenedShapeBack) {
    const int a = Forme(Cercle(), true, 3);
    const int b = Forme({Noeud({0, 0}, {0, 50}, {50, 50}, {50, 0}, true)}, false);
    // The state before the change has to be stored first, as it is the one that Annuler goes back
    // to. AplatirSelection then adds a single state for both shapes, so one undo is enough.
    mod_UndoRedo::SauverEtat(true);
    const auto avantA = O(a).Noeuds, avantB = O(b).Noeuds;
    const int etats = D::DernierEtat;
    T::AplatirSelection();
    EXPECT_EQ(D::DernierEtat, etats + 1);
    // Without this check the undo could pass on shapes that had never changed.
    ASSERT_NE(O(a).Noeuds.size(), avantA.size());
    mod_UndoRedo::Annuler();
    // Record 0 and the two shapes.
    ASSERT_EQ(D::Objets.size(), 3u);
    EXPECT_EQ(O(a).TypeObjet, 3);
    ASSERT_EQ(O(a).Noeuds.size(), avantA.size());
    ASSERT_EQ(O(b).Noeuds.size(), avantB.size());
    for (size_t k = 0; k < avantA.size(); ++k) EXPECT_EQ(O(a).Noeuds[k].Points, avantA[k].Points);
    EXPECT_EQ(O(b).Noeuds[0].Points, avantB[0].Points);
}

} // namespace
