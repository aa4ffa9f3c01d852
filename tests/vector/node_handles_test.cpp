// Which node is selected and which handles are shown after a release on a
// path (by the kind of handle grabbed) and after a point is selected. One
// case per row of each table, on small paths.
#include "path_fixture.h"

#include "canvas/state_canvas.h"
#include "document/state_editing.h"
#include "document/tool_modes.h"
#include "vector/mod_SelectionVectorielle.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

namespace D = mod_Declaration;
using namespace path_fixture;
using namespace tool_modes;

// The shown points of each node that shows any, as "0123" digits.
using Drapeaux = std::map<int, std::string>;

// One row holds a path to lay, the node acted on and the whole result expected. Since n is the
// last index and not a count, n = 0 means a path of one node.
struct Cas {
    const char* nom;
    int n;                   // the last node
    // An empty list leaves even node 0 unmarked, which the closed rows on an unmarked node 0
    // depend on.
    std::vector<int> debuts; // the figure starts
    bool ferme;
    int genre; // handle kind grabbed (unused for a selection)
    int j;
    // Compared as a whole map, so a node left out of a row must show nothing; a stray handle fails
    // the row as surely as a missing one.
    Drapeaux attendus;
};

class NodeHandlesTest : public PathFixture {
protected:
    // Points are read in ascending order, so a node with its first three flags set gives "012"
    // whatever order they were set in. Nodes without a flag are left out, so an empty map means
    // that nothing shows on the object.
    static Drapeaux Lire(int o) {
        Drapeaux d;
        for (size_t k = 0; k < O(o).Noeuds.size(); ++k) {
            std::string points;
            for (size_t p = 0; p < 4; ++p)
                if (O(o).Noeuds[k].PoigneesVisibles[p]) points += char('0' + p);
            if (!points.empty()) d[int(k)] = points;
        }
        return d;
    }
    // Collects all selected nodes instead of stopping at the first, so comparing with {j} also
    // fails when a second node is still selected.
    static std::vector<int> Selection(int o) {
        std::vector<int> s;
        for (size_t k = 0; k < O(o).Noeuds.size(); ++k)
            if (O(o).Noeuds[k].Selectionne) s.push_back(int(k));
        return s;
    }
    // The release takes its target from these globals and not from its arguments, so they must be
    // set before the call. Object index 0 stands for nothing under the pointer.
    static void Relacher(int o, int genre, int j) {
        D::IndexSurvol = o;
        D::NoeudSurvol = j;
        D::TypePoignee = genre;
        mod_SelectionVectorielle::TerminerDeplacementPoint(0, 0);
    }
    // EXPECT lets later rows run after a failure, and nom tells which row broke. The selection is
    // checked even where no handle is expected: a release selects node j whatever the kind
    // grabbed.
    void VerifierRelachements(const std::vector<Cas>& cas) {
        for (const Cas& c : cas) {
            const int o = Poser(Chaine(c.n, c.debuts), c.ferme);
            Relacher(o, c.genre, c.j);
            EXPECT_EQ(Lire(o), c.attendus) << c.nom;
            EXPECT_EQ(Selection(o), std::vector<int>{c.j}) << c.nom;
        }
    }
};

constexpr int K1 = PoigneePointDebut, K2 = PoigneeControle1, K3 = PoigneeControle2, K4 = PoigneePointFin,
              K11 = PoigneeSegment;

// The general pattern around anchor j is "012" on j and on j - 1, "01" on j + 1 and "2" on j - 2,
// cut off where the chain ends. With n = 3 and j = 2 that gives nodes 0 to 3 "2", "012", "012",
// "01". On the last node point 3 shows as well, as no following node has a start there.
TEST_F(NodeHandlesTest, AnchorOfAnOpenPath) {
    VerifierRelachements({
        {"j = 0", 3, {0}, false, K1, 0, {{0, "012"}, {1, "01"}}},
        {"one node: the end shows too", 0, {0}, false, K1, 0, {{0, "0123"}}},
        {"j = 1", 3, {0}, false, K1, 1, {{0, "012"}, {1, "012"}, {2, "01"}}},
        {"j = n, with the end", 3, {0}, false, K1, 3, {{1, "2"}, {2, "012"}, {3, "0123"}}},
        {"any other j", 3, {0}, false, K1, 2, {{0, "2"}, {1, "012"}, {2, "012"}, {3, "01"}}},
        {"the out-handle as the anchor", 3, {0}, false, K2, 2, {{0, "2"}, {1, "012"}, {2, "012"}, {3, "01"}}},
        {"the chain ignores figures", 3, {0, 2}, false, K1, 2, {{0, "2"}, {1, "012"}, {2, "012"}, {3, "01"}}},
    });
}

// Neighbours wrap inside the figure of node j, and flags falling on the same node add up. In
// figure 3-5 with j = 3, node 5 comes before and gets "012", while node 4 is both next ("01") and
// two back ("2"), so it reads "012" too. Nodes 0 to 2 stay empty. The unmarked j = 0 row differs:
// the last node shows "2" alone.
TEST_F(NodeHandlesTest, AnchorOfAClosedPath) {
    VerifierRelachements({
        {"row 1: node j starts a figure", 3, {0}, true, K1, 0, {{0, "012"}, {1, "01"}, {2, "2"}, {3, "012"}}},
        {"row 2: j = 1", 3, {}, true, K1, 1, {{0, "012"}, {1, "012"}, {2, "01"}, {3, "2"}}},
        {"row 3: j = 0 unmarked", 3, {}, true, K1, 0, {{0, "012"}, {1, "01"}, {3, "2"}}},
        {"row 3: node j - 1 starts a figure", 5, {0, 3}, true, K1, 4, {{3, "012"}, {4, "012"}, {5, "012"}}},
        {"row 4: j = n", 3, {}, true, K1, 3, {{0, "01"}, {1, "2"}, {2, "012"}, {3, "012"}}},
        {"row 5: node j + 1 starts a figure", 5, {0, 3}, true, K1, 2, {{0, "012"}, {1, "012"}, {2, "0123"}}},
        {"row 6: any other j", 3, {}, true, K1, 2, {{0, "2"}, {1, "012"}, {2, "012"}, {3, "01"}}},
        {"row 1 on a later figure", 5, {0, 3}, true, K1, 3, {{3, "012"}, {4, "012"}, {5, "012"}}},
    });
}

// The handles are those of the anchor at the far end of the segment, node j + 1: j = 1 here gives
// the same flags as anchor 2 in the open table. The selection still stays on j. For j = n there is
// no next node, so the last node shows its end and its predecessor just "2".
TEST_F(NodeHandlesTest, SecondControlPointOfAnOpenPath) {
    VerifierRelachements({
        {"j = 0", 4, {0}, false, K3, 0, {{0, "012"}, {1, "012"}, {2, "01"}}},
        {"any other j", 4, {0}, false, K3, 1, {{0, "2"}, {1, "012"}, {2, "012"}, {3, "01"}}},
        {"j = n - 2", 4, {0}, false, K3, 2, {{1, "2"}, {2, "012"}, {3, "012"}, {4, "01"}}},
        {"j = n - 1", 4, {0}, false, K3, 3, {{2, "2"}, {3, "012"}, {4, "0123"}}},
        {"j = n", 4, {0}, false, K3, 4, {{3, "2"}, {4, "0123"}}},
        {"one node", 0, {0}, false, K3, 0, {{0, "0123"}}},
        {"two nodes, node 0", 1, {0}, false, K3, 0, {{0, "012"}, {1, "0123"}}},
    });
}

// As on the open path the centre is the node after j, but it wraps to the start of the figure: j =
// 2 in figure 0-2 centres on node 0. The last row fixes the order of the tests: with n = 5 and a
// figure starting at 4, j = 4 is handled as n - 1, so nodes 0 and 3 show handles although they lie
// outside figure 4-5.
TEST_F(NodeHandlesTest, SecondControlPointOfAClosedPath) {
    VerifierRelachements({
        {"j = 0", 3, {0}, true, K3, 0, {{0, "012"}, {1, "012"}, {2, "01"}, {3, "2"}}},
        {"j = n - 1", 3, {0}, true, K3, 2, {{0, "01"}, {1, "2"}, {2, "012"}, {3, "012"}}},
        {"j = n", 3, {0}, true, K3, 3, {{0, "012"}, {1, "01"}, {2, "2"}, {3, "012"}}},
        {"node j + 1 starts a figure", 6, {0, 3}, true, K3, 2, {{0, "012"}, {1, "012"}, {2, "012"}}},
        {"node j + 2 starts a figure", 6, {0, 3}, true, K3, 1, {{0, "012"}, {1, "012"}, {2, "012"}}},
        {"node j starts a figure", 6, {0, 3}, true, K3, 3, {{3, "012"}, {4, "012"}, {5, "01"}, {6, "2"}}},
        {"any other j", 3, {0}, true, K3, 1, {{0, "2"}, {1, "012"}, {2, "012"}, {3, "01"}}},
        {"one node", 0, {0}, true, K3, 0, {{0, "012"}}},
        {"j = n - 1 before a figure test", 5, {0, 4}, true, K3, 4, {{0, "01"}, {3, "2"}, {4, "012"}, {5, "012"}}},
    });
}

// A segment shows less than an anchor: its own "012", the "01" of the next node and the "2" of the
// previous one, so j = 1 gives "2", "012", "01" on nodes 0 to 2. The end-point kind shows handles
// just on the last node of an open path; the empty rows still expect node j to be selected.
TEST_F(NodeHandlesTest, SegmentAndEndPoint) {
    VerifierRelachements({
        {"open, one node", 0, {0}, false, K11, 0, {{0, "012"}}},
        {"open, first segment", 3, {0}, false, K11, 0, {{0, "012"}, {1, "01"}}},
        {"open, last segment", 3, {0}, false, K11, 3, {{2, "2"}, {3, "0123"}}},
        {"open, any other", 3, {0}, false, K11, 1, {{0, "2"}, {1, "012"}, {2, "01"}}},
        {"closed, node j starts a figure", 5, {0, 2}, true, K11, 2, {{2, "012"}, {3, "01"}, {5, "2"}}},
        {"closed, j = n", 3, {0}, true, K11, 3, {{0, "01"}, {2, "2"}, {3, "012"}}},
        {"closed, node j + 1 starts a figure", 5, {0, 3}, true, K11, 2, {{0, "01"}, {1, "2"}, {2, "012"}}},
        {"closed, any other", 3, {0}, true, K11, 1, {{0, "2"}, {1, "012"}, {2, "01"}}},
        {"end point of an open path", 3, {0}, false, K4, 3, {{2, "2"}, {3, "0123"}}},
        {"end point kind elsewhere", 3, {0}, false, K4, 1, {}},
        {"end point kind on a closed path", 3, {0}, true, K4, 3, {}},
        {"a frame handle", 3, {0}, false, PoigneeAucune, 1, {}},
    });
}

TEST_F(NodeHandlesTest, AReleaseClearsEveryNodeOfThePageEndSquaresIncluded) {
    const int autre = Poser(Chaine(3), false);
    // All four flags are set by hand, the end point among them, so that a clearing loop stopping
    // at point 2 would be caught.
    N(autre, 1).PoigneesVisibles = {vb::True, vb::True, vb::True, vb::True};
    N(autre, 1).Selectionne = vb::True;
    const int o = Poser(Chaine(3), false);
    Relacher(o, K1, 1);
    EXPECT_TRUE(Lire(autre).empty()) << "a stale end square would stay on screen and in the files";
    EXPECT_TRUE(Selection(autre).empty());
    // Releasing on the first path checks the other direction: an object laid later is cleared too.
    Relacher(autre, K1, 0);
    EXPECT_TRUE(Lire(o).empty());
    EXPECT_EQ(Selection(autre), std::vector<int>{0});
    Relacher(0, K1, 0); // nothing under the pointer
    EXPECT_TRUE(Lire(autre).empty());
    EXPECT_TRUE(Selection(autre).empty());
}

// SelectionnerPoint receives just a node index and works on the current object, so each row relies
// on Poser leaving its new path current. The genre column is 0 throughout because no handle is
// grabbed.
TEST_F(NodeHandlesTest, SelectingAPointShowsItsAnchorAndNeighbours) {
    const std::vector<Cas> cas = {
        {"O1", 0, {0}, false, 0, 0, {{0, "0123"}}},
        {"O2", 2, {0}, false, 0, 1, {{0, "012"}, {1, "012"}, {2, "01"}}},
        {"O3 and step 7", 2, {0}, false, 0, 2, {{0, "2"}, {1, "012"}, {2, "0123"}}},
        {"O4", 3, {0}, false, 0, 2, {{0, "2"}, {1, "012"}, {2, "012"}, {3, "01"}}},
        {"C1", 3, {0}, true, 0, 0, {{0, "012"}, {1, "01"}, {2, "2"}, {3, "012"}}},
        {"C2", 3, {0}, true, 0, 1, {{0, "012"}, {1, "012"}, {2, "01"}, {3, "2"}}},
        {"C3 on an unmarked node 0", 3, {}, true, 0, 0, {{0, "012"}, {1, "01"}, {3, "2"}}},
        {"C4", 3, {0}, true, 0, 3, {{0, "01"}, {1, "2"}, {2, "012"}, {3, "012"}}},
        {"C5", 5, {0, 3}, true, 0, 2, {{0, "012"}, {1, "012"}, {2, "0123"}}},
        {"C6", 4, {0}, true, 0, 2, {{0, "2"}, {1, "012"}, {2, "012"}, {3, "01"}}},
    };
    // These flags are set once, before the loop, so the first row proves that another object gets
    // cleared and the later rows prove that it stays so.
    const int autre = Poser(Chaine(2), false);
    N(autre, 0).Selectionne = vb::True;
    N(autre, 0).PoigneesVisibles[1] = vb::True;
    for (const Cas& c : cas) {
        const int o = Poser(Chaine(c.n, c.debuts), c.ferme);
        mod_SelectionVectorielle::SelectionnerPoint(c.j);
        EXPECT_EQ(Lire(o), c.attendus) << c.nom;
        EXPECT_EQ(Selection(o), std::vector<int>{c.j}) << c.nom;
        EXPECT_TRUE(Lire(autre).empty() && Selection(autre).empty()) << c.nom;
    }
    // The path of the last row still shows its handles at this point, so the empty map below can
    // come only from the clearing.
    D::ObjetCourant = 0;
    mod_SelectionVectorielle::SelectionnerPoint(0);
    EXPECT_TRUE(Lire(int(D::Objets.size() - 1)).empty()) << "no current object: only the clearing";
}

TEST_F(NodeHandlesTest, GrabbingASegmentMeasuresTheDistancesToItsEnds) {
    const int o = Poser({Droit({0, 0}, {30, 0}, true)}, false);
    D::Zoom = 2;
    D::DecalageX = 7;
    D::DecalageY = -3;
    D::IndexSurvol = o;
    D::NoeudSurvol = 0;
    // The pointer is given in screen units, document position times zoom plus offset: (27, -3) is
    // (10, 0) in the document, 10 from the start and 20 from the end at x = 30. If the zoom were
    // not divided out, the point would be (20, 0) and the two distances would be swapped.
    mod_SelectionVectorielle::MesurerPoignees(10 * 2 + 7, 0 * 2 - 3);
    EXPECT_FLOAT_EQ(D::DistanceSaisieDebut, 10);
    EXPECT_FLOAT_EQ(D::DistanceSaisieFin, 20);
}

} // namespace
