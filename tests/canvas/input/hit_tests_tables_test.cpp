// The table tool's hover test: bodies, cells, characters of the current
// table, inner border pieces and outline sides; and the drag-time test.
#include "hit_tests_fixture.h"

#include "canvas/state_canvas.h"
#include "core/state_resources.h"
#include "document/state_editing.h"
#include "document/tool_modes.h"
#include "platform/gdip_region.h"

#include <functional>

namespace {

namespace D = mod_Declaration;
using namespace tool_modes;
using namespace hit_fixture;
using hit_tests::Curseur;

// Table 1: 3 columns x 2 rows of 60 x 40 cells at (100, 100); cells 0 1 2 on
// the first row, 3 4 5 on the second; each cell's left and top edges are its
// border pieces; outline sides top, right, bottom, left.
class TableauTest : public HitTest {
protected:
    // The base set-up runs first, so the tool and page chosen here are laid over its state. Page
    // objects count from 1, which is why the table is D::Objets[1] below; the last argument of
    // Tableau is its stacking rank.
    void SetUp() override {
        HitTest::SetUp();
        D::ModeOutil = OutilTableau;
        Page({Tableau(100, 100, 3, 2, 60, 40, 1)});
    }
};

// The table covers (100,100)-(280,180), so (190,160) falls in column 1 (x 160-220) of row 1 (y
// 140-180): cell 1 * 3 + 1 = 4. The inner border rows aim 2 units inside the cell that owns the
// edge: x = 162 is beside the left edge of cell 1, y = 142 just under the top edge of cell 3.
TEST_F(TableauTest, HoverAnswers) {
    const struct Cas {
        const char* nom;
        float x, y;
        int16_t S;
        int32_t genre;
        int32_t index;
        Curseur curseur;
        // Both hooks do nothing by default, so a row may stop after its cursor. The verifier holds
        // checks on fields that matter to that row alone.
        std::function<void()> preparer = [] {};
        std::function<void()> verifier = [] {};
    } cas[] = {
        {"inside a cell", 190, 160, 0, PoigneeCellule, 1, Curseur::Texte, [] {},
         [] { EXPECT_EQ(D::CelluleSurvol, 4); }},
        {"near an inner vertical border", 162, 120, 0, PoigneeLargeur, 1, Curseur::RedimH, [] {},
         [] { EXPECT_EQ(D::BordColonneSurvol, 1); }},
        {"near an inner horizontal border", 130, 142, 0, PoigneeHauteur, 1, Curseur::RedimV, [] {},
         [] { EXPECT_EQ(D::BordLigneSurvol, 3); }},
        {"top side beats the border piece on it", 130, 101, 0, PoigneeSegment, 1, Curseur::FlecheBas, [] {},
         [] { EXPECT_EQ(D::NoeudSurvol, 0); }},
        {"right side", 279, 120, 0, PoigneeSegment, 1, Curseur::RedimH, [] {}, [] { EXPECT_EQ(D::NoeudSurvol, 1); }},
        {"bottom side", 130, 179, 0, PoigneeSegment, 1, Curseur::RedimV, [] {}, [] { EXPECT_EQ(D::NoeudSurvol, 2); }},
        {"left side", 101, 120, 0, PoigneeSegment, 1, Curseur::FlecheDroite, [] {},
         [] { EXPECT_EQ(D::NoeudSurvol, 3); }},
        {"outside", 50, 50, 0, PoigneeAucune, 0, Curseur::Fleche},
        {"Alt: kind updated, cursor kept", 190, 160, 4, PoigneeCellule, 1, Curseur::Inchange},
        {"a covered cell is not hit", 250, 160, 0, PoigneeObjet, 1, Curseur::Deplacer,
         [] { D::Objets[1].Cellules[5].Fusionnee = vb::True; }},
        {"a hidden table, borders included, is never hit", 162, 120, 0, PoigneeAucune, 0, Curseur::Fleche,
         [] { D::Objets[1].Visible = vb::False; }},
        {"a cell outside the table tool", 190, 160, 0, PoigneeCellule, 1, Curseur::Deplacer,
         [] { D::ModeOutil = OutilSelection; }},
        {"a character of the current table", 195, 160, 0, PoigneeCellule, 1, Curseur::Texte,
         [] {
             // Character regions count only for the current table, hence this line. The null entry
             // and the default-constructed region must both be passed over: (195,160) has to reach
             // entry 3, the square centred there.
             D::ObjetCourant = 1;
             D::Objets[1].Cellules[4].RegionsCaracteres = {nullptr, std::make_shared<qb::GdipRegion>(),
                                                           Carre(185, 160, 6), Carre(195, 160, 6)};
         },
         [] {
             EXPECT_EQ(D::CaractereSurvol, 3);
             EXPECT_EQ(D::CelluleSurvol, 4);
         }},
        {"no current table: the character index is kept", 195, 160, 0, PoigneeCellule, 1, Curseur::Texte,
         [] { D::Objets[1].Cellules[4].RegionsCaracteres = {Carre(195, 160, 6)}; },
         [] { EXPECT_EQ(D::CaractereSurvol, 77); }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // Each row rebuilds the fixture, because the preparers hide the table, cover cells or
        // change the tool, and the next row must not inherit that.
        SetUp();
        // 77 is no character index of this page, so finding it afterwards proves the field was not
        // written.
        D::CaractereSurvol = 77;
        c.preparer();
        const Curseur curseur = hit_tests::WhatRegionOverTableau(c.x, c.y, c.S);
        EXPECT_EQ(D::TypePoignee, c.genre);
        EXPECT_EQ(D::IndexSurvol, c.index);
        EXPECT_EQ(curseur, c.curseur);
        c.verifier();
    }
}

TEST_F(TableauTest, OverlappingTables) {
    // Table 1 is on top, table 2 comes later in the array.
    Page({Tableau(100, 100, 3, 2, 60, 40, 2), Tableau(130, 120, 3, 2, 60, 40, 1)});
    // The point lies in cell 4 of table 1 and in cell 0 of table 2. Among cells the later table in
    // the array wins, even though table 1 has the higher rank.
    hit_tests::WhatRegionOverTableau(175, 150, 0);
    EXPECT_EQ(D::TypePoignee, PoigneeCellule);
    EXPECT_EQ(D::IndexSurvol, 2);
    EXPECT_EQ(D::CelluleSurvol, 0);
    hit_tests::WhatRegionOverTableau(110, 110, 0);
    EXPECT_EQ(D::IndexSurvol, 1);
    // Over the bodies alone (their cells covered), the topmost table answers.
    for (ObjetDessin* t : {&D::Objets[1], &D::Objets[2]})
        for (CelluleTableau& cellule : t->Cellules) cellule.Fusionnee = vb::True;
    // With the cells covered the same point is decided by rank, so the answer moves from table 2
    // to table 1.
    hit_tests::WhatRegionOverTableau(175, 150, 0);
    EXPECT_EQ(D::TypePoignee, PoigneeObjet);
    EXPECT_EQ(D::IndexSurvol, 1);
}

TEST_F(TableauTest, HeldButtonFollowsTheCellOfASelectionDrag) {
    D::SourisEnfoncee = vb::True;
    D::ObjetCourant = 1;
    // Preset answers that differ from what (250,160), a point in cell 5, would give, so a write by
    // the call would show.
    D::TypePoignee = PoigneeObjet;
    D::IndexSurvol = 1;
    D::CelluleSurvol = 2;
    // Outside a cell-text selection drag nothing changes.
    EXPECT_EQ(hit_tests::WhatRegionOverTableau(250, 160, 0), Curseur::Inchange);
    EXPECT_EQ(D::TypePoignee, PoigneeObjet);
    EXPECT_EQ(D::CelluleSurvol, 2);

    // With this kind pressed, the held button lets the test follow the pointer from cell to cell,
    // while the cursor stays as it is.
    D::PoigneeTableauEnfoncee = PoigneeCellule;
    EXPECT_EQ(hit_tests::WhatRegionOverTableau(250, 160, 0), Curseur::Inchange);
    EXPECT_EQ(D::TypePoignee, PoigneeCellule);
    EXPECT_EQ(D::CelluleSurvol, 5);
    hit_tests::WhatRegionOverTableau(50, 50, 0);
    EXPECT_EQ(D::TypePoignee, PoigneeAucune);
    EXPECT_EQ(D::CelluleSurvol, 5); // kept when no cell matches

    D::ObjetCourant = 0; // the current object is not a table: nothing changes
    // (190,160) would give a cell if the current object were a table, so the preset kind must
    // survive.
    D::TypePoignee = PoigneeObjet;
    hit_tests::WhatRegionOverTableau(190, 160, 0);
    EXPECT_EQ(D::TypePoignee, PoigneeObjet);
}

} // namespace
