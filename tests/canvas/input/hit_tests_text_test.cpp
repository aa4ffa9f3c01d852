// The text tool's hover test, the drag of selected text and the tab drags.
#include "hit_tests_fixture.h"

#include "canvas/state_canvas.h"
#include "core/state_resources.h"
#include "document/state_editing.h"
#include "document/state_transformation.h"
#include "document/tool_modes.h"
#include "platform/gdip_path.h"
#include "platform/gdip_region.h"

#include <QTransform>
#include <functional>

namespace {

namespace D = mod_Declaration;
using namespace tool_modes;
using namespace hit_fixture;
using hit_tests::Curseur;

// 1  text (100,100)-(300,200), rank 1; three runs of five characters, the
//    characters 8 wide at x = 105 + 10 c, y = 150
// 2  text (150,120)-(250,180), rank 2: above 1
// 3  text (400,100)-(600,200), rank 3
// 4  text (0,0)-(200,100) in its own frame, turned by 30 degrees and placed at (300,400)
// The frame regions are cleared: each case sets those it needs.
class TexteTest : public HitTest {
protected:
    // QTransform applies the last call to a point first: the point is turned about the frame's own
    // origin, then moved. (100,0) goes to about (86.6,50) and then to (386.6,450). In the other
    // order the offset would be turned as well.
    static QTransform Tourne() {
        QTransform m;
        m.translate(300, 400);
        m.rotate(30);
        return m;
    }

    void SetUp() override {
        HitTest::SetUp();
        D::ModeOutil = OutilTexte;
        ObjetDessin tourne = Rectangle(QRectF(0, 0, 200, 100), 4, 0, 6);
        // The outline is stored in page coordinates, so each node point goes through the matrix.
        // The frame was built upright first because its sides are only easy to name there.
        for (NoeudChemin& n : tourne.Noeuds)
            for (PointF& p : n.Points) {
                const QPointF q = Tourne().map(QPointF(p.X, p.Y));
                p = PointF{float(q.x()), float(q.y())};
            }
        // The same matrix is kept with the object, since the rows for the turned frame expect its
        // sides to be told apart in its own coordinates. It must match the mapping of the points
        // above.
        tourne.Matrice = std::make_shared<QTransform>(Tourne());
        Page({Rectangle(QRectF(100, 100, 200, 100), 1, 0, 6), Rectangle(QRectF(150, 120, 100, 60), 2, 0, 6),
              Rectangle(QRectF(400, 100, 200, 100), 3, 0, 6), tourne});
        // Starts at 1 to pass over the placeholder. Clearing these regions keeps a frame or tab
        // from answering in a row that did not ask for it.
        for (size_t i = 1; i < D::Objets.size(); ++i) {
            ObjetDessin& o = D::Objets[i];
            o.RegionCadreTexte.reset();
            o.RegionPoignee1.reset();
            o.RegionPoignee2.reset();
            o.RegionPoignee3.reset();
        }
        ObjetDessin& texte = D::Objets[1];
        // Squares 8 wide at a pitch of 10 leave gaps of 2, so the centre of a character belongs to
        // that character alone. Here index 0 is a real character.
        for (int c = 0; c < 15; ++c) texte.RegionsCaracteres.push_back(Carre(105.0f + 10 * c, 150, 8));
        texte.Runs.resize(3);
        // Runs begin at characters 0, 5 and 10, so character 7 is run 1, offset 2. The selection
        // cases depend on this split.
        for (int r = 0; r < 3; ++r) texte.Runs[r].Debut = 5 * r;
    }

    static QPointF SurLeCadreTourne(float x, float y) { return Tourne().map(QPointF(x, y)); }
};

struct Cas {
    const char* nom;
    float x, y;
    int16_t S;
    int32_t genre;
    int32_t index;
    Curseur curseur;
    std::function<void()> preparer = [] {};
    std::function<void()> verifier = [] {};
};

TEST_F(TexteTest, HoverAnswers) {
    // Each point is 1 unit inside a side of the 200 x 100 frame. On the page they land near
    // (452,534) and (337,536), at almost the same height, so page coordinates alone would not tell
    // the right side from the bottom one.
    const QPointF droite = SurLeCadreTourne(199, 40), bas = SurLeCadreTourne(100, 99);
    const Cas cas[] = {
        {"nothing", 50, 50, 0, PoigneeAucune, 0, Curseur::Fleche},
        {"a text body", 120, 110, 0, PoigneeObjet, 1, Curseur::Fleche},
        {"the text above", 200, 125, 0, PoigneeObjet, 2, Curseur::Fleche},
        {"the current text wins over the one above", 200, 125, 0, PoigneeObjet, 1, Curseur::Fleche,
         [] { D::ObjetCourant = 1; }},
        {"unless it is locked", 200, 125, 0, PoigneeObjet, 2, Curseur::Fleche,
         [] {
             // Being current normally puts text 1 ahead of text 2; the lock takes that away and
             // rank decides again.
             D::ObjetCourant = 1;
             D::Objets[1].Verrouille = vb::True;
         }},
        {"a character", 115, 150, 0, PoigneeCaractere, 1, Curseur::Texte, [] {},
         [] { EXPECT_EQ(D::CaractereSurvol, 1); }},
        {"a later object's character replaces it", 205, 150, 0, PoigneeCaractere, 2, Curseur::Texte,
         [] { D::Objets[2].RegionsCaracteres = {Carre(195, 150), Carre(205, 150)}; },
         [] { EXPECT_EQ(D::CaractereSurvol, 1); }},
        {"a frame region ends the test", 205, 150, 0, PoigneeCadreTexte, 1, Curseur::Deplacer,
         [] {
             // Character 10 of text 1, the frame region of text 1 and character 1 of text 2 all
             // lie at (205,150). The character of text 1 is recorded first, then its frame region
             // stops the walk before text 2, so the index stays 10.
             D::Objets[1].RegionCadreTexte = Carre(205, 150);
             D::Objets[2].RegionsCaracteres = {Carre(195, 150), Carre(205, 150)};
         },
         [] { EXPECT_EQ(D::CaractereSurvol, 10); }},
        {"right side near the bottom corner", 598, 198, 0, PoigneeLargeur, 3, Curseur::RedimH},
        {"bottom side", 500, 198, 0, PoigneeHauteur, 3, Curseur::RedimV},
        {"exactly 10 from the right side is not the right side", 590, 199, 0, PoigneeHauteur, 3, Curseur::RedimV},
        {"9 from the right side", 591, 199, 0, PoigneeLargeur, 3, Curseur::RedimH},
        {"turned frame: right side in its own frame", float(droite.x()), float(droite.y()), 0, PoigneeLargeur, 4,
         Curseur::RedimH},
        {"turned frame: bottom side in its own frame", float(bas.x()), float(bas.y()), 0, PoigneeHauteur, 4,
         Curseur::RedimV},
        {"the outline elsewhere goes on", 500, 102, 0, PoigneeObjet, 3, Curseur::Fleche},
        {"polygon handle", 420, 95, 0, PoigneeCadreTexte4, 3, Curseur::Inchange,
         [] { D::Objets[3].RegionPoignee3 = Carre(420, 95); }},
        {"Alt: cursor kept", 120, 110, 4, PoigneeObjet, 1, Curseur::Inchange},
        {"hidden texts are never hit", 120, 110, 0, PoigneeAucune, 0, Curseur::Fleche,
         [] { D::Objets[1].Visible = vb::False; }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        SetUp();
        // A leftover cell number that every row must see cleared, hits and misses alike.
        D::CelluleSurvol = 3;
        c.preparer();
        const Curseur curseur = hit_tests::WhatRegionOverTexte(c.x, c.y, c.S);
        EXPECT_EQ(D::TypePoignee, c.genre);
        EXPECT_EQ(D::IndexSurvol, c.index);
        EXPECT_EQ(D::CelluleSurvol, 0);
        EXPECT_EQ(curseur, c.curseur);
        c.verifier();
    }
}

// Over the selected text the arrow (a press there drags it), elsewhere the
// I-beam; the selection may run either way from its anchor.
TEST_F(TexteTest, CursorOverSelectedText) {
    const struct {
        const char* nom;
        // Selection ends are run and offset pairs. From (1,1) to (1,3) covers characters 6 to 8,
        // both ends included; from (0,3) to (2,2) covers 3 to 11, and character 12, the end
        // itself, is out. Swapping the ends must not change the result.
        int32_t runDebut, posDebut, runFin, posFin;
        int c; // character under the pointer: run c / 5, offset c % 5
        Curseur curseur;
    } cas[] = {
        {"no selection", 1, 2, 1, 2, 7, Curseur::Texte},
        {"one run: first end included", 1, 1, 1, 3, 6, Curseur::Fleche},
        {"one run: last end included", 1, 1, 1, 3, 8, Curseur::Fleche},
        {"one run: past the end", 1, 1, 1, 3, 9, Curseur::Texte},
        {"one run: before the start", 1, 1, 1, 3, 5, Curseur::Texte},
        {"one run: another run", 1, 1, 1, 3, 2, Curseur::Texte},
        {"one run, backward", 1, 3, 1, 1, 6, Curseur::Fleche},
        {"one run, backward: past the end", 1, 3, 1, 1, 9, Curseur::Texte},
        {"runs: at the start", 0, 3, 2, 2, 3, Curseur::Fleche},
        {"runs: before the start", 0, 3, 2, 2, 2, Curseur::Texte},
        {"runs: a run between", 0, 3, 2, 2, 7, Curseur::Fleche},
        {"runs: before the end", 0, 3, 2, 2, 11, Curseur::Fleche},
        {"runs: the end itself is out", 0, 3, 2, 2, 12, Curseur::Texte},
        {"runs, backward: a run between", 2, 2, 0, 3, 7, Curseur::Fleche},
        {"runs, backward: at the start", 2, 2, 0, 3, 3, Curseur::Fleche},
        {"runs, backward: the end itself is out", 2, 2, 0, 3, 12, Curseur::Texte},
        {"runs, backward: before the start", 2, 2, 0, 3, 2, Curseur::Texte},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        // No set-up is repeated here: the loop writes the current object and all four selection
        // fields on every pass, so nothing carries over between rows.
        D::ObjetCourant = 1;
        D::SelRunDebut = c.runDebut;
        D::SelPosDebut = c.posDebut;
        D::SelRunFin = c.runFin;
        D::SelPosFin = c.posFin;
        const Curseur curseur = hit_tests::WhatRegionOverTexte(105.0f + 10 * c.c, 150, 0);
        // The cursor means something only if the intended character was hit, so a wrong hit stops
        // the test at once.
        ASSERT_EQ(D::TypePoignee, PoigneeCaractere);
        ASSERT_EQ(D::CaractereSurvol, c.c);
        EXPECT_EQ(curseur, c.curseur);
    }
    // x = 175 is character 7. With Alt held the cursor is left alone even over a character.
    EXPECT_EQ(hit_tests::WhatRegionOverTexte(175, 150, 4), Curseur::Inchange);
}

TEST_F(TexteTest, DragOfSelectedTextPicksTheTarget) {
    D::ObjetCourant = 1;
    D::CelluleSurvol = 3;
    // Text 1 is current and also under the pointer, but the drag picks text 2 by rank; the
    // preference that the hover test gives the current text does not apply.
    hit_tests::WhatRegionOverTexteDeplacer(200, 125);
    EXPECT_EQ(D::TypePoignee, PoigneeObjet);
    EXPECT_EQ(D::ObjetCourant, 2);
    EXPECT_EQ(D::CelluleSurvol, 0);
    hit_tests::WhatRegionOverTexteDeplacer(50, 50);
    EXPECT_EQ(D::TypePoignee, PoigneeAucune);
    // The target is reported in ObjetCourant, so leaving all texts drops the current object as
    // well.
    EXPECT_EQ(D::ObjetCourant, 0);
}

TEST_F(TexteTest, TabDrags) {
    // The fixture cleared all tabs, so these three are the only ones that can answer.
    D::Objets[1].RegionPoignee1 = Carre(120, 90);
    D::Objets[1].RegionPoignee2 = Carre(120, 210);
    D::Objets[3].RegionPoignee1 = Carre(420, 90);
    D::ObjetCourant = 1;
    // The index starts on the dragged text and must stay there on a miss, until the tab of another
    // text is reached.
    D::IndexSurvol = 1;
    EXPECT_EQ(hit_tests::WhatRegionOverTexteDraging(50, 50), Curseur::DeplacerTexte);
    EXPECT_EQ(D::TypePoignee, PoigneeAucune);
    EXPECT_EQ(D::IndexSurvol, 1);
    EXPECT_EQ(hit_tests::WhatRegionOverTexteDraging(120, 90), Curseur::Inchange); // its own frame
    EXPECT_EQ(D::TypePoignee, PoigneeTexteDeplacer);
    EXPECT_EQ(hit_tests::WhatRegionOverTexteDraging(120, 210), Curseur::Inchange);
    EXPECT_EQ(D::TypePoignee, PoigneeTexteCouper);
    // The tab of another text gives the paste cursor and moves the index to that text; the dragged
    // text's own tabs left the cursor alone.
    EXPECT_EQ(hit_tests::WhatRegionOverTexteDraging(420, 90), Curseur::CollerTexte);
    EXPECT_EQ(D::TypePoignee, PoigneeTexteDeplacer);
    EXPECT_EQ(D::IndexSurvol, 3);
    // Hiding the text takes its tab out of the test, so the same point gives the miss cursor
    // again.
    D::Objets[3].Visible = vb::False;
    EXPECT_EQ(hit_tests::WhatRegionOverTexteDraging(420, 90), Curseur::DeplacerTexte);
}

} // namespace
