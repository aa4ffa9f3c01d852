// Which handles the node, flow, gradient and envelope overlays draw, probed
// at the centres of their fills.
#include "canvas_fixture.h"

#include "canvas/state_view.h"
#include "core/state_resources.h"
#include "document/object_kinds.h"
#include "document/state_editing.h"
#include "document/state_transformation.h"
#include "document/tool_modes.h"
#include "canvas/input/state_input.h"
#include "ui/state_ribbon.h"

#include <functional>
#include <string>

namespace D = mod_Declaration;
using namespace tool_modes;

namespace {

// Red is the hover highlight, magenta marks the ends of an open path, and slate fills the end
// handle of a node whose handle is shown as selected.
const QColor kBlanc(Qt::white), kRouge(255, 0, 0), kMagenta(255, 0, 255), kArdoise(100, 100, 200);

// The 10 x 10 region is centred on the point, so probing the point hits the middle of the fill.
// Regions are stored apart from the points: a test that moves a point must rebuild its region too.
RegionHandle Zone(const PointF& p) { return std::make_shared<qb::GdipRegion>(QRectF(p.X - 5, p.Y - 5, 10, 10)); }

// Node i of a row of nodes along y = 30, 35 units apart.
NoeudChemin NoeudEnLigne(int i) {
    // Node i runs from x = 10 + 35i to 45 + 35i, so it ends where node i + 1 starts: node 0 ends
    // at (45, 30), the first point of node 1. The two control points sit higher, at y = 15.
    NoeudChemin n;
    const float x = 10 + 35.0f * i;
    n.Points = {PointF{x, 30}, PointF{x + 10, 15}, PointF{x + 25, 15}, PointF{x + 35, 30}};
    for (size_t k = 0; k < 4; ++k) n.RegionsPoignees[k] = Zone(n.Points[k]);
    return n;
}

class HandlesTest : public CanvasTest {
protected:
    void SetUp() override {
        CanvasTest::SetUp();
        D::GraphicsCanvas.Clear(Qt::white);
    }
    // These overlay settings are global. AfficherTangentes is the one that returns to True, and
    // assigning empty PoigneeTNL values also drops the regions a test has put there.
    void TearDown() override {
        D::MarquerExtremites = vb::False;
        D::AfficherTangentes = vb::True;
        D::AfficherPoigneesFlot = vb::False;
        D::TexteDeplacerEnCours = D::TexteCouperEnCours = vb::False;
        D::IndexSurvol = D::NoeudSurvol = 0;
        D::DeplacerFoyerGradient = vb::False;
        D::TypeTNL = 0;
        D::PoigneesTNLConstruites = vb::False;
        D::PoigneeTNLAngle1 = D::PoigneeTNLAxe = PoigneeTNL{};
        CanvasTest::TearDown();
    }
    // Coordinates are truncated to whole pixels. Building a QColor from a QRgb discards the alpha,
    // so the result compares equal to the opaque constants above.
    static QColor A(const PointF& p) { return QColor(Pixel(static_cast<int>(p.X), static_cast<int>(p.Y))); }
    static void Effacer() { D::GraphicsCanvas.Clear(Qt::white); }
    // A path of `noeuds` nodes at index k, of that kind, current.
    static ObjetDessin& Chemin(int32_t k, uint8_t genre, int noeuds) {
        ObjetDessin& o = Place(k, Rectangle(QRectF(0, 0, 10, 10), static_cast<int16_t>(k)));
        o.TypeObjet = genre;
        for (int i = 0; i < noeuds; ++i) o.Noeuds.push_back(NoeudEnLigne(i));
        return o;
    }
};

TEST_F(HandlesTest, NodeHandlesShowWhatTheObjectKindAllows) {
    struct Cas {
        uint8_t genre;
        std::vector<bool> fins; // end point of node i filled as selected
    };
    // Kind 1 fills the end handle of all four nodes, kind 2 that of the first node alone, and
    // kinds 3 and 4 none.
    const Cas cas[] = {{1, {true, true, true, true}}, {2, {true, false, false, false}},
                       {3, {false, false, false, false}}, {4, {false, false, false, false}}};
    for (const Cas& c : cas) {
        Effacer();
        ObjetDessin& o = Chemin(1, c.genre, 4);
        // Every end handle is flagged as selected, so a handle missing from the result is left out
        // because of the object's kind.
        for (NoeudChemin& n : o.Noeuds) n.PoigneesVisibles[3] = vb::True;
        D::ObjetCourant = 1;
        mod_Tracer::DessinerPoigneesNoeuds();
        for (size_t i = 0; i < 4; ++i)
            EXPECT_EQ(A(o.Noeuds[i].Points[3]), c.fins[i] ? kArdoise : kBlanc) << int(c.genre) << " node " << i;
    }
    // Hidden, or the picture itself: nothing, not even the hover highlight.
    Effacer();
    D::Objets[1].Visible = vb::False;
    // The hover state names object 1 and node 0, which would light that node's end point if the
    // overlay were drawn.
    D::TypePoignee = PoigneePointFin;
    D::IndexSurvol = 1;
    mod_Tracer::DessinerPoigneesNoeuds();
    EXPECT_EQ(A(D::Objets[1].Noeuds[0].Points[3]), kBlanc);
}

TEST_F(HandlesTest, TheEndsOfAnOpenPathAreMarkedAndTheHoverFollowsTheObjectUnderThePointer) {
    Chemin(2, 1, 1).Noeuds[0].Points[2] = PointF{150, 100}; // made first: references to index 1 stay valid
    ObjetDessin& o = Chemin(1, 1, 3);
    o.Ferme = vb::False;
    // Moving the control point did not move its region, so the region is rebuilt at the new place,
    // well away from the row of nodes.
    D::Objets[2].Noeuds[0].RegionsPoignees[2] = Zone(PointF{150, 100});
    D::ObjetCourant = 1;
    D::MarquerExtremites = vb::True;
    D::TypePoignee = PoigneeControle2;
    D::IndexSurvol = 2; // not the current object
    D::NoeudSurvol = 0;
    mod_Tracer::DessinerPoigneesNoeuds();
    // The marks go on the first point of the first node and the last point of the last node, here
    // x = 10 and x = 115.
    EXPECT_EQ(A(o.Noeuds[0].Points[0]), kMagenta);
    EXPECT_EQ(A(o.Noeuds[2].Points[3]), kMagenta);
    EXPECT_EQ(A(o.Noeuds[1].Points[0]), kBlanc) << "inner ends are not marked";
    EXPECT_EQ(A(PointF{150, 100}), kRouge);
    // Closed, or with the button held: no marks, no highlight.
    Effacer();
    // MarquerExtremites and the hover state are left as they were, so these two changes alone must
    // remove the marks and the highlight.
    o.Ferme = vb::True;
    D::SourisEnfoncee = vb::True;
    mod_Tracer::DessinerPoigneesNoeuds();
    EXPECT_EQ(A(o.Noeuds[0].Points[0]), kBlanc);
    EXPECT_EQ(A(PointF{150, 100}), kBlanc);
}

TEST_F(HandlesTest, ConstructionMarkerSitsOnTheLastPointOrFollowsThePointer) {
    Chemin(1, 1, 5);
    D::TypePoignee = PoigneeFinChemin;
    D::IndexSurvol = 1;
    mod_Tracer::DessinerMarqueursConstruction();
    // With five nodes the last point is at x = 45 + 35 x 4 = 185.
    EXPECT_EQ(A(D::Objets[1].Noeuds[4].Points[3]), kRouge);
    EXPECT_EQ(A(D::Objets[1].Noeuds[0].Points[0]), kBlanc);
    Effacer();
    // A segment has no handle point of its own, so the marker takes the pointer position, chosen
    // here far from the nodes.
    D::TypePoignee = PoigneeSegment;
    D::SourisX = 120;
    D::SourisY = 110;
    mod_Tracer::DessinerMarqueursConstruction();
    EXPECT_EQ(A(PointF{120, 110}), kRouge);
}

TEST_F(HandlesTest, FlowHandlesOfTheCurrentTextAndOfEveryTextDuringADrag) {
    // The texts stand side by side, 90 apart: text 1 spans x 20 to 80 and text 2 x 110 to 170. The
    // handles are centred 10 above and 10 below each box, at x 50 and 140.
    for (int32_t k : {2, 1}) {
        ObjetDessin& t = Place(k, Rectangle(QRectF(20 + 90 * (k - 1), 40, 60, 60), static_cast<int16_t>(k)));
        t.TypeObjet = object_kinds::GenreTexte;
        t.PointPoignee1 = PointF{50.0f + 90 * (k - 1), 30};
        t.PointPoignee2 = PointF{50.0f + 90 * (k - 1), 110};
        t.RegionPoignee1 = Zone(t.PointPoignee1);
        t.RegionPoignee2 = Zone(t.PointPoignee2);
    }
    const ObjetDessin &un = D::Objets[1], &deux = D::Objets[2];
    D::ObjetCourant = 1;
    D::AfficherPoigneesFlot = vb::True;
    D::TypePoignee = PoigneeTexteCouper;
    mod_Tracer::DessinerPoigneesFlot();
    EXPECT_EQ(A(un.PointPoignee2), kRouge) << "the hovered end handle";
    // A handle that is not hovered blends with the white canvas, so its exact colour is not
    // tested, just that it is neither white nor the full red.
    EXPECT_NE(A(un.PointPoignee1), kBlanc);
    EXPECT_NE(A(un.PointPoignee1), kRouge) << "translucent";
    EXPECT_EQ(A(deux.PointPoignee1), kBlanc) << "other texts only during a drag";
    // A drag from the start handle: every other text is a target, the one under the pointer lit.
    Effacer();
    D::SourisEnfoncee = vb::True;
    // During this drag the current text's own start handle disappears, while the other text shows
    // both of its handles as targets.
    D::TexteDeplacerEnCours = vb::True;
    D::IndexSurvol = 2;
    D::TypePoignee = PoigneeTexteDeplacer;
    mod_Tracer::DessinerPoigneesFlot();
    EXPECT_EQ(A(un.PointPoignee1), kBlanc);
    EXPECT_EQ(A(deux.PointPoignee1), kRouge);
    EXPECT_NE(A(deux.PointPoignee2), kRouge);
    EXPECT_NE(A(deux.PointPoignee2), kBlanc);
    // Locked current text, or the option off: nothing at all.
    for (auto changer : std::vector<std::function<void()>>{[] { D::Objets[1].Verrouille = vb::True; },
                                                          [] { D::AfficherPoigneesFlot = vb::False; }}) {
        Effacer();
        // Both settings are restored before each change, so each round tests one cause alone. The
        // drag is still active, and the probed handle was red until now.
        D::Objets[1].Verrouille = vb::False;
        D::AfficherPoigneesFlot = vb::True;
        changer();
        mod_Tracer::DessinerPoigneesFlot();
        EXPECT_EQ(A(deux.PointPoignee1), kBlanc);
    }
}

TEST_F(HandlesTest, GradientRegionsAreYellowRedOrAbsent) {
    ObjetDessin& o = Place(1, Rectangle(QRectF(10, 10, 150, 100), 1));
    o.CadreRemplissage = {PointF{30, 30}, PointF{80, 60}, PointF{130, 90}};
    // Fill and transparency frames share their points and regions, so the same three probes serve
    // both overlays.
    o.CadreTransparence = o.CadreRemplissage;
    for (size_t k = 0; k < 3; ++k)
        o.RegionsCadreRemplissage[k] = o.RegionsCadreTransparence[k] = Zone(o.CadreRemplissage[k]);
    D::ObjetCourant = 1;
    // Y yellow region, R red region, - no region fill (lines and squares may be there).
    struct Cas {
        int32_t mode;
        uint8_t genre;
        bool excentre, enfoncee;
        int32_t poignee;
        const char* regions; // points 0, 1, 2
    };
    const Cas cas[] = {
        {OutilRemplissage, 1, false, false, PoigneeGradientAxe, "RY-"},
        {OutilRemplissage, 3, false, false, PoigneeGradientTravers, "YYR"},
        {OutilRemplissage, 7, false, false, 0, "---"},
        {OutilRemplissage, 3, true, false, PoigneeGradientAxe, "---"},  // the cross-hair only
        {OutilRemplissage, 3, false, true, PoigneeGradientAxe, "---"},  // button held
        {OutilTransparence, 3, false, false, PoigneeTransparenceCentre, "YRY"},
        {OutilTransparence, 3, false, false, PoigneeGradientCentre, "YYY"}, // the fill gradient's kind
    };
    // Anything that is neither pure yellow nor pure red counts as absent, including white and any
    // line or square over the point.
    const auto region = [](QColor c) { return c == QColor(255, 255, 0) ? 'Y' : c == kRouge ? 'R' : '-'; };
    for (const Cas& c : cas) {
        Effacer();
        D::ModeOutil = c.mode;
        o.TypeRemplissage = o.ModeTransparence = c.genre;
        D::DeplacerFoyerGradient = vb::ToBool16(c.excentre);
        D::SourisEnfoncee = vb::ToBool16(c.enfoncee);
        D::TypePoignee = c.poignee;
        // Both overlays are called in every case and the tool mode must silence one. In fill mode,
        // a transparency overlay drawn second on the same regions would paint yellow over the red
        // one.
        mod_Tracer::DessinerPoigneesDegrade();
        mod_Tracer::DessinerPoigneesTransparence();
        const std::string vu{region(A(o.CadreRemplissage[0])), region(A(o.CadreRemplissage[1])),
                             region(A(o.CadreRemplissage[2]))};
        EXPECT_EQ(vu, c.regions) << c.mode << "/" << int(c.genre) << "/" << c.poignee;
    }
    // Off-centred: a cross-hair on point 1 and nothing on the others.
    Effacer();
    // Kind 3 and the released button carry over from the last row of the table, so reordering the
    // rows changes what this part tests.
    D::ModeOutil = OutilRemplissage;
    D::DeplacerFoyerGradient = vb::True;
    mod_Tracer::DessinerPoigneesDegrade();
    // The probe is 5 pixels above point 1, on the upright arm of the cross-hair.
    EXPECT_NE(A(PointF{80, 55}), kBlanc);
    EXPECT_EQ(A(o.CadreRemplissage[0]), kBlanc);
}

TEST_F(HandlesTest, EnvelopeHandlesOfBothGuidesAndTheArcHandles) {
    D::ModeOutil = OutilTransformation;
    ObjetDessin& haut = Chemin(2, 1, 1);
    ObjetDessin& bas = Chemin(1, 1, 1);
    for (NoeudChemin* n : {&bas.Noeuds[0], &haut.Noeuds[0]}) n->PoigneesVisibles[3] = vb::True;
    // Both guides are built from the same node, with its end at (45, 30). Moving one end apart
    // lets each guide be probed on its own.
    haut.Noeuds[0].Points[3] = PointF{60, 120};
    haut.Noeuds[0].RegionsPoignees[3] = Zone(haut.Noeuds[0].Points[3]);
    D::ObjetCourant = 2;
    mod_Tracer::DessinerPoigneesTNL();
    EXPECT_EQ(A(haut.Noeuds[0].Points[3]), kArdoise) << "the current guide";
    EXPECT_EQ(A(bas.Noeuds[0].Points[3]), kArdoise) << "the other guide";
    // An arc handle stays lit with the button held; a node handle does not.
    Effacer();
    D::TypeTNL = 2;
    D::PoigneesTNLConstruites = vb::True;
    D::PoigneeTNLAxe.X = 150;
    D::PoigneeTNLAxe.Y = 40;
    D::PoigneeTNLAxe.Region = Zone(PointF{150, 40});
    // The arc handle carries its own hover flag, while node handles are chosen through
    // TypePoignee, IndexSurvol and NoeudSurvol. Both kinds are hovered here, so the held button is
    // what separates them: the arc turns red and the node keeps its slate fill.
    D::PoigneeTNLAxe.Survol = vb::True;
    D::SourisEnfoncee = vb::True;
    D::TypePoignee = PoigneePointFin;
    D::IndexSurvol = 2;
    mod_Tracer::DessinerPoigneesTNL();
    EXPECT_EQ(A(PointF{150, 40}), kRouge);
    EXPECT_EQ(A(haut.Noeuds[0].Points[3]), kArdoise);
    // A negative current object draws nothing at all.
    Effacer();
    // The arc handle is still built and hovered, so a white pixel shows that the negative index
    // stops the drawing before the arc handles too.
    D::ObjetCourant = -1;
    mod_Tracer::DessinerPoigneesTNL();
    EXPECT_EQ(A(PointF{150, 40}), kBlanc);
}

} // namespace
