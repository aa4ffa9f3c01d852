// Node propagation: the share of the drag each point of a chain or a closed
// figure takes, and the entries that pick the walk from the object's flags.
#include "path_fixture.h"

#include "core/state_resources.h"
#include "document/state_editing.h"
#include "ui/state_ribbon.h"
#include "vector/mod_Bezier.h"
#include "vector/node_propagation.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

namespace D = mod_Declaration;
namespace P = node_propagation;

// Weights of points 0 to 3 of one node and the full weight they are over.
using Ligne = std::array<int, 5>;

// Node i's point s starts at (10i + s, 100 - 10i - s): distinct, so a point
// moved in place of another shows.
PointF Depart(size_t i, size_t s) {
    // Node 2's point 3 starts at (23, 77). From one point to the next X rises by 1 and Y falls by
    // 1, a spacing the handle offset checks further down count on. The end of a node and the start
    // of the next do not coincide here, so a joint has to be recognised by index and not by
    // position.
    const auto v = static_cast<float>(10 * i + s);
    return {v, 100 - v};
}

// Only the points are filled in; a test that needs a figure start marks it on the returned nodes.
std::vector<NoeudChemin> Noeuds(size_t nombre) {
    std::vector<NoeudChemin> noeuds(nombre);
    for (size_t i = 0; i < nombre; ++i)
        for (size_t s = 0; s < 4; ++s) noeuds[i].Points[s] = Depart(i, s);
    return noeuds;
}

// The drag is (d, -2d); each point must have moved by its weight's share.
void VerifierPoids(const std::vector<NoeudChemin>& noeuds, const std::vector<Ligne>& lignes, float d,
                   const char* cas) {
    // A fatal check, because the loops below index noeuds by the size of lignes. It leaves this
    // helper only; the calling test goes on to its next case.
    ASSERT_EQ(noeuds.size(), lignes.size()) << cas;
    for (size_t i = 0; i < lignes.size(); ++i)
        for (size_t s = 0; s < 4; ++s) {
            // The cast comes before the division, since dividing the integers would turn a share
            // such as 2/9 into 0. With d = 18 that share is a move of 4 in X and -8 in Y.
            const double part = static_cast<double>(lignes[i][s]) / lignes[i][4];
            EXPECT_NEAR(noeuds[i].Points[s].X, Depart(i, s).X + d * part, 1e-4) << cas << " node " << i << " point " << s;
            EXPECT_NEAR(noeuds[i].Points[s].Y, Depart(i, s).Y - 2 * d * part, 1e-4)
                << cas << " node " << i << " point " << s;
        }
}

// The fifth number of a Ligne is the divisor for that node alone, so nodes on either side of the
// dragged point can use different ones. Rows that must not move use 0 over 1 to avoid dividing by
// zero.
struct CasChaine {
    const char* nom;
    size_t nombre;
    int32_t n, type;
    std::vector<Ligne> lignes;
};

// A side of k nodes has 3k steps, and a point's weight is its place along them. Dragging the end
// of three nodes gives 9 steps: node 1's second control is at place 5 and moves 5/9 of 18, which
// is 10. The control beside the dragged anchor moves fully with it, and the one beside the fixed
// end stays. In the joint row the end of node 0 and the start of node 1 both move fully, with 3
// steps before them and 6 after, and the outermost controls keep their small shares of 1/3 and
// 1/6.
TEST(NodePropagationChain, EachPointTakesTheShareOfItsPlaceAlongTheChain) {
    const std::vector<CasChaine> cas = {
        {"end dragged", 3, 2, 4, {{0, 0, 2, 3, 9}, {3, 4, 5, 6, 9}, {6, 7, 9, 9, 9}}},
        {"start dragged", 3, 0, 1, {{9, 9, 7, 6, 9}, {6, 5, 4, 3, 9}, {3, 2, 0, 0, 9}}},
        {"joint at node 1", 3, 1, 1, {{0, 1, 3, 3, 3}, {6, 6, 4, 3, 6}, {3, 2, 1, 0, 6}}},
        {"start of the last node", 3, 2, 1, {{0, 1, 2, 3, 6}, {3, 4, 6, 6, 6}, {3, 3, 1, 0, 3}}},
        {"one node, its end", 1, 0, 4, {{0, 0, 1, 1, 1}}},
        {"one node, its start", 1, 0, 1, {{1, 1, 0, 0, 1}}},
        {"end kind on a node not the last", 3, 1, 4, {{0, 0, 0, 0, 1}, {0, 0, 0, 0, 1}, {0, 0, 0, 0, 1}}},
        {"first control kind", 3, 1, 2, {{0, 0, 0, 0, 1}, {0, 0, 0, 0, 1}, {0, 0, 0, 0, 1}}},
        {"second control kind", 3, 0, 3, {{0, 0, 0, 0, 1}, {0, 0, 0, 0, 1}, {0, 0, 0, 0, 1}}},
    };
    for (const CasChaine& c : cas) {
        std::vector<NoeudChemin> noeuds = Noeuds(c.nombre);
        // A drag of 18 divides evenly by 9, 6 and 3, so the expected moves are whole numbers. The
        // Y drag has to be -2 times the X drag, as VerifierPoids assumes.
        P::PropagerChaine(noeuds, c.n, c.type, false, 18, -36);
        VerifierPoids(noeuds, c.lignes, 18, c.nom);
    }
}

TEST(NodePropagationChain, TheVariantLaysEveryControlPointOnItsAnchor) {
    for (int32_t n : {0, 1, 2}) {
        std::vector<NoeudChemin> noeuds = Noeuds(3);
        P::PropagerChaine(noeuds, n, 1, true, 18, -36);
        for (const NoeudChemin& noeud : noeuds) {
            // Exact equality and not a tolerance: the control point must hold the very coordinates
            // of its anchor, which makes each segment straight.
            EXPECT_EQ(noeud.Points[1], noeud.Points[0]) << "n " << n;
            EXPECT_EQ(noeud.Points[2], noeud.Points[3]) << "n " << n;
        }
        // The anchors move as without the variant: node 0's start by 9/9 or nothing.
        EXPECT_NEAR(noeuds[0].Points[0].X, Depart(0, 0).X + (n == 0 ? 18 : 0), 1e-4);
    }
}

// There is no handle kind here, because the ring is walked from the start point of node n, which
// is also the end of the node before it.
struct CasFigure {
    const char* nom;
    size_t nombre;
    int32_t n;
    std::vector<Ligne> lignes;
};

// The ring is split into a forward side beginning at node n and a second side leading back to it,
// with the weights falling to 0 and rising again. With an odd count the forward side takes the
// extra node: for five nodes and n = 1, nodes 1, 2 and 3 run over 9 steps, while nodes 4 and 0 run
// over 6.
const std::vector<CasFigure>& CasPropagation() {
    static const std::vector<CasFigure> cas = {
        {"six nodes, node 0",
         6,
         0,
         {{9, 9, 7, 6, 9}, {6, 5, 4, 3, 9}, {3, 2, 0, 0, 9}, {0, 0, 2, 3, 9}, {3, 4, 5, 6, 9}, {6, 7, 9, 9, 9}}},
        {"six nodes, node 4",
         6,
         4,
         {{3, 2, 0, 0, 9}, {0, 0, 2, 3, 9}, {3, 4, 5, 6, 9}, {6, 7, 9, 9, 9}, {9, 9, 7, 6, 9}, {6, 5, 4, 3, 9}}},
        {"five nodes, node 1",
         5,
         1,
         {{3, 4, 6, 6, 6}, {9, 9, 7, 6, 9}, {6, 5, 4, 3, 9}, {3, 2, 0, 0, 9}, {0, 0, 2, 3, 6}}},
        {"five nodes, node 2 (node 0's first control moves alone)",
         5,
         2,
         {{0, 1, 2, 3, 6}, {3, 4, 6, 6, 6}, {9, 9, 7, 6, 9}, {6, 5, 4, 3, 9}, {3, 2, 0, 0, 9}}},
        {"two nodes, node 0", 2, 0, {{1, 1, 0, 0, 1}, {0, 0, 1, 1, 1}}},
        {"two nodes, node 1", 2, 1, {{0, 0, 1, 1, 1}, {1, 1, 0, 0, 1}}},
        {"one node: its closing joint opens", 1, 0, {{1, 1, 0, 0, 1}}},
    };
    return cas;
}

// The anchor weights, columns 0 and 3, are those of the plain table. Each control takes the weight
// of its own anchor, so a line that was 9, 9, 7, 6 becomes 9, 9, 6, 6.
const std::vector<CasFigure>& CasVariante() {
    static const std::vector<CasFigure> cas = {
        {"six nodes, node 0",
         6,
         0,
         {{9, 9, 6, 6, 9}, {6, 6, 3, 3, 9}, {3, 3, 0, 0, 9}, {0, 0, 3, 3, 9}, {3, 3, 6, 6, 9}, {6, 6, 9, 9, 9}}},
        {"six nodes, node 4",
         6,
         4,
         {{3, 3, 0, 0, 9}, {0, 0, 3, 3, 9}, {3, 3, 6, 6, 9}, {6, 6, 9, 9, 9}, {9, 9, 6, 6, 9}, {6, 6, 3, 3, 9}}},
        {"five nodes, node 1",
         5,
         1,
         {{3, 3, 6, 6, 6}, {9, 9, 6, 6, 9}, {6, 6, 3, 3, 9}, {3, 3, 0, 0, 9}, {0, 0, 3, 3, 6}}},
        {"five nodes, node 2",
         5,
         2,
         {{0, 0, 3, 3, 6}, {3, 3, 6, 6, 6}, {9, 9, 6, 6, 9}, {6, 6, 3, 3, 9}, {3, 3, 0, 0, 9}}},
        {"two nodes, node 0", 2, 0, {{1, 1, 0, 0, 1}, {0, 0, 1, 1, 1}}},
        {"two nodes, node 1", 2, 1, {{0, 0, 1, 1, 1}, {1, 1, 0, 0, 1}}},
        {"one node", 1, 0, {{1, 1, 0, 0, 1}}},
    };
    return cas;
}

TEST(NodePropagationFigure, EachPointTakesTheShareOfItsPlaceAroundTheRing) {
    for (const CasFigure& c : CasPropagation()) {
        std::vector<NoeudChemin> noeuds = Noeuds(c.nombre);
        // Both bounds are inclusive, so the last one is the count minus 1.
        P::PropagerFigure(noeuds, c.n, 0, static_cast<int32_t>(c.nombre) - 1, 18, -36);
        VerifierPoids(noeuds, c.lignes, 18, c.nom);
    }
}

TEST(NodePropagationFigure, TheVariantMovesEachHandleWithItsAnchor) {
    for (const CasFigure& c : CasVariante()) {
        std::vector<NoeudChemin> noeuds = Noeuds(c.nombre);
        P::PropagerFigureVariante(noeuds, c.n, 0, static_cast<int32_t>(c.nombre) - 1, 18, -36);
        VerifierPoids(noeuds, c.lignes, 18, c.nom);
    }
    // A drag that does not divide evenly: the handles' offsets still hold.
    for (int32_t n = 0; n < 7; ++n) {
        std::vector<NoeudChemin> noeuds = Noeuds(7);
        P::PropagerFigureVariante(noeuds, n, 0, 6, 7.3f, -2.9f);
        for (size_t i = 0; i < 7; ++i) {
            const PointF& p = noeuds[i].Points[0];
            // The expected offsets come from Depart: the first control starts 1 to the right of
            // the start point, and the second control 1 to the left of the end point and 1 higher
            // in Y. They survive only if handle and anchor receive the same move.
            EXPECT_NEAR(noeuds[i].Points[1].X - p.X, 1, 1e-4) << n << " " << i;
            EXPECT_NEAR(noeuds[i].Points[2].X - noeuds[i].Points[3].X, -1, 1e-4) << n << " " << i;
            EXPECT_NEAR(noeuds[i].Points[2].Y - noeuds[i].Points[3].Y, 1, 1e-4) << n << " " << i;
        }
    }
}

TEST(NodePropagationFigure, OnlyTheFigureBetweenItsBoundsMoves) {
    // Figures 0-1 and 2-7; node 3 is the second node of the second figure.
    std::vector<NoeudChemin> noeuds = Noeuds(8);
    // The node and the bounds are indexes into the whole array, so node 3 is passed as 3 and not
    // as its place in the figure.
    P::PropagerFigure(noeuds, 3, 2, 7, 18, -36);
    for (size_t i = 0; i < 2; ++i)
        for (size_t s = 0; s < 4; ++s) EXPECT_EQ(noeuds[i].Points[s], Depart(i, s));
    // Without this check a call that moved nothing would satisfy the loop above.
    EXPECT_NEAR(noeuds[3].Points[0].X, Depart(3, 0).X + 18, 1e-4);
}

TEST(NodePropagationFigure, IndexesOutsideTheArrayOrTheFigureMoveNothing) {
    struct Cas {
        size_t nombre;
        int32_t n, b, a;
    };
    // In order: no nodes at all; node and last bound one past the end; the last bound alone past
    // the end; a negative node and first bound; a node before its figure; a node after its figure;
    // a last bound far beyond the array.
    for (const Cas& c : {Cas{0, 0, 0, 0}, Cas{5, 5, 0, 5}, Cas{5, 2, 0, 5}, Cas{5, -1, -1, 4}, Cas{5, 1, 2, 4},
                         Cas{5, 4, 0, 3}, Cas{5, 0, 0, 40000}}) {
        for (bool variante : {false, true}) {
            std::vector<NoeudChemin> noeuds = Noeuds(c.nombre);
            const std::vector<NoeudChemin> avant = noeuds;
            if (variante)
                P::PropagerFigureVariante(noeuds, c.n, c.b, c.a, 18, -36);
            else
                P::PropagerFigure(noeuds, c.n, c.b, c.a, 18, -36);
            EXPECT_EQ(noeuds, avant) << c.nombre << " " << c.n << " " << c.b << " " << c.a;
        }
    }
    // For three nodes these are one below, one past and far past the valid range. Both calls act
    // on the same nodes, one for each end of the chain and one for each setting of the variant.
    for (int32_t n : {-1, 3, 40000}) {
        std::vector<NoeudChemin> noeuds = Noeuds(3);
        const std::vector<NoeudChemin> avant = noeuds;
        P::PropagerChaine(noeuds, n, 1, false, 18, -36);
        P::PropagerChaine(noeuds, n, 4, true, 18, -36);
        EXPECT_EQ(noeuds, avant) << n;
    }
    // Nothing to compare here: the call passes by returning without touching a node, although
    // index 0 looks valid.
    std::vector<NoeudChemin> vide;
    P::PropagerChaine(vide, 0, 1, false, 18, -36);
}

// The entries take the object by index and pick the walk from its flags.
class NodePropagationEntry : public PathFixture {
protected:
    void SetUp() override {
        PathFixture::SetUp();
        D::Option4031 = vb::False;
    }
    // The option and the handle kind are globals that outlive a test, so they are put back before
    // the base fixture is torn down; otherwise the next test could take another walk.
    void TearDown() override {
        D::Option4031 = vb::False;
        D::TypePoignee = 0;
        PathFixture::TearDown();
    }
    // Appends to the page and returns the index the entry expects. The nodes are taken by value,
    // so a caller can pass its vector and still use it afterwards to build the expected result.
    static int Ajouter(std::vector<NoeudChemin> noeuds, bool ferme) {
        ObjetDessin o;
        o.TypeObjet = 1;
        o.Ferme = vb::ToBool16(ferme);
        o.Noeuds = std::move(noeuds);
        D::Objets.push_back(std::move(o));
        return static_cast<int>(D::Objets.size() - 1);
    }
};

TEST_F(NodePropagationEntry, AClosedShapeWalksTheFigureOfTheNodeWhateverTheHandle) {
    std::vector<NoeudChemin> noeuds = Noeuds(8);
    noeuds[2].DebutFigure = vb::True; // figures 0-1 and 2-7
    const int o = Ajouter(noeuds, true);
    std::vector<NoeudChemin> attendu = noeuds;
    // The expected nodes come from the walk that the tables above check directly, run on the
    // second figure alone. Node 3 of the object is then node 1 of the span, and bounds 2 to 7
    // become 0 to 5. The untouched first figure stays in attendu, so the comparison covers it too.
    P::PropagerFigure(std::span(attendu).subspan(2), 1, 0, 5, 18, -36);
    D::TypePoignee = 4; // not read for a closed shape
    mod_Bezier::PropagerDeplacementNoeud(static_cast<int16_t>(o), 3, 18, -36);
    EXPECT_EQ(O(o).Noeuds, attendu);

    D::Option4031 = vb::True;
    // Read again from the object, because the second drag adds to the first. Node 5 becomes node 3
    // of the span.
    attendu = O(o).Noeuds;
    P::PropagerFigureVariante(std::span(attendu).subspan(2), 3, 0, 5, 5, 5);
    mod_Bezier::PropagerDeplacementNoeud(static_cast<int16_t>(o), 5, 5, 5);
    EXPECT_EQ(O(o).Noeuds, attendu);
}

TEST_F(NodePropagationEntry, AnOpenPathWalksAllItsFiguresAsOneChain) {
    std::vector<NoeudChemin> noeuds = Noeuds(3);
    noeuds[1].DebutFigure = vb::True;
    const int o = Ajouter(noeuds, false);
    D::TypePoignee = 4;
    mod_Bezier::PropagerDeplacementNoeud(static_cast<int16_t>(o), 2, 18, -36);
    // Same weights as the "end dragged" row although node 1 starts a figure: the end of node 0
    // still moves by 3/9 of 18, which is 6. Stopping at the figure start would leave it in place.
    VerifierPoids(O(o).Noeuds, {{0, 0, 2, 3, 9}, {3, 4, 5, 6, 9}, {6, 7, 9, 9, 9}}, 18, "two figures");
}

TEST_F(NodePropagationEntry, IndexesOutsideThePageOrTheNodesChangeNothing) {
    const int ouvert = Ajouter(Noeuds(3), false);
    const int ferme = Ajouter(Noeuds(3), true);
    const int vide = Ajouter({}, true);
    // Copied after the three additions, so the final loop compares every object from index 1 on;
    // index 0 is one of those the entry must refuse.
    const std::vector<ObjetDessin> avant = D::Objets;
    D::TypePoignee = 1;
    for (bool variante : {false, true}) {
        D::Option4031 = vb::ToBool16(variante);
        // Node 0 is asked for each time, so the object index alone has to stop the call, or for
        // vide its lack of nodes.
        for (int o : {0, -1, vide, static_cast<int>(D::Objets.size())})
            mod_Bezier::PropagerDeplacementNoeud(static_cast<int16_t>(o), 0, 18, -36);
        for (int o : {ouvert, ferme})
            for (int32_t n : {-1, 3, 70000}) mod_Bezier::PropagerDeplacementNoeud(static_cast<int16_t>(o), n, 18, -36);
    }
    for (size_t i = 1; i < D::Objets.size(); ++i) EXPECT_EQ(D::Objets[i].Noeuds, avant[i].Noeuds) << i;
}

TEST_F(NodePropagationEntry, FortyThousandNodesPropagateWithoutOverflow) {
    // More than a signed 16-bit integer can hold (32,767), so node indexes and step counts need
    // the wider type.
    constexpr int32_t nombre = 40000;
    std::vector<NoeudChemin> noeuds(nombre);
    const int o = Ajouter(noeuds, true);
    // S = 39,999, H = 19,999, W = 60,000: node 39,000 lies on the forward side
    // of the ring once it passes the end; its start point moves fully.
    const int32_t n = 39000;
    // Equal to W, so one step of weight is one unit and a coordinate can be read as a weight, the
    // nodes having started at 0.
    const float d = 60000;
    mod_Bezier::PropagerDeplacementNoeud(static_cast<int16_t>(o), n, d, 0);
    EXPECT_FLOAT_EQ(O(o).Noeuds[size_t(n)].Points[0].X, d);
    EXPECT_FLOAT_EQ(O(o).Noeuds[size_t(n - 1)].Points[3].X, d);
    // The far point: node n + H wrapped round the ring ends at nothing.
    const auto loin = static_cast<size_t>((n + 19999) % nombre);
    // Here loin is 58,999 - 40,000 = 18,999, the last node of the forward side. Its end has weight
    // 0, and its start, one node or three steps earlier, has weight 3.
    EXPECT_FLOAT_EQ(O(o).Noeuds[loin].Points[3].X, 0);
    EXPECT_FLOAT_EQ(O(o).Noeuds[loin].Points[0].X, 3);
    // As an open chain the end drag moves the last node's end fully.
    O(o).Ferme = vb::False;
    // Puts the nodes back to their initial state, as the ring drag has already moved them.
    O(o).Noeuds.assign(nombre, NoeudChemin{});
    D::TypePoignee = 4;
    // 40,000 nodes make 120,000 steps, so again one step is one unit: the start of node 20,000 is
    // at step 60,000 and moves by half the drag.
    mod_Bezier::PropagerDeplacementNoeud(static_cast<int16_t>(o), nombre - 1, 120000, 0);
    EXPECT_FLOAT_EQ(O(o).Noeuds.back().Points[3].X, 120000);
    EXPECT_FLOAT_EQ(O(o).Noeuds[size_t(nombre / 2)].Points[0].X, 60000);
}

} // namespace
