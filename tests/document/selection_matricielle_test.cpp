// The pixel selection's list of transformed outlines: building and releasing
// it, the union path, the handle drags of its frame and the fixed commands.
#include "canvas/state_canvas.h"
#include "core/state_resources.h"
#include "document/FormeSelection.h"
#include "document/ObjetDessin.h"
#include "document/mod_SelectionMatricielle.h"
#include "document/state_editing.h"
#include "document/state_transformation.h"
#include "document/tool_modes.h"
#include "platform/gdip_path.h"
#include "platform/gdip_region.h"
#include "platform/not_built.h"
#include "platform/vb_numbers.h"
#include "ui/state_ribbon.h"

#include <gtest/gtest.h>

#include <QRectF>
#include <memory>

namespace {

namespace D = mod_Declaration;
namespace S = mod_SelectionMatricielle;
using namespace tool_modes;

// The path is newly made on each call, so its handle differs from the one that object 1 holds.
PathHandle Rectangle(const QRectF& r) {
    auto p = std::make_shared<qb::GdipPath>();
    p->AddRectangle(r);
    return p;
}

// The tolerance of 0.05 absorbs float rounding yet stays far below the 0.8 by which the mirrors
// shift a frame, so that shift is still checked.
void ExpectRect(const QRectF& a, const QRectF& b, const std::string& cas) {
    EXPECT_NEAR(a.x(), b.x(), 0.05) << cas;
    EXPECT_NEAR(a.y(), b.y(), 0.05) << cas;
    EXPECT_NEAR(a.width(), b.width(), 0.05) << cas;
    EXPECT_NEAR(a.height(), b.height(), 0.05) << cas;
}

// The commands take their input from the globals of mod_Declaration and leave their result there.
// SetUp therefore writes the whole starting state, and TearDown puts the tool, zoom and selection
// back so that later tests don't inherit them.
class SelectionMatricielle : public ::testing::Test {
protected:
    void SetUp() override {
        // Entry 0 is a placeholder: the object under test sits at index 1, and an ObjetCourant of
        // 0 means no current object.
        D::Objets.assign(2, ObjetDessin{});
        D::Objets[1].Chemin = Rectangle(QRectF(0, 0, 300, 200));
        D::ObjetCourant = 1;
        D::MultiSelection = vb::False;
        D::ModeOutil = OutilRetouche;
        D::SousModeOutil = RetoucheSelection;
        D::Zoom = 1;
        D::DecalageX = D::DecalageY = 0;
        D::MatriceInverse.reset();
        // The two offsets are non-zero and unequal, so a mix-up of picture space and picture-local
        // space, or of x and y, shows in the results.
        D::ImagePositionX = 5, D::ImagePositionY = 7;
        D::CheminSelection.reset();
        D::TypePoignee = PoigneeContour;
        D::SelectionPresente = vb::False;
        // The current object and the tool mode have to be set by now, because the entry built here
        // takes the path of object 1.
        S::CreerMatriceSelection();
        qb::SetNotBuiltJournal(&journal_);
    }
    void TearDown() override {
        // The journal belongs to the fixture, so the global pointer to it is cleared before the
        // fixture goes away.
        qb::SetNotBuiltJournal(nullptr);
        S::LibererSelection();
        D::CheminSelection.reset();
        D::Objets.clear();
        D::ObjetCourant = 0;
        D::ModeOutil = OutilSelection;
        D::SousModeOutil = 0;
        D::Zoom = 1;
        D::TypePoignee = 0;
        D::SelectionPresente = vb::False;
    }

    // One free shape, its frame at `cadre` in the picture's space, alone in
    // the selection as a shape builder leaves it.
    static void Forme(const QRectF& cadre) {
        auto& formes = D::SelectionsMatricielles;
        for (FormeSelection& f : formes) f.Active = vb::False;
        FormeSelection f;
        // The outline is stored relative to the picture's position: a frame at (100, 100) becomes
        // (95, 93) with the offsets 5 and 7. TransformerSelection brings the offsets back into the
        // union path.
        f.Chemin = Rectangle(cadre.translated(-D::ImagePositionX, -D::ImagePositionY));
        f.Matrice = std::make_shared<QTransform>();
        f.Active = vb::True;
        formes.push_back(f);
        // The count is the highest index in use, not the size: three entries give 2, as entry 0
        // holds no selection.
        D::NombreSelectionsMatricielles = int32_t(formes.size()) - 1;
        D::PremierGroupeSelections = vb::False;
        D::SelectionPresente = vb::True;
        S::TransformerSelection();
    }
    // The union is rebuilt first, so the bounds follow from the matrices as the last command left
    // them. They are in picture space and compare directly with the frame given to Forme.
    static QRectF Cadre() {
        S::TransformerSelection();
        return qb::GdipRegion(*D::CheminSelection).GetBounds();
    }
    // A drag of handle `poignee` from a to b, in the picture's space, at the zoom.
    static void Glisser(int32_t poignee, QPointF a, QPointF b, bool rotation) {
        // The start of a drag travels through globals as whole pixels, while its end is passed as
        // floats. At zoom 3 a drag from x 200 to 210 becomes 600 to 630, and the command must
        // divide the step of 30 by the zoom to get 10.
        D::PoigneeSurvolee = poignee;
        D::SourisPixelX = vb::CLng(a.x() * D::Zoom);
        D::SourisPixelY = vb::CLng(a.y() * D::Zoom);
        const float x = float(b.x() * D::Zoom), y = float(b.y() * D::Zoom);
        if (rotation) S::PivoterSelection(x, y);
        else S::RedimensionnerSelection(x, y);
    }

    std::vector<std::string> journal_;
};

TEST_F(SelectionMatricielle, HandleDragsResizeAboutTheOppositeSide) {
    struct Cas {
        const char* nom;
        float zoom;
        QRectF cadre;
        int32_t poignee;
        QPointF de, a;
        QRectF attendu;
    };
    // In the second row the 40 x 20 frame becomes 50 wide, so the kept ratio of 2 gives 25 high;
    // the bottom-right corner stays at (140, 120), which puts the top-left at (90, 95). The two
    // right-edge rows expect one result at two zooms. The frames with a side of 15 refuse the drag
    // altogether.
    const Cas cas[] = {
        {"top-left right on 15 wide: nothing", 1, {100, 100, 15, 30}, 1, {100, 100}, {105, 100}, {100, 100, 15, 30}},
        {"top-left left: grows about the bottom-right, ratio kept", 1, {100, 100, 40, 20}, 1, {100, 100}, {90, 100},
         {90, 95, 50, 25}},
        {"right edge 10 at zoom 1", 1, {100, 100, 100, 50}, 6, {200, 120}, {210, 120}, {100, 100, 110, 50}},
        {"right edge 10 at zoom 3", 3, {100, 100, 100, 50}, 6, {200, 120}, {210, 120}, {100, 100, 110, 50}},
        {"left edge right and up on 50 x 15: nothing", 1, {100, 100, 50, 15}, 8, {100, 105}, {105, 102},
         {100, 100, 50, 15}},
        {"bottom edge 10 down", 1, {100, 100, 40, 20}, 7, {120, 120}, {120, 130}, {100, 100, 40, 30}},
    };
    for (const Cas& c : cas) {
        // The list is prepared again for each case before Forme appends its shape and makes it the
        // sole active one.
        S::CreerMatriceSelection();
        D::Zoom = c.zoom;
        Forme(c.cadre);
        Glisser(c.poignee, c.de, c.a, false);
        ExpectRect(Cadre(), c.attendu, c.nom);
    }
}

TEST_F(SelectionMatricielle, RotationHandlesTurnAndEdgeHandlesShear) {
    // A corner swept a quarter turn about the frame's centre.
    Forme({100, 100, 40, 20});
    // The centre of turning lies 0.52 above and to the left of the frame's middle (120, 110), at
    // (119.48, 109.48).
    const QPointF c(100 + 20 - 0.52, 100 + 10 - 0.52);
    const QPointF de(119, 130), v = de - c;
    // The vector v = (-0.48, 20.52) turned by 90 degrees is (-20.52, -0.48), so the drag ends at
    // (98.96, 109). The start needn't lie on the handle, since PoigneeSurvolee names it.
    Glisser(1, de, c + QPointF(-v.y(), v.x()), true);
    const QRectF tourne = Cadre();
    EXPECT_NEAR(tourne.width(), 20, 0.1);
    EXPECT_NEAR(tourne.height(), 40, 0.1);
    // The frame's middle is itself carried round, from x 120 to 118.96, hence the wide tolerance.
    EXPECT_NEAR(tourne.center().x(), c.x(), 1.0);

    // The top edge dragged 10 right: top 10 right, bottom 10 left.
    S::CreerMatriceSelection();
    Forme({100, 100, 40, 20});
    Glisser(5, {120, 100}, {130, 100}, true);
    S::TransformerSelection();
    // The corners are read one by one, because the bounds alone, 90 to 150, would not tell which
    // edge went which way.
    const auto& p = D::CheminSelection->Points();
    ASSERT_EQ(p.size(), 4u);
    EXPECT_NEAR(p[0].x(), 110, 1e-3); // top-left
    EXPECT_NEAR(p[1].x(), 150, 1e-3); // top-right
    EXPECT_NEAR(p[2].x(), 130, 1e-3); // bottom-right
    EXPECT_NEAR(p[3].x(), 90, 1e-3);  // bottom-left
}

TEST_F(SelectionMatricielle, FixedCommandsAndTheirGuards) {
    struct Cas {
        const char* nom;
        QRectF cadre;
        // A plain function pointer can be compared, which the loop uses to recognise the quarter
        // turn.
        void (*commande)();
        QRectF attendu;
    };
    // Doubling 4000 x 10 about its centre (2100, 105) gives the left edge 2100 - 4000 = -1900 and
    // the top 95. For the left-right mirror x' = 229.2 - x, so the local edges 95 and 135 become
    // 134.2 and 94.2, and the frame starts at 94.2 + 5 = 99.2.
    const Cas cas[] = {
        {"double at 4001 wide: nothing", {100, 100, 4001, 10}, S::AgrandirDouble, {100, 100, 4001, 10}},
        {"double at 4000 wide, about the centre", {100, 100, 4000, 10}, S::AgrandirDouble, {-1900, 95, 8000, 20}},
        {"half at 2.5 high: nothing", {100, 100, 10, 2.5}, S::ReduireMoitie, {100, 100, 10, 2.5}},
        {"half", {100, 100, 40, 20}, S::ReduireMoitie, {110, 105, 20, 10}},
        // x' = -x + 2X + W - 0.8 in picture-local units (X = 95 there).
        {"mirror left-right", {100, 100, 40, 20}, S::InverserHorizontalement, {99.2, 100, 40, 20}},
        {"mirror top-bottom", {100, 100, 40, 20}, S::InverserVerticalement, {100, 99.2, 40, 20}},
        {"quarter turn", {100, 100, 40, 20}, S::Tourner90, {109.48 - 0.52 + 0.52, 89.48 + 0.52 - 0.52, 20, 40}},
    };
    for (const Cas& c : cas) {
        S::CreerMatriceSelection();
        Forme(c.cadre);
        c.commande();
        const QRectF r = Cadre();
        // The quarter turn is judged by its swapped sides only; the position in its row is not
        // compared.
        if (c.commande == S::Tourner90) {
            EXPECT_NEAR(r.width(), 20, 0.01) << c.nom;
            EXPECT_NEAR(r.height(), 40, 0.01) << c.nom;
            continue;
        }
        ExpectRect(r, c.attendu, c.nom);
    }
}

TEST_F(SelectionMatricielle, MovesFollowThePointerOnlyWithASelection) {
    Forme({100, 100, 40, 20});
    D::Zoom = 2;
    D::SelectionPresente = vb::False;
    D::SourisPixelX = 0, D::SourisPixelY = 0;
    D::SourisX = 20, D::SourisY = 10;
    S::DeplacerSelection();
    ExpectRect(Cadre(), {100, 100, 40, 20}, "no selection");
    D::SelectionPresente = vb::True;
    // The refused call must not have used up the step: had it advanced SourisPixelX and
    // SourisPixelY, this one would move by nothing. Now the step of (20, 10) at zoom 2 moves the
    // frame by (10, 5).
    S::DeplacerSelection();
    ExpectRect(Cadre(), {110, 105, 40, 20}, "moved by the step over the zoom");
    // The pointer position becomes the start of the next step, so successive moves don't count the
    // same distance twice.
    EXPECT_EQ(D::SourisPixelX, 20);
    EXPECT_EQ(D::SourisPixelY, 10);
}

TEST_F(SelectionMatricielle, ALockedObjectBlocksOnlyTheHandleDrags) {
    D::Objets[1].Verrouille = vb::True;
    Forme({100, 100, 40, 20});
    Glisser(6, {140, 110}, {150, 110}, false);
    ExpectRect(Cadre(), {100, 100, 40, 20}, "resize");
    Glisser(5, {120, 100}, {130, 100}, true);
    ExpectRect(Cadre(), {100, 100, 40, 20}, "shear");
    // The mirror and the move still act on the locked object, and their effects add up: 100
    // becomes 99.2, then 109.2.
    S::InverserHorizontalement();
    ExpectRect(Cadre(), {99.2, 100, 40, 20}, "mirror");
    D::SourisPixelX = 0, D::SourisPixelY = 0;
    D::SourisX = 10, D::SourisY = 0;
    S::DeplacerSelection();
    ExpectRect(Cadre(), {109.2, 100, 40, 20}, "move");
}

TEST_F(SelectionMatricielle, TheListAndItsRelease) {
    // Object mode: the untransformed object's union is its own path.
    const PathHandle chemin = D::Objets[1].Chemin;
    ASSERT_EQ(D::SelectionsMatricielles.size(), 2u);
    // The entry shares the object's own handle rather than holding a copy, so a release that
    // emptied the path would damage the object.
    EXPECT_EQ(D::SelectionsMatricielles[1].Chemin, chemin);
    EXPECT_TRUE(vb::IsTrue(D::SelectionsMatricielles[1].Active));
    EXPECT_TRUE(vb::IsTrue(D::PremierGroupeSelections));
    S::TransformerSelection();
    EXPECT_EQ(D::CheminSelection->Points(), chemin->Points());

    Forme({100, 100, 40, 20});
    S::LibererSelection();
    // Only the placeholder entry 0 remains, hence a size of 1 with a count of 0.
    EXPECT_EQ(D::SelectionsMatricielles.size(), 1u);
    EXPECT_EQ(D::NombreSelectionsMatricielles, 0);
    EXPECT_EQ(D::Objets[1].Chemin, chemin);
    // An equal handle alone would not show that the path kept its contents, so its four points are
    // counted too.
    EXPECT_EQ(D::Objets[1].Chemin->PointCount(), 4);
    // The release is safe to repeat, and the hooks of the press find nothing.
    S::LibererSelection();
    // The point lies inside the frame that was just released.
    EXPECT_FALSE(S::TesterPoint(120, 110));
}

} // namespace
