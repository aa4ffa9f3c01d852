// The hover test of the selection tools and picture mode: guides, contour
// frame, bodies in stacking order, unfilled lines, tool handles and the
// blend layer's centre marker.
#include "hit_tests_fixture.h"

#include "canvas/state_canvas.h"
#include "canvas/state_view.h"
#include "core/state_resources.h"
#include "document/state_editing.h"
#include "document/state_transformation.h"
#include "document/tool_modes.h"
#include "platform/gdip_path.h"
#include "platform/gdip_region.h"
#include "ui/state_containers.h"
#include "ui/state_dialogs.h"
#include "ui/state_ribbon.h"

#include <functional>

namespace {

namespace D = mod_Declaration;
using namespace tool_modes;
using namespace hit_fixture;
using hit_tests::Curseur;

// The page of the general cases:
//  1  filled square (100,100)-(200,200), rank 2
//  2  filled square (150,150)-(250,250), rank 1: below 1 though later in the array
//  3  unfilled square (300,100)-(400,200), rank 4, over
//  4  filled square (320,120)-(380,180), rank 3
//  5  locked picture (500,100)-(600,200), rank 6, over
//  6  filled square at the same place, rank 5
//  7  locked text (500,300)-(600,400), rank 7
//  8  hidden filled square (100,300)-(200,400), rank 8
//  9  text (700,100)-(800,200), rank 9: characters, frame handles and tabs
// Guides: vertical at x = 560, horizontal at y = 380.
class WhatRegionOverTest : public HitTest {
protected:
    // Objects are pushed in index order, so the first one becomes D::Objets[1]. The number after
    // the rectangle is the rank, kept apart from the array order so that the two can disagree, as
    // they do for objects 1 and 2.
    void SetUp() override {
        HitTest::SetUp();
        std::vector<ObjetDessin> page;
        page.push_back(Rectangle(QRectF(100, 100, 100, 100), 2));
        page.push_back(Rectangle(QRectF(150, 150, 100, 100), 1));
        page.push_back(Rectangle(QRectF(300, 100, 100, 100), 4, 7));
        page.push_back(Rectangle(QRectF(320, 120, 60, 60), 3));
        page.push_back(Rectangle(QRectF(500, 100, 100, 100), 6, 0, 10));
        // page.back() is the object just pushed, so the lock has to be set before the next
        // push_back.
        page.back().Verrouille = vb::True;
        page.push_back(Rectangle(QRectF(500, 100, 100, 100), 5));
        page.push_back(Rectangle(QRectF(500, 300, 100, 100), 7, 0, 6));
        page.back().Verrouille = vb::True;
        page.push_back(Rectangle(QRectF(100, 300, 100, 100), 8));
        page.back().Visible = vb::False;
        page.push_back(Rectangle(QRectF(700, 100, 100, 100), 9, 0, 6));
        // The move gives the local vector away; from here on the objects must be reached through
        // D::Objets.
        Page(std::move(page));
        ObjetDessin& texte = D::Objets[9];
        // Entry 0 is a default-constructed region, which covers the whole plane. If it were tested
        // like the others, it would answer for every point before entries 1 and 2 had a chance.
        texte.RegionsCaracteres = {std::make_shared<qb::GdipRegion>(), Carre(705, 150), Carre(715, 150)};
        // The squares are centred on the given point, so the one at the corner (800,200) also
        // answers at (798,198). The two tabs sit 10 units above and below the body, where nothing
        // else on the page can answer.
        texte.RegionCadreTexte = Carre(800, 200);
        texte.RegionPoignee1 = Carre(720, 90);
        texte.RegionPoignee2 = Carre(720, 210);
        texte.RegionPoignee3 = Carre(750, 95);
        // Entry 0 of each guide list is a placeholder; the real guide is entry 1, the value the
        // cases expect in RepereCourant.
        D::GuidesRegleV = {Repere{}, Repere{560, 0, Droite(560, 0, 560, 1000)}};
        D::GuidesRegleH = {Repere{}, Repere{380, 0, Droite(0, 380, 1000, 380)}};
    }
};

// Shared by the three table-driven tests below. The mode field is applied by AnswersByPrecedence
// alone; the other two take their tool from their fixture's SetUp.
struct Cas {
    const char* nom;
    int32_t mode;
    float x, y;
    int16_t S;
    int32_t genre;
    int32_t index;
    Curseur curseur;
    std::function<void()> preparer = [] {};
    std::function<void()> verifier = [] {};
};

// Worked rows: (303,150) is 3 units from the left line of object 3 and hits it, while (305,110) is
// 5 units off that line and above object 4, so it hits nothing. At zoom 2 the guide at x = 560
// stands at canvas x = 1120: 1123 is 3 pixels away and answers, 1125 is 5 away and falls through
// to page point (562.5,150), where the locked picture 5 passes the hit on to object 6.
TEST_F(WhatRegionOverTest, AnswersByPrecedence) {
    const Cas cas[] = {
        {"nothing", OutilSelection, 50, 50, 0, PoigneeAucune, 0, Curseur::Fleche},
        {"higher rank wins over array order", OutilSelection, 175, 175, 0, PoigneeObjet, 1, Curseur::Deplacer},
        {"the lower body alone", OutilSelection, 225, 225, 0, PoigneeObjet, 2, Curseur::Deplacer},
        {"unfilled interior passes through", OutilSelection, 350, 150, 0, PoigneeObjet, 4, Curseur::Deplacer},
        {"unfilled line within 4 units", OutilSelection, 303, 150, 0, PoigneeObjet, 3, Curseur::Deplacer},
        {"unfilled: 5 units off the line", OutilSelection, 305, 110, 0, PoigneeAucune, 0, Curseur::Fleche},
        {"locked picture passes to the one below", OutilSelection, 520, 150, 0, PoigneeObjet, 6, Curseur::Deplacer},
        {"locked text: arrow", OutilSelection, 520, 320, 0, PoigneeObjet, 7, Curseur::Fleche},
        {"hidden object never", OutilSelection, 150, 350, 0, PoigneeAucune, 0, Curseur::Fleche},
        {"vertical guide over a body", OutilSelection, 562, 150, 0, PoigneeRepereV, 0, Curseur::RedimH, [] {},
         [] { EXPECT_EQ(D::RepereCourant, 1); }},
        {"guide cursor only in the selection tool", OutilChemin, 562, 150, 0, PoigneeRepereV, 0, Curseur::Inchange},
        {"horizontal guide over a locked text", OutilSelection, 520, 383, 0, PoigneeRepereH, 0, Curseur::RedimV,
         [] {}, [] { EXPECT_EQ(D::RepereCourant, 1); }},
        {"contour handle over a body", OutilSelection, 195, 195, 0, PoigneeContour, 1, Curseur::Poignee,
         [] { D::RegionsPoignees[3] = Carre(195, 195); }, [] { EXPECT_EQ(D::PoigneeSurvolee, 3); }},
        {"first contour handle in number order", OutilSelection, 195, 195, 0, PoigneeContour, 1, Curseur::Poignee,
         [] { D::RegionsPoignees[2] = D::RegionsPoignees[6] = Carre(195, 195); },
         [] { EXPECT_EQ(D::PoigneeSurvolee, 2); }},
        {"contour handle ignored by the text tool", OutilTexte, 195, 195, 0, PoigneeObjet, 1, Curseur::Fleche,
         [] { D::RegionsPoignees[3] = Carre(195, 195); }},
        {"unfilled line ignored by the text tool", OutilTexte, 303, 150, 0, PoigneeAucune, 0, Curseur::Fleche},
        {"Alt in the selection tool: eyedropper, kind kept", OutilSelection, 175, 175, 4, PoigneeObjet, 1,
         Curseur::Pipette},
        {"Alt elsewhere: cursor kept", OutilChemin, 175, 175, 4, PoigneeObjet, 1, Curseur::Inchange},
        {"path mode: start point", OutilChemin, 103, 97, 0, PoigneePointDebut, 1, Curseur::Poignee,
         [] { D::ObjetCourant = 1; }, [] { EXPECT_EQ(D::NoeudSurvol, 0); }},
        {"path mode: control point over the segment", OutilChemin, 133, 100, 0, PoigneeControle1, 1,
         Curseur::Poignee, [] { D::ObjetCourant = 1; }, [] { EXPECT_EQ(D::NoeudSurvol, 0); }},
        {"path mode: hidden control point gives the segment", OutilChemin, 133, 100, 0, PoigneeSegment, 1,
         Curseur::Poignee,
         [] {
             // The control point at x = 133 lies a third of the way along the top edge, on the
             // segment itself. With tangents hidden it must be skipped without ending the search,
             // so that the segment underneath can still answer.
             D::ObjetCourant = 1;
             D::AfficherTangentes = vb::False;
         },
         [] { EXPECT_EQ(D::NoeudSurvol, 0); }},
        {"path mode: segment of the last node", OutilChemin, 100, 160, 0, PoigneeSegment, 1, Curseur::Poignee,
         [] { D::ObjetCourant = 1; }, [] { EXPECT_EQ(D::NoeudSurvol, 3); }},
        {"path mode: other objects have no node handles", OutilChemin, 160, 103, 0, PoigneeObjet, 1,
         Curseur::Deplacer, [] { D::ObjetCourant = 2; }},
        {"text tool: infinite character skipped", OutilTexte, 715, 150, 0, PoigneeCaractere, 9, Curseur::Texte,
         [] {}, [] { EXPECT_EQ(D::CaractereSurvol, 2); }},
        {"text tool: a single character entry is not tested", OutilTexte, 715, 150, 0, PoigneeObjet, 9,
         Curseur::Fleche, [] { D::Objets[9].RegionsCaracteres = {Carre(715, 150)}; }},
        {"text tool: first frame region", OutilTexte, 798, 198, 0, PoigneeCadreTexte, 9, Curseur::Poignee},
        {"text tool: fourth frame region", OutilTexte, 750, 95, 0, PoigneeCadreTexte4, 9, Curseur::Inchange},
        {"selection tool: tab above a text frame", OutilSelection, 720, 90, 0, PoigneeTexteDeplacer, 9,
         Curseur::Inchange},
        {"selection tool: tab below a text frame", OutilSelection, 720, 210, 0, PoigneeTexteCouper, 9,
         Curseur::Inchange},
        {"blend layer: centre marker over a body", OutilRetouche, 160, 160, 0, PoigneeCentre, 1, Curseur::Fleche,
         [] {
             // The marker is tested only for this sub-mode of the tool. (160,160) is also inside
             // body 1, so the row shows that the marker comes first while the index still names
             // the object.
             D::SousModeOutil = RetoucheFusion;
             D::RegionCentreRotation = std::make_shared<qb::GdipRegion>(QRectF(150, 150, 42, 42));
         }},
        {"zoom 2: guide band of 8 canvas pixels", OutilSelection, 1123, 300, 0, PoigneeRepereV, 0, Curseur::RedimH,
         [] { D::Zoom = 2; }},
        {"zoom 2: 5 canvas pixels off the guide", OutilSelection, 1125, 300, 0, PoigneeObjet, 6, Curseur::Deplacer,
         [] { D::Zoom = 2; }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // A fresh page for each row: the preparers change handles, zoom, tangents and the current
        // object, and none of it may reach the next row.
        SetUp();
        // Set after SetUp, which would otherwise have the last word on the tool, and before the
        // preparer, so that a row can still add a sub-mode.
        D::ModeOutil = c.mode;
        c.preparer();
        const Curseur curseur = hit_tests::WhatRegionOver(c.x, c.y, c.S);
        EXPECT_EQ(D::TypePoignee, c.genre);
        EXPECT_EQ(D::IndexSurvol, c.index);
        // Both index fields must agree, including the 0 given for a guide: a guide hides the body
        // beneath it and its own number goes to RepereCourant.
        EXPECT_EQ(D::ObjetSurvole, c.index);
        EXPECT_EQ(D::CelluleSurvol, 0);
        EXPECT_EQ(curseur, c.curseur);
        c.verifier();
    }
}

TEST_F(WhatRegionOverTest, EmptyPageTestsOnlyTheGuides) {
    // Entry 0 is only the placeholder, so an array of size 1 is an empty page.
    D::Objets.assign(1, ObjetDessin{});
    D::ModeOutil = OutilRetouche;
    D::SousModeOutil = RetoucheFusion;
    // The marker is placed under the pointer on purpose: with no object on the page it must not
    // answer, even in the blend sub-mode that normally tests it.
    D::RegionCentreRotation = std::make_shared<qb::GdipRegion>(QRectF(150, 150, 42, 42));
    // Leftover values from an earlier hover; the miss has to clear them instead of leaving an
    // index beyond the end of the array.
    D::IndexSurvol = D::ObjetSurvole = 5;
    EXPECT_EQ(hit_tests::WhatRegionOver(160, 160, 0), Curseur::Fleche);
    EXPECT_EQ(D::TypePoignee, PoigneeAucune);
    EXPECT_EQ(D::ObjetSurvole, 0);
    // The guides do not depend on the objects: x = 562 is 2 units from the vertical guide and
    // still hits.
    hit_tests::WhatRegionOver(562, 160, 0);
    EXPECT_EQ(D::TypePoignee, PoigneeRepereV);
}

TEST_F(WhatRegionOverTest, KeepsTheIndexesOfOtherKinds) {
    D::ModeOutil = OutilChemin;
    D::ObjetCourant = 1;
    // The first call records node 0 as hovered, 3 units from the corner (100,100). The last check
    // of the test relies on that value.
    hit_tests::WhatRegionOver(103, 97, 0);
    ASSERT_EQ(D::TypePoignee, PoigneePointDebut);
    // Made-up indexes that no guide or handle of this page would yield here. The next hover finds
    // a body, so it must leave both alone; a reader of these fields therefore has to look at
    // TypePoignee first.
    D::RepereCourant = 7;
    D::PoigneeSurvolee = 4;
    hit_tests::WhatRegionOver(350, 150, 0);
    EXPECT_EQ(D::TypePoignee, PoigneeObjet);
    EXPECT_EQ(D::RepereCourant, 7);
    EXPECT_EQ(D::PoigneeSurvolee, 4);
    EXPECT_EQ(D::NoeudSurvol, 0);
}

// A page whose ranks have a gap and a duplicate still ends its walk and
// answers with what the redraw shows on top (higher rank, then higher index).
TEST_F(WhatRegionOverTest, RanksWithGapsAndTies) {
    // All three squares cover the same place, so rank and index alone decide. Objects 2 and 3
    // share rank 1, nothing has rank 2, and 5 is greater than the number of objects.
    Page({Rectangle(QRectF(0, 0, 100, 100), 5), Rectangle(QRectF(0, 0, 100, 100), 1),
          Rectangle(QRectF(0, 0, 100, 100), 1)});
    hit_tests::WhatRegionOver(50, 50, 0);
    EXPECT_EQ(D::IndexSurvol, 3); // rank 5 is above the array's bound: not drawn, not hit
    // Rank 3 is within the bound for three objects, so object 1 joins the walk and beats the two
    // at rank 1, although rank 2 is still empty.
    D::Objets[1].Rang = 3;
    hit_tests::WhatRegionOver(50, 50, 0);
    EXPECT_EQ(D::IndexSurvol, 1);
}

// The vector-brush guide is the last object; in the freehand and pen tools
// it gets the node tests of the general hover test too.
class WhatRegionOverPVTest : public HitTest {
protected:
    // The tool, the brush settings and the edit flag are set together because
    // PinceauVectorielActif must hold for this state; a later test asserts it and then clears the
    // flag.
    void SetUp() override {
        HitTest::SetUp();
        D::ModeOutil = OutilMainLevee;
        D::ImagePinceau = 1;
        D::GuidePinceauVectoriel = 1;
        D::GuideEnEdition = vb::True;
        ObjetDessin guide = Ligne({QPointF(100, 100), QPointF(200, 100), QPointF(200, 200)}, 2);
        guide.Visible = vb::False; // the guide answers whatever its visibility
        // The braces copy the guide into the page, so later changes to the local variable would
        // have no effect. It must stay last, at index 2, because the tested function looks at the
        // last object only.
        Page({Rectangle(QRectF(0, 0, 50, 50), 1), guide});
        // Set on the stored object once the page exists. The filled square gives the open line a
        // body, so (150,150) hits the object although no segment passes there.
        D::Objets[2].Region = std::make_shared<qb::GdipRegion>(QRectF(100, 100, 100, 100));
    }
};

// The line has two segments: node 0 runs (100,100)-(200,100) and node 1 runs (200,100)-(200,200).
// The point (198,102) is near the end of one and the start of the other, and the start of node 1
// wins.
TEST_F(WhatRegionOverPVTest, GuideAlone) {
    const Cas cas[] = {
        {"end point on the segment", OutilMainLevee, 200, 200, 0, PoigneePointFin, 2, Curseur::Poignee, [] {},
         [] { EXPECT_EQ(D::NoeudSurvol, 1); }},
        {"shared point: later node's start wins over the segment", OutilMainLevee, 198, 102, 0, PoigneePointDebut,
         2, Curseur::Poignee, [] {}, [] { EXPECT_EQ(D::NoeudSurvol, 1); }},
        {"segment: up arrow", OutilMainLevee, 150, 102, 0, PoigneeSegment, 2, Curseur::Poignee},
        {"hidden control point on the segment", OutilMainLevee, 133, 100, 0, PoigneeSegment, 2, Curseur::Poignee,
         [] { D::AfficherTangentes = vb::False; }},
        {"hidden control point in the body", OutilMainLevee, 200, 133, 0, PoigneeSegment, 2, Curseur::Poignee,
         [] { D::AfficherTangentes = vb::False; }},
        {"hidden control point off the segment, in the body", OutilMainLevee, 150, 150, 0, PoigneeObjet, 2,
         Curseur::Deplacer,
         [] {
             // Hidden tangents take the control point out of the test. It is moved to the middle
             // of the square, away from both segments, so the only thing left to answer is the
             // body.
             D::AfficherTangentes = vb::False;
             D::Objets[2].Noeuds[0].RegionsPoignees[1] = Carre(150, 150);
         }},
        {"hidden control point off everything", OutilMainLevee, 300, 300, 0, PoigneeAucune, 0, Curseur::Fleche,
         [] {
             // The same with the hidden point outside the square: nothing remains there, so the
             // result is a plain miss with index 0 and not a hit on an invisible handle.
             D::AfficherTangentes = vb::False;
             D::Objets[2].Noeuds[0].RegionsPoignees[1] = Carre(300, 300);
         }},
        {"contour handle over a node point", OutilMainLevee, 199, 199, 0, PoigneeContour, 2, Curseur::Poignee,
         [] { D::RegionsPoignees[8] = Carre(199, 199); }, [] { EXPECT_EQ(D::PoigneeSurvolee, 8); }},
        {"Alt outside the selection tool", OutilMainLevee, 150, 150, 4, PoigneeObjet, 2, Curseur::Inchange},
        {"the other objects are not tested", OutilMainLevee, 25, 25, 0, PoigneeAucune, 0, Curseur::Fleche},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // Restores the guide's handles and the tangents, which the rows above alter, and the tool
        // the guide needs.
        SetUp();
        c.preparer();
        const Curseur curseur = hit_tests::WhatRegionOverPV(c.x, c.y, c.S);
        EXPECT_EQ(D::TypePoignee, c.genre);
        EXPECT_EQ(D::IndexSurvol, c.index);
        EXPECT_EQ(D::ObjetSurvole, c.index);
        EXPECT_EQ(curseur, c.curseur);
        c.verifier();
    }
}

TEST_F(WhatRegionOverPVTest, EmptyPageAndTheGeneralTest) {
    D::Objets.assign(1, ObjetDessin{});
    EXPECT_EQ(hit_tests::WhatRegionOverPV(150, 150, 0), Curseur::Fleche);
    EXPECT_EQ(D::TypePoignee, PoigneeAucune);

    // The page was cut down to its placeholder above; without this second set-up D::Objets[2]
    // would be read past the end.
    SetUp();
    ASSERT_TRUE(hit_tests::PinceauVectorielActif());
    // Unlike WhatRegionOverPV, the general test skips hidden objects, so the guide has to be
    // visible before it can be hit there.
    D::Objets[2].Visible = vb::True;
    hit_tests::WhatRegionOver(150, 102, 0); // only the guide gets node tests
    EXPECT_EQ(D::TypePoignee, PoigneeSegment);
    EXPECT_EQ(D::IndexSurvol, 2);
    // Dropping the edit flag alone is enough to end the vector-brush state, with tool and brush
    // settings unchanged.
    D::GuideEnEdition = vb::False;
    EXPECT_FALSE(hit_tests::PinceauVectorielActif());
}

// The filter preview's colour sampler (canvas pixels) and the centre marker.
TEST_F(HitTest, ColourSamplerAndCentreMarker) {
    D::RegionCentreSonde = std::make_shared<qb::GdipRegion>(QRectF(400, 300, 40, 60));
    // A preset kind tells "not tested" apart from "missed": a miss would overwrite it with
    // PoigneeAucune. (410,310) lies inside the region, so only the filter conditions can stop the
    // hit.
    D::TypePoignee = PoigneeObjet;
    D::FiltreCourant = 2;
    EXPECT_EQ(hit_tests::WhatRegionOverUP(410, 310), Curseur::Inchange);
    EXPECT_EQ(D::TypePoignee, PoigneeObjet);
    // The right filter is not enough: while its mask is open the sampler must stay out of play
    // too.
    D::FiltreCourant = 1;
    D::FiltreMasqueOuvert = vb::True;
    EXPECT_EQ(hit_tests::WhatRegionOverUP(410, 310), Curseur::Inchange);
    EXPECT_EQ(D::TypePoignee, PoigneeObjet);

    D::FiltreMasqueOuvert = vb::False;
    // Zoom and offsets are set to values that would move the point far away if it were converted
    // to page units. The hit must stay, since the region is compared in canvas pixels.
    D::Zoom = 3;
    D::DecalageX = -250;
    D::DecalageY = 40;
    // Unlike the frame test below, a hit here has to reset the index.
    D::IndexSurvol = 4;
    EXPECT_EQ(hit_tests::WhatRegionOverUP(410, 310), Curseur::Deplacer); // same screen place at any view
    EXPECT_EQ(D::TypePoignee, PoigneeSonde);
    EXPECT_EQ(D::IndexSurvol, 0);
    // The region spans x 400-440, so 390 is left of it. The miss has a cursor of its own and does
    // clear the kind.
    EXPECT_EQ(hit_tests::WhatRegionOverUP(390, 310), Curseur::Balance);
    EXPECT_EQ(D::TypePoignee, PoigneeAucune);

    // At zoom 1 the 40 x 60 marker answers within 20 pixels left and right and
    // 30 above and below its centre point (200, 100).
    D::Zoom = 1;
    D::DecalageX = D::DecalageY = 0;
    // The rectangle itself starts at (200,100), yet the answers are centred on that point, as if
    // half the marker were added to the pointer: 181 + 20 = 201 is inside 200-240, while 178 + 20
    // = 198 is not.
    D::RegionCentreRotation = std::make_shared<qb::GdipRegion>(QRectF(200, 100, 40, 60));
    // Must come through all eight probes unchanged, hits and misses alike; it is checked once
    // after the loop.
    D::ObjetSurvole = 3;
    const struct {
        float x, y;
        bool dedans;
    } points[] = {{181, 100, true}, {219, 100, true}, {200, 71, true}, {200, 129, true},
                  {178, 100, false}, {222, 100, false}, {200, 68, false}, {200, 132, false}};
    for (const auto& p : points) {
        SCOPED_TRACE(testing::Message() << p.x << ", " << p.y);
        const Curseur curseur = hit_tests::WhatRegionOverCentreRotation(p.x, p.y, 0);
        EXPECT_EQ(D::TypePoignee, p.dedans ? PoigneeCentre : PoigneeAucune);
        EXPECT_EQ(curseur, p.dedans ? Curseur::Deplacer : Curseur::Fleche);
    }
    EXPECT_EQ(D::ObjetSurvole, 3);
    D::RegionCentreRotation.reset(); // a missing marker is a miss
    EXPECT_EQ(hit_tests::WhatRegionOverCentreRotation(200, 100, 0), Curseur::Fleche);
}

// A picture laid in the contour frame: a frame handle wins over the body.
TEST_F(HitTest, FramedPicture) {
    Page({Rectangle(QRectF(100, 100, 200, 100), 1, 0, 10)});
    // This handle lies inside the picture (100,100)-(300,200), so both could answer at (105,105)
    // and the order of the tests decides.
    D::RegionsPoignees[1] = Carre(105, 105);
    D::RegionsPoignees[5] = Carre(200, 100);
    D::ObjetCourant = 1;
    EXPECT_EQ(hit_tests::WhatRegionOverTexture(105, 105), Curseur::Poignee);
    EXPECT_EQ(D::TypePoignee, PoigneeContour);
    EXPECT_EQ(D::PoigneeSurvolee, 1);
    EXPECT_EQ(hit_tests::WhatRegionOverTexture(150, 150), Curseur::Deplacer);
    EXPECT_EQ(D::TypePoignee, PoigneeObjet);
    EXPECT_EQ(D::IndexSurvol, 1);
    EXPECT_EQ(hit_tests::WhatRegionOverTexture(50, 50), Curseur::Fleche);
    EXPECT_EQ(D::TypePoignee, PoigneeAucune);
    EXPECT_EQ(D::IndexSurvol, 1); // kept when nothing is found
    // Without a current object the handles are still tested but the body is not: (200,98) hits
    // handle 5, and (150,150), a hit a moment ago, becomes a miss.
    D::ObjetCourant = 0;
    EXPECT_EQ(hit_tests::WhatRegionOverTexture(200, 98), Curseur::Poignee);
    EXPECT_EQ(D::PoigneeSurvolee, 5);
    EXPECT_EQ(hit_tests::WhatRegionOverTexture(150, 150), Curseur::Fleche);
}

// The envelope: two guide objects at the end of the array and, for the arc
// envelope, its handles.
class EnveloppeTest : public HitTest {
protected:
    // Only the last two objects are guides, (100,100)-(300,300) at index 2 and (150,150)-(350,350)
    // at index 3. The first square is there to show that earlier objects are ignored. Both arc
    // handles sit at y = 400, below every body, so nothing else can answer for them.
    void SetUp() override {
        HitTest::SetUp();
        D::ModeOutil = OutilTransformation;
        D::AfficherTangentes = vb::False;
        Page({Rectangle(QRectF(0, 0, 50, 50), 1), Rectangle(QRectF(100, 100, 200, 200), 2, 7),
              Rectangle(QRectF(150, 150, 200, 200), 3, 7)});
        D::PoigneeTNLAngle1.Region = Carre(120, 400);
        D::PoigneeTNLCentre.Region = Carre(140, 400);
    }
};

// (200,200) is inside both guides and gives index 2, though the other has the higher rank: array
// order decides here. Both squares are made with the same style as the unfilled one of the general
// page, yet their interiors answer. (167,100) is the control point a third of the way along the
// 200-unit top edge.
TEST_F(EnveloppeTest, GuidesAndArcHandles) {
    const Cas cas[] = {
        {"arc handle: kind 0, cursor kept", OutilTransformation, 120, 400, 0, PoigneeAucune, 9, Curseur::Inchange,
         [] { D::TypeTNL = 2; },
         [] {
             // An arc handle reports through its own flag and a common one, not through
             // TypePoignee, so a caller that looks at the kind alone would take the hit for a
             // miss.
             EXPECT_NE(D::PoigneeTNLAngle1.Survol, 0);
             EXPECT_EQ(D::PoigneeTNLCentre.Survol, 0);
             EXPECT_NE(D::SurvolPoigneeTNL, 0);
         }},
        {"other envelope kinds ignore the handles", OutilTransformation, 120, 400, 0, PoigneeAucune, 9,
         Curseur::Fleche, [] { D::TypeTNL = 1; },
         [] {
             // The regions exist for the other envelope kinds as well; the kind is what must keep
             // the flags at zero.
             EXPECT_EQ(D::PoigneeTNLAngle1.Survol, 0);
             EXPECT_EQ(D::SurvolPoigneeTNL, 0);
         }},
        {"inside both bodies: the first guide", OutilTransformation, 200, 200, 0, PoigneeObjet, 2,
         Curseur::Fleche},
        {"the second body alone", OutilTransformation, 320, 320, 0, PoigneeObjet, 3, Curseur::Fleche},
        {"objects before the guides are not tested", OutilTransformation, 25, 25, 0, PoigneeAucune, 9,
         Curseur::Fleche},
        {"hidden control point on the segment", OutilTransformation, 167, 100, 0, PoigneeSegment, 2,
         Curseur::Poignee, [] {}, [] { EXPECT_EQ(D::NoeudSurvol, 0); }},
        {"end of node j is the start of node j + 1: the later node", OutilTransformation, 300, 100, 0,
         PoigneePointDebut, 2, Curseur::Poignee,
         [] { D::Objets[2].Noeuds[0].RegionsPoignees[3] = Carre(300, 100); },
         [] { EXPECT_EQ(D::NoeudSurvol, 1); }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        SetUp();
        // Stale on purpose: misses and arc-handle hits have to hand back this 9, and body or node
        // hits have to replace it.
        D::IndexSurvol = 9; // not reset by this test
        c.preparer();
        const Curseur curseur = hit_tests::WhatRegionOverTNL(c.x, c.y);
        EXPECT_EQ(D::TypePoignee, c.genre);
        EXPECT_EQ(D::IndexSurvol, c.index);
        EXPECT_EQ(curseur, c.curseur);
        c.verifier();
    }
}

} // namespace
