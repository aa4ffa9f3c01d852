// The pen and freehand tools' hover test: segments to cut, free ends to
// extend, and the preview of the part a cut keeps.
#include "hit_tests_fixture.h"

#include "canvas/state_canvas.h"
#include "core/state_resources.h"
#include "document/state_editing.h"
#include "document/tool_modes.h"
#include "platform/gdip_path.h"
#include "platform/gdip_region.h"
#include "ui/state_ribbon.h"

namespace {

namespace D = mod_Declaration;
using namespace tool_modes;
using namespace hit_fixture;
using hit_tests::Curseur;

// 1  open path (100,100) - (200,100) - (300,100)
// 2  a path of two figures: (100,500)-(200,500), then (100,600)-(200,600)-(300,600)
// 3  a path that ends where it starts: (400,100) - (500,100) - (500,200) - (400,100)
// 4-8  a text, a picture, a table, a hidden shape and an every-page copy, all
//      with a segment through (150,300)
class ConstructionTest : public HitTest {
protected:
    void SetUp() override {
        HitTest::SetUp();
        D::ModeOutil = OutilBezier;
        ObjetDessin deuxFigures = Ligne({QPointF(100, 500), QPointF(200, 500)}, 2);
        ObjetDessin seconde = Ligne({QPointF(100, 600), QPointF(200, 600), QPointF(300, 600)}, 2);
        for (const NoeudChemin& n : seconde.Noeuds) deuxFigures.Noeuds.push_back(n);
        std::vector<ObjetDessin> page{Ligne({QPointF(100, 100), QPointF(200, 100), QPointF(300, 100)}, 1),
                                      deuxFigures,
                                      Ligne({QPointF(400, 100), QPointF(500, 100), QPointF(500, 200), QPointF(400, 100)}, 3)};
        for (uint8_t genre : {6, 10, 11, 1, 101}) {
            page.push_back(Ligne({QPointF(100, 300), QPointF(200, 300)}, static_cast<int16_t>(page.size() + 1)));
            page.back().TypeObjet = genre;
        }
        page[6].Visible = vb::False;
        Page(std::move(page));
    }

    // The hover test with the constrained pointer at the same place.
    static void Survoler(float x, float y) {
        D::SourisX = x;
        D::SourisY = y;
        EXPECT_EQ(hit_tests::WhatRegionOverConstruction(x, y, 0), Curseur::Inchange);
    }
};

QPointF Dernier(const qb::GdipPath& chemin) { return chemin.Points().back(); }

TEST_F(ConstructionTest, SegmentsAndFreeEnds) {
    const struct {
        const char* nom;
        float x, y;
        int32_t genre, index, noeud;
    } cas[] = {
        {"a segment", 150, 102, PoigneeSegment, 1, 0},
        {"the second segment", 250, 102, PoigneeSegment, 1, 1},
        // A free end keeps the node that the segment under it gave.
        {"the free end beats the segment", 298, 101, PoigneeFinChemin, 1, 1},
        {"the free start", 102, 100, PoigneeDebutChemin, 1, 0},
        {"start and end together: the end", 401, 101, PoigneeFinChemin, 3, 2},
        {"texts, pictures, tables, hidden shapes and copies are never hit", 150, 300, PoigneeAucune, 0, -1},
        {"nothing", 150, 150, PoigneeAucune, 0, -1},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        D::NoeudSurvol = 42;
        D::CelluleSurvol = 3;
        Survoler(c.x, c.y);
        EXPECT_EQ(D::TypePoignee, c.genre);
        EXPECT_EQ(D::IndexSurvol, c.index);
        EXPECT_EQ(D::NoeudSurvol, c.noeud < 0 ? 42 : c.noeud);
        EXPECT_EQ(D::CelluleSurvol, 0);
        EXPECT_EQ(static_cast<bool>(D::CheminAvantCoupe), c.genre == PoigneeSegment);
    }
}

TEST_F(ConstructionTest, PreviewFollowsThePointerAndCountsEpisodes) {
    Survoler(150, 102);
    ASSERT_TRUE(D::CheminAvantCoupe);
    EXPECT_EQ(D::CheminAvantCoupe->PointCount(), 4); // the first part of segment 0 alone
    EXPECT_NEAR(Dernier(*D::CheminAvantCoupe).x(), 150, 0.5);
    EXPECT_NEAR(Dernier(*D::CheminAvantCoupe).y(), 100, 1e-3);
    EXPECT_EQ(D::CompteurAideCoupe, 1);
    Survoler(170, 101);
    EXPECT_NEAR(Dernier(*D::CheminAvantCoupe).x(), 170, 0.5);
    EXPECT_EQ(D::CompteurAideCoupe, 1); // one episode for the whole hover
    Survoler(150, 150);
    EXPECT_FALSE(D::CheminAvantCoupe);
    Survoler(250, 99);
    EXPECT_EQ(D::CompteurAideCoupe, 2);
    ASSERT_TRUE(D::CheminAvantCoupe);
    EXPECT_EQ(D::CheminAvantCoupe->PointCount(), 7); // segment 0 whole, then part of segment 1
    EXPECT_NEAR(Dernier(*D::CheminAvantCoupe).x(), 250, 0.5);
}

TEST_F(ConstructionTest, PreviewOfASecondFigure) {
    Survoler(250, 602);
    ASSERT_EQ(D::TypePoignee, PoigneeSegment);
    ASSERT_EQ(D::NoeudSurvol, 2);
    ASSERT_TRUE(D::CheminAvantCoupe);
    const auto figures = D::CheminAvantCoupe->Figures();
    ASSERT_EQ(figures.size(), 2u);
    EXPECT_EQ(D::CheminAvantCoupe->Points()[figures[0].last], QPointF(200, 500));
    EXPECT_EQ(D::CheminAvantCoupe->Points()[figures[1].first], QPointF(100, 600));
    EXPECT_NEAR(Dernier(*D::CheminAvantCoupe).x(), 250, 0.5);
    EXPECT_NEAR(Dernier(*D::CheminAvantCoupe).y(), 600, 1e-3);
    EXPECT_EQ(D::CheminAvantCoupe->fillMode(), qb::FillMode::Winding);
}

TEST_F(ConstructionTest, DetectionOffAndEmptyPage) {
    Survoler(150, 102);
    ASSERT_TRUE(D::CheminAvantCoupe);
    D::DetectionChemins = vb::False;
    Survoler(150, 102);
    EXPECT_FALSE(D::CheminAvantCoupe);
    EXPECT_EQ(D::TypePoignee, PoigneeAucune);
    EXPECT_EQ(D::IndexSurvol, 1); // the indexes keep their values
    EXPECT_EQ(D::NoeudSurvol, 0);

    D::DetectionChemins = vb::True;
    Survoler(150, 102);
    D::Objets.assign(1, ObjetDessin{});
    Survoler(150, 102);
    EXPECT_EQ(D::TypePoignee, PoigneeAucune);
    EXPECT_EQ(D::IndexSurvol, 0);
    EXPECT_TRUE(D::CheminAvantCoupe); // left until a later test reaches the preview step
}

TEST_F(ConstructionTest, NearestPointSearch) {
    // A straight segment whose points are exact in Singles: x = 96 (1 - w).
    ObjetDessin o;
    o.TypeObjet = 1;
    o.Visible = vb::True;
    NoeudChemin n;
    n.Points = {PointF{0, 0}, PointF{32, 0}, PointF{64, 0}, PointF{96, 0}};
    o.Noeuds = {n};
    D::Objets.push_back(o);
    const int32_t k = static_cast<int32_t>(D::Objets.size()) - 1;
    float w = 0;
    // Equally far from the two first samples (x 24 and 72): the search goes
    // towards the end, and settles on the end's side of the middle.
    ASSERT_TRUE(hit_tests::PoidsPointLePlusProche(k, 0, 48, 8, w));
    EXPECT_LT(w, 0.5f);
    EXPECT_GT(w, 0.49f);
    ASSERT_TRUE(hit_tests::PoidsPointLePlusProche(k, 0, 90, -3, w));
    EXPECT_NEAR(96 * (1 - w), 90, 0.5);
    EXPECT_FALSE(hit_tests::PoidsPointLePlusProche(k, 1, 48, 8, w));

    D::CheminAvantCoupe.reset();
    hit_tests::SetPathBeforeCut(k, 1); // past the last node: nothing
    EXPECT_FALSE(D::CheminAvantCoupe);
}

} // namespace
