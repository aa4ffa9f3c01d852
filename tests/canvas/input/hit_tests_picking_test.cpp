// Picking the object under a press from the hover answer, and the selection
// that follows.
#include "hit_tests_fixture.h"

#include "canvas/state_canvas.h"
#include "core/state_resources.h"
#include "document/state_editing.h"
#include "document/state_transformation.h"
#include "document/tool_modes.h"

#include <vector>

namespace {

namespace D = mod_Declaration;
using namespace tool_modes;
using namespace hit_fixture;

// 1  filled square (100,100)-(200,200), rank 2, over
// 2  filled square (150,150)-(250,250), rank 1
// 3  locked square (300,100)-(400,200), rank 4, over
// 4  square at the same place, rank 3
// 5  locked text (500,100)-(600,200), rank 5
// 6  hidden square (100,300)-(200,400), rank 6
// 7, 8  tables at (300,300) and (500,300), ranks 7 and 8
// 9  unfilled square (700,100)-(800,200), rank 9
class PickingTest : public HitTest {
protected:
    void SetUp() override {
        HitTest::SetUp();
        std::vector<ObjetDessin> page{Rectangle(QRectF(100, 100, 100, 100), 2),
                                      Rectangle(QRectF(150, 150, 100, 100), 1),
                                      Rectangle(QRectF(300, 100, 100, 100), 4),
                                      Rectangle(QRectF(300, 100, 100, 100), 3),
                                      Rectangle(QRectF(500, 100, 100, 100), 5, 0, 6),
                                      Rectangle(QRectF(100, 300, 100, 100), 6),
                                      Tableau(300, 300, 2, 2, 50, 50, 7),
                                      Tableau(500, 300, 2, 2, 50, 50, 8),
                                      Rectangle(QRectF(700, 100, 100, 100), 9, 7)};
        page[2].Verrouille = vb::True;
        page[4].Verrouille = vb::True;
        page[5].Visible = vb::False;
        Page(std::move(page));
    }

    // Hover, then press, at one point.
    static bool Presser(float x, float y, bool ctrl = false) {
        hit_tests::WhatRegionOver(x, y, ctrl ? 2 : 0);
        return hit_tests::CourbeSelectedDown(x, y, ctrl);
    }

    static std::vector<int32_t> Selectionnes() {
        std::vector<int32_t> liste;
        for (size_t i = 1; i < D::Objets.size(); ++i)
            if (D::Objets[i].Selectionne != 0) liste.push_back(static_cast<int32_t>(i));
        return liste;
    }

    static void Selectionner(std::initializer_list<int32_t> objets, int32_t courant) {
        for (int32_t i : objets) D::Objets[static_cast<size_t>(i)].Selectionne = vb::True;
        D::MultiSelection = vb::True;
        D::ObjetCourant = courant;
    }
};

TEST_F(PickingTest, PlainPress) {
    const struct {
        const char* nom;
        float x, y;
        int32_t avant;
        bool choisi;
        int32_t apres;
    } cas[] = {
        {"empty canvas: no current object", 50, 50, 4, false, 0},
        {"the higher rank, whatever the array order", 175, 175, 0, true, 1},
        {"a locked square passes to the one below", 350, 150, 0, true, 4},
        {"a locked text is picked", 550, 150, 0, true, 5},
        {"a hidden object never", 150, 350, 4, false, 0},
        {"an unfilled object by its line", 703, 150, 0, true, 9},
        {"an unfilled object's interior is empty canvas", 750, 150, 4, false, 0},
        {"a table", 320, 320, 0, true, 7},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        D::ObjetCourant = c.avant;
        EXPECT_EQ(Presser(c.x, c.y), c.choisi);
        EXPECT_EQ(D::ObjetCourant, c.apres);
        EXPECT_EQ(D::ObjetCourantSauve, c.avant);
    }
}

TEST_F(PickingTest, PressOnAHandleNoObjectTakes) {
    D::ObjetCourant = 4;
    D::TypePoignee = PoigneeContour;
    D::IndexSurvol = 0;
    EXPECT_FALSE(hit_tests::CourbeSelectedDown(50, 50, false));
    EXPECT_EQ(D::ObjetCourant, 4);
}

TEST_F(PickingTest, SegmentOfThePathBeingEdited) {
    D::ModeOutil = OutilChemin;
    D::ObjetCourant = 2;
    hit_tests::WhatRegionOver(250, 200, 0);
    ASSERT_EQ(D::TypePoignee, PoigneeSegment);
    EXPECT_TRUE(hit_tests::CourbeSelectedDown(250, 200, false));
    EXPECT_EQ(D::ObjetCourant, 2);
    D::NoeudSurvol = 9; // a node the object does not have: no hit, nothing changes
    EXPECT_FALSE(hit_tests::CourbeSelectedDown(250, 200, false));
    EXPECT_EQ(D::ObjetCourant, 2);
}

TEST_F(PickingTest, CtrlToggles) {
    D::ObjetCourant = 1;
    EXPECT_TRUE(Presser(120, 120, true)); // Ctrl on the current object alone
    EXPECT_EQ(D::ObjetCourant, 0);
    EXPECT_TRUE(Selectionnes().empty());

    D::ObjetCourant = 0;
    Presser(120, 120, true); // nothing current: it becomes current
    EXPECT_EQ(D::ObjetCourant, 1);
    EXPECT_EQ(D::MultiSelection, vb::False);

    Presser(350, 150, true); // a second object: both selected
    EXPECT_EQ(D::ObjetCourant, 4);
    EXPECT_NE(D::MultiSelection, vb::False);
    EXPECT_EQ(Selectionnes(), (std::vector<int32_t>{1, 4}));

    Presser(550, 150, true); // a third: still several, current unchanged
    EXPECT_EQ(D::ObjetCourant, 4);
    EXPECT_EQ(Selectionnes(), (std::vector<int32_t>{1, 4, 5}));
    Presser(550, 150, true);
    Presser(350, 150, true); // one of two: the other is the single current object
    EXPECT_EQ(D::ObjetCourant, 1);
    EXPECT_EQ(D::MultiSelection, vb::False);
    EXPECT_TRUE(Selectionnes().empty());

    Selectionner({1}, 1);
    Presser(120, 120, true); // the last selected one: nothing selected, nothing current
    EXPECT_EQ(D::ObjetCourant, 0);
    EXPECT_EQ(D::MultiSelection, vb::False);
}

TEST_F(PickingTest, PlainPressAndTheMultiSelection) {
    Selectionner({1, 4}, 4);
    Presser(120, 120); // inside the selection: it stays, the object becomes current
    EXPECT_EQ(D::ObjetCourant, 1);
    EXPECT_NE(D::MultiSelection, vb::False);
    EXPECT_EQ(Selectionnes(), (std::vector<int32_t>{1, 4}));
    Presser(550, 150); // outside it: it ends
    EXPECT_EQ(D::ObjetCourant, 5);
    EXPECT_EQ(D::MultiSelection, vb::False);
    EXPECT_TRUE(Selectionnes().empty());
}

TEST_F(PickingTest, ADifferentTableResetsTheCaret) {
    auto caret = [](int32_t v) {
        D::SelRunDebut = D::SelPosDebut = D::SelRunFin = D::SelPosFin = D::RunCourant = v;
    };
    D::ObjetCourant = 7;
    caret(3);
    Presser(320, 320); // the same table: the caret stays
    EXPECT_EQ(D::SelPosDebut, 3);
    Presser(520, 320);
    EXPECT_EQ(D::ObjetCourant, 8);
    for (int32_t v : {D::SelRunDebut, D::SelPosDebut, D::SelRunFin, D::SelPosFin, D::RunCourant}) EXPECT_EQ(v, 0);
}

TEST_F(PickingTest, TextsOnly) {
    hit_tests::WhatRegionOver(550, 150, 0);
    EXPECT_TRUE(hit_tests::CourbeSelectedDownTexte(550, 150));
    EXPECT_EQ(D::ObjetCourant, 5);
    hit_tests::WhatRegionOver(175, 175, 0); // a shape under the pointer: nothing changes
    EXPECT_FALSE(hit_tests::CourbeSelectedDownTexte(175, 175));
    EXPECT_EQ(D::ObjetCourant, 5);
    hit_tests::WhatRegionOver(50, 50, 0);
    EXPECT_FALSE(hit_tests::CourbeSelectedDownTexte(50, 50));
    EXPECT_EQ(D::ObjetCourant, 0);
}

} // namespace
