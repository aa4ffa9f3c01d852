// The node and segment drags: one mouse move at a time on small paths built
// here, checking the points and that every handle's hit region stays on its
// point.
#include "canvas/drag/drag_geometry.h"
#include "canvas/drag/retouch_drag.h"
#include "canvas/drag/vector_drag.h"
#include "canvas/state_canvas.h"
#include "core/state_resources.h"
#include "document/mod_CreerPathRegionBorder.h"
#include "document/object_kinds.h"
#include "document/state_editing.h"
#include "document/state_transformation.h"
#include "document/tool_modes.h"
#include "platform/gdip_region.h"
#include "ui/state_ribbon.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

namespace D = mod_Declaration;
using namespace tool_modes;

NoeudChemin Noeud(PointF p0, PointF p1, PointF p2, PointF p3, bool debutFigure = false) {
    NoeudChemin n;
    n.Points = {p0, p1, p2, p3};
    n.DebutFigure = vb::ToBool16(debutFigure);
    return n;
}

// A straight segment with its control points at the thirds.
NoeudChemin Droit(PointF a, PointF b, bool debutFigure = false) {
    return Noeud(a, {a.X + (b.X - a.X) / 3, a.Y + (b.Y - a.Y) / 3}, {a.X + 2 * (b.X - a.X) / 3, a.Y + 2 * (b.Y - a.Y) / 3},
                 b, debutFigure);
}

void Reinitialiser() {
    D::Objets.assign(1, ObjetDessin{});
    D::Zoom = 1;
    D::DecalageX = D::DecalageY = 0;
    D::ModeOutil = OutilChemin;
    D::ObjetCourant = 0;
    D::MultiSelection = vb::False;
    D::TypePoignee = PoigneeAucune;
    D::IndexSurvol = 0;
    D::NoeudSurvol = 0;
    D::SourisPixelX = D::SourisPixelY = 0;
    D::SourisX = D::SourisY = 0;
    D::TangentesLiees = vb::False;
    D::MarquerExtremites = vb::False;
    D::DistanceSaisieDebut = D::DistanceSaisieFin = 0;
}

class NodeDragTest : public ::testing::Test {
protected:
    void SetUp() override { Reinitialiser(); }
    void TearDown() override {
        Reinitialiser();
        D::Objets.clear();
    }

    // The path as object 1, with its outline and its handle regions.
    static ObjetDessin& Poser(std::vector<NoeudChemin> noeuds, bool ferme, uint8_t genre = 1) {
        ObjetDessin o;
        o.TypeObjet = genre;
        o.Visible = o.Utilise = vb::True;
        o.Rang = 1;
        o.Ferme = vb::ToBool16(ferme);
        o.Noeuds = std::move(noeuds);
        D::Objets.push_back(std::move(o));
        mod_CreerPathRegionBorder::CreerPathsObjets(vb::False);
        mod_CreerPathRegionBorder::CreerRegion();
        D::ObjetCourant = 1;
        return D::Objets[1];
    }
    static NoeudChemin& N(int k) { return D::Objets[1].Noeuds[size_t(k)]; }

    // One mouse move of a drag of handle `genre` on node j, by (dx, dy)
    // canvas pixels from (100, 100).
    static void Glisser(int32_t genre, int32_t j, float dx, float dy) {
        D::TypePoignee = genre;
        D::IndexSurvol = 1;
        D::NoeudSurvol = j;
        D::SourisPixelX = D::SourisPixelY = 100;
        D::SourisX = 100 + dx;
        D::SourisY = 100 + dy;
        float x = D::SourisX, y = D::SourisY;
        vector_drag::IsInBezierRegionsMove(x, y);
    }
};

void ExpectPoint(PointF attendu, PointF obtenu, float tolerance = 1e-4f) {
    EXPECT_NEAR(attendu.X, obtenu.X, tolerance);
    EXPECT_NEAR(attendu.Y, obtenu.Y, tolerance);
}

// Every handle region of object 1 is centred on its point.
void ExpectRegionsSurPoints(float tolerance = 1e-3f) {
    const auto& noeuds = D::Objets[1].Noeuds;
    for (size_t k = 0; k < noeuds.size(); ++k) {
        for (size_t s = 0; s < 4; ++s) {
            const RegionHandle& r = noeuds[k].RegionsPoignees[s];
            if (!r) continue;
            const QPointF c = r->GetBounds().center();
            EXPECT_NEAR(c.x(), noeuds[k].Points[s].X, tolerance) << "node " << k << " point " << s;
            EXPECT_NEAR(c.y(), noeuds[k].Points[s].Y, tolerance) << "node " << k << " point " << s;
        }
    }
}

QPointF CentreRegion(int k, int s) { return D::Objets[1].Noeuds[size_t(k)].RegionsPoignees[size_t(s)]->GetBounds().center(); }

TEST_F(NodeDragTest, StepIsThePointerMoveDividedByTheZoomAndThePointerComesBackConstrained) {
    Poser({Droit({10, 10}, {40, 10}, true), Droit({40, 10}, {40, 40})}, false);
    D::Zoom = 2;
    D::SourisPixelX = D::SourisPixelY = 100;
    D::SourisX = 110; // 10 pixels right, 4 up
    D::SourisY = 96;
    D::TypePoignee = PoigneePointDebut;
    D::IndexSurvol = 1;
    D::NoeudSurvol = 1;
    float x = 111.4f, y = 97.6f; // the event before the caller's constraint
    vector_drag::IsInBezierRegionsMove(x, y);
    EXPECT_EQ(x, 110);
    EXPECT_EQ(y, 96);
    ExpectPoint({45, 8}, N(1).Points[0]);
    ExpectPoint({45, 8}, N(0).Points[3]);
    ExpectRegionsSurPoints();

    // Picture mode hands the move over with the event's own position.
    D::ModeOutil = OutilRetouche;
    x = 111.4f;
    y = 97.6f;
    vector_drag::IsInBezierRegionsMove(x, y);
    EXPECT_EQ(x, 111.4f);
    EXPECT_EQ(y, 97.6f);
}

TEST_F(NodeDragTest, IndicesThePageDoesNotHoldChangeNothing) {
    Poser({Droit({10, 10}, {40, 10}, true), Droit({40, 10}, {40, 40})}, true);
    const std::vector<NoeudChemin> avant = D::Objets[1].Noeuds;
    D::TangentesLiees = vb::True;
    struct Cas {
        int32_t objet, noeud, genre;
    };
    for (const Cas c : {Cas{1, -1, PoigneePointDebut}, Cas{1, 2, PoigneeControle1}, Cas{1, 7, PoigneeControle2},
                        Cas{1, -3, PoigneePointFin}, Cas{1, 2, PoigneeSegment}, Cas{0, 0, PoigneePointDebut},
                        Cas{-2, 0, PoigneeControle1}, Cas{2, 0, PoigneeSegment}, Cas{-1, 0, PoigneeObjet}}) {
        D::DistanceSaisieDebut = D::DistanceSaisieFin = 1;
        D::TypePoignee = c.genre;
        D::IndexSurvol = c.objet;
        D::NoeudSurvol = c.noeud;
        D::SourisPixelX = D::SourisPixelY = 100;
        float x = D::SourisX = 105, y = D::SourisY = 103;
        vector_drag::IsInBezierRegionsMove(x, y);
        x = 105;
        y = 103;
        D::ModeOutil = OutilRetouche;
        retouch_drag::IsInBezierRegionsRetoucheMove(x, y);
        D::ModeOutil = OutilChemin;
        for (size_t k = 0; k < avant.size(); ++k)
            EXPECT_EQ(D::Objets[1].Noeuds[k].Points, avant[k].Points) << c.objet << " " << c.noeud << " " << c.genre;
    }
}

// The first control point of node 1 dragged with linked tangents: the second
// control point of node 0 turns about the shared anchor, away from it.
TEST_F(NodeDragTest, FirstControlPointTurnsTheFacingOneAndItsRegionFollows) {
    Poser({Noeud({60, 100}, {70, 100}, {97.6f, 98.2f}, {100, 100}, true), Noeud({100, 100}, {104, 103}, {130, 100}, {140, 100})},
          false);
    D::TangentesLiees = vb::True;
    const QPointF regionAvant = CentreRegion(0, 2);
    Glisser(PoigneeControle1, 1, 2, 1);
    ExpectPoint({106, 104}, N(1).Points[1]);
    ExpectPoint({97.50385f, 98.33590f}, N(0).Points[2]);
    const QPointF deplacement = CentreRegion(0, 2) - regionAvant;
    EXPECT_NEAR(deplacement.x(), -0.09615, 1e-4);
    EXPECT_NEAR(deplacement.y(), 0.13590, 1e-4);
    ExpectRegionsSurPoints();

    // Without linked tangents only the dragged point moves.
    D::TangentesLiees = vb::False;
    const PointF f = N(0).Points[2];
    Glisser(PoigneeControle1, 1, -3, 5);
    ExpectPoint({103, 109}, N(1).Points[1]);
    EXPECT_EQ(N(0).Points[2], f);
}

// A corner (the facing handle not opposite) and a drag level with the anchor:
// the facing handle lands exactly opposite the dragged one, on either side,
// and its region lands on it.
TEST_F(NodeDragTest, FacingHandleLandsOppositeAtCornersAndLevelWithTheAnchor) {
    struct Cas {
        PointF f, d, pas, attendu;
    };
    const float r17 = std::sqrt(17.0f);
    for (const Cas c : {Cas{{100, 95}, {104, 103}, {0, 0}, {96, 97}},
                        Cas{{96, 99}, {104, 101}, {0, -1}, {100 - r17, 100}},
                        Cas{{104, 99}, {96, 101}, {0, -1}, {100 + r17, 100}}}) {
        Reinitialiser();
        D::Objets.resize(1);
        Poser({Noeud({60, 100}, {70, 100}, c.f, {100, 100}, true), Noeud({100, 100}, c.d, {130, 100}, {140, 100})}, false);
        D::TangentesLiees = vb::True;
        Glisser(PoigneeControle1, 1, c.pas.X, c.pas.Y);
        ExpectPoint(c.attendu, N(0).Points[2]);
        ExpectRegionsSurPoints();
    }
}

// The second control point's facing point, by where the segment ends.
TEST_F(NodeDragTest, SecondControlPointFindsItsFacingPointAtTheJoint) {
    // Figures: nodes 0-1, node 2 alone, nodes 3-4; the object is closed.
    auto chemin = [] {
        return std::vector<NoeudChemin>{
            Droit({0, 0}, {50, 0}, true), Droit({50, 0}, {0, 0}),
            Noeud({200, 100}, {210, 90}, {240, 90}, {200, 100}, true),
            Droit({300, 0}, {350, 0}, true), Droit({350, 0}, {300, 0})};
    };
    struct Cas {
        int32_t j;       // dragged node
        int32_t k;       // node whose first control point turns about its start
    };
    for (const Cas c : {Cas{0, 1}, Cas{1, 0}, Cas{2, 2}, Cas{4, 3}}) {
        Reinitialiser();
        D::Objets.resize(1);
        Poser(chemin(), true);
        D::TangentesLiees = vb::True;
        const std::vector<NoeudChemin> avant = D::Objets[1].Noeuds;
        Glisser(PoigneeControle2, c.j, 3, 7);
        const PointF d = N(c.j).Points[2], a = N(c.k).Points[0], f = N(c.k).Points[1];
        // f lies on the line through d and the anchor, on the far side.
        const double vx = d.X - a.X, vy = d.Y - a.Y, fx = f.X - a.X, fy = f.Y - a.Y;
        EXPECT_NEAR(vx * fy - vy * fx, 0, 1e-2) << "node " << c.j;
        EXPECT_LT(vx * fx + vy * fy, 0) << "node " << c.j;
        for (size_t k = 0; k < avant.size(); ++k) {
            if (int32_t(k) == c.j || int32_t(k) == c.k) continue;
            EXPECT_EQ(D::Objets[1].Noeuds[k].Points, avant[k].Points) << "node " << k << " moved, dragged " << c.j;
        }
        ExpectRegionsSurPoints();
    }
}

TEST_F(NodeDragTest, AnchorDragsCarryTheJoint) {
    // Inside a figure: both handles at the joint follow the anchor.
    Poser({Droit({0, 0}, {30, 0}, true), Droit({30, 0}, {30, 30}), Droit({30, 30}, {0, 30})}, false);
    Glisser(PoigneePointDebut, 1, 4, -2);
    ExpectPoint({34, -2}, N(1).Points[0]);
    ExpectPoint({34, 8}, N(1).Points[1]);
    ExpectPoint({34, -2}, N(0).Points[3]);
    ExpectPoint({24, -2}, N(0).Points[2]);
    // The free end of the last figure takes its incoming handle along.
    Glisser(PoigneePointFin, 2, -5, 5);
    ExpectPoint({-5, 35}, N(2).Points[3]);
    ExpectPoint({5, 35}, N(2).Points[2]);
    ExpectRegionsSurPoints();

    // First node of a closed figure: the closing node's end follows; its
    // incoming handle only with linked tangents.
    for (const bool liees : {false, true}) {
        Reinitialiser();
        D::Objets.resize(1);
        Poser({Droit({0, 0}, {30, 0}, true), Droit({30, 0}, {30, 30}), Droit({30, 30}, {0, 0})}, true);
        D::TangentesLiees = vb::ToBool16(liees);
        Glisser(PoigneePointDebut, 0, 2, 2);
        ExpectPoint({2, 2}, N(2).Points[3]);
        ExpectPoint(liees ? PointF{12, 12} : PointF{10, 10}, N(2).Points[2]);
        ExpectRegionsSurPoints();
    }
}

// With node propagation on, the regions follow whatever the propagation moved.
TEST_F(NodeDragTest, RegionsFollowThePropagatedMove) {
    Poser({Droit({0, 0}, {30, 0}, true), Droit({30, 0}, {30, 30})}, false);
    D::MarquerExtremites = vb::True;
    Glisser(PoigneePointDebut, 1, 6, 6);
    ExpectPoint({36, 6}, N(1).Points[0]);
    ExpectRegionsSurPoints();
    Glisser(PoigneePointFin, 1, 6, 6);
    ExpectPoint({36, 36}, N(1).Points[3]);
    ExpectRegionsSurPoints();
}

TEST(BendWeights, GrowTowardTheNearerAnchor) {
    struct Cas {
        float debut, fin;
        double w1, w2;
    };
    for (const Cas c : {Cas{1, 1, 1.4, 1.4}, Cas{1, 3, 2.2, 0.6}, Cas{3, 1, 0.6, 2.2}, Cas{0, 5, 3, -0.2}, Cas{5, 0, -0.2, 3}}) {
        const vector_drag::Poids w = vector_drag::PoidsSaisie(c.debut, c.fin);
        EXPECT_NEAR(w.w1, c.w1, 1e-12) << c.debut << " " << c.fin;
        EXPECT_NEAR(w.w2, c.w2, 1e-12) << c.debut << " " << c.fin;
    }
}

TEST_F(NodeDragTest, BendMovesBothControlPointsByTheirWeights) {
    Poser({Droit({0, 0}, {30, 0}, true), Droit({30, 0}, {60, 0}), Droit({60, 0}, {90, 0})}, false);
    D::DistanceSaisieDebut = D::DistanceSaisieFin = 15;
    Glisser(PoigneeSegment, 1, 10, 0);
    ExpectPoint({54, 0}, N(1).Points[1]);
    ExpectPoint({64, 0}, N(1).Points[2]);
    ExpectPoint({30, 0}, N(1).Points[0]);
    ExpectPoint({60, 0}, N(1).Points[3]);
    ExpectRegionsSurPoints();
}

// Grab at t = 5/8, so the first control point moves by the step itself.
TEST_F(NodeDragTest, BendTurnsTheTangentAtTheStartAnchor) {
    Poser({Noeud({60, 110}, {80, 110}, {96, 103}, {100, 100}, true), Noeud({100, 100}, {104, 97}, {120, 90}, {140, 100})},
          false);
    D::TangentesLiees = vb::True;
    D::DistanceSaisieDebut = 5;
    D::DistanceSaisieFin = 3;
    const QPointF regionAvant = CentreRegion(0, 2);
    Glisser(PoigneeSegment, 1, -1, -1);
    ExpectPoint({103, 96}, N(1).Points[1]);
    ExpectPoint({97, 104}, N(0).Points[2], 2e-5f);
    const QPointF deplacement = CentreRegion(0, 2) - regionAvant;
    EXPECT_NEAR(deplacement.x(), 1, 1e-4);
    EXPECT_NEAR(deplacement.y(), 1, 1e-4);
}

// The end side: the next node's first control point, or on a closed path the
// figure's first node's, turns about its anchor away from the moved point.
TEST_F(NodeDragTest, BendTurnsTheTangentAtTheEndAnchor) {
    struct Cas {
        bool ferme;
        int32_t j;
        int32_t k; // node whose first control point turns; -1 none
    };
    for (const Cas c : {Cas{false, 0, 1}, Cas{false, 1, -1}, Cas{true, 0, 1}, Cas{true, 1, 0}, Cas{true, 2, 2}}) {
        Reinitialiser();
        D::Objets.resize(1);
        // Figure of nodes 0-1, then a figure of the single node 2.
        Poser({Droit({0, 0}, {60, 0}, true), Droit({60, 0}, {0, 30}), Noeud({200, 0}, {220, -20}, {240, 20}, {200, 0}, true)},
              c.ferme);
        D::TangentesLiees = vb::True;
        D::DistanceSaisieDebut = D::DistanceSaisieFin = 10;
        const std::vector<NoeudChemin> avant = D::Objets[1].Noeuds;
        Glisser(PoigneeSegment, c.j, 0, 10);
        if (c.k >= 0) {
            const PointF e = N(c.j).Points[2], a = N(c.k).Points[0], f = N(c.k).Points[1];
            const double vx = e.X - a.X, vy = e.Y - a.Y, fx = f.X - a.X, fy = f.Y - a.Y;
            EXPECT_NEAR(vx * fy - vy * fx, 0, 1e-2) << c.ferme << " " << c.j;
            EXPECT_LT(vx * fx + vy * fy, 0) << c.ferme << " " << c.j;
        }
        for (size_t k = 0; k < avant.size(); ++k) {
            if (int32_t(k) == c.j || int32_t(k) == c.k) continue;
            // The start side's tangent, inside a figure.
            if (avant[size_t(c.j)].DebutFigure == 0 && int32_t(k) + 1 == c.j) continue;
            EXPECT_EQ(D::Objets[1].Noeuds[k].Points, avant[k].Points) << "node " << k << " dragged " << c.j;
        }
        ExpectRegionsSurPoints();
    }
}

TEST_F(NodeDragTest, BendOnlyWhereTheToolAllowsIt) {
    struct Cas {
        int32_t mode;
        uint8_t genre;
        float debut, fin;
    };
    for (const Cas c : {Cas{OutilSelection, 1, 1, 1}, Cas{OutilChemin, object_kinds::GenreEtoile, 1, 1},
                        Cas{OutilChemin, object_kinds::GenreRectangleArrondi, 1, 1}, Cas{OutilChemin, 1, 0, 0},
                        Cas{OutilMainLevee, 1, 1, 1}}) {
        Reinitialiser();
        D::Objets.resize(1);
        Poser({Droit({0, 0}, {30, 0}, true), Droit({30, 0}, {60, 0})}, false, c.genre);
        const std::vector<NoeudChemin> avant = D::Objets[1].Noeuds;
        D::ModeOutil = c.mode;
        D::DistanceSaisieDebut = c.debut;
        D::DistanceSaisieFin = c.fin;
        Glisser(PoigneeSegment, 1, 10, 10);
        for (size_t k = 0; k < avant.size(); ++k)
            EXPECT_EQ(D::Objets[1].Noeuds[k].Points, avant[k].Points) << c.mode << " " << int(c.genre);
    }
}

TEST_F(NodeDragTest, PictureModeMovesAnchorsDirectlyAndBendsNothing) {
    Poser({Droit({0, 0}, {30, 0}, true), Droit({30, 0}, {60, 0})}, false);
    D::ModeOutil = OutilRetouche;
    D::MarquerExtremites = vb::True;
    D::DistanceSaisieDebut = D::DistanceSaisieFin = 1;
    D::TypePoignee = PoigneePointDebut;
    D::IndexSurvol = 1;
    D::NoeudSurvol = 1;
    D::SourisPixelX = D::SourisPixelY = 100;
    D::SourisX = D::SourisY = 0; // not read in picture mode
    float x = 103, y = 104;
    vector_drag::IsInBezierRegionsMove(x, y);
    EXPECT_EQ(x, 103);
    ExpectPoint({33, 4}, N(1).Points[0]);
    ExpectPoint({43, 4}, N(1).Points[1]);
    ExpectPoint({23, 4}, N(0).Points[2]);
    ExpectRegionsSurPoints();

    const std::vector<NoeudChemin> avant = D::Objets[1].Noeuds;
    D::TypePoignee = PoigneeSegment;
    vector_drag::IsInBezierRegionsMove(x, y);
    for (size_t k = 0; k < avant.size(); ++k) EXPECT_EQ(D::Objets[1].Noeuds[k].Points, avant[k].Points);
}

} // namespace
