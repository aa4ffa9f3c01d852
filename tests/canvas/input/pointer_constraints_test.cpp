// Where the pointer counts as being during a canvas drag.
#include "canvas/input/pointer_constraints.h"
#include "canvas/input/state_input.h"
#include "canvas/state_canvas.h"
#include "canvas/state_view.h"
#include "core/state_resources.h"
#include "document/state_editing.h"
#include "document/tool_modes.h"
#include "ui/state_ribbon.h"

#include <gtest/gtest.h>

namespace D = mod_Declaration;
using namespace tool_modes;

namespace {

// Drives ContraindrePointeur with combinations of tool, ratio, shape options and modifier mask,
// and checks where it leaves the pointer. The tool state and the resulting SourisX and SourisY are
// globals in D::, so Remettre puts them back on both sides of each test. Contraindre works in
// offsets from the press, which lets the table rows read as drag distances.
class PointerConstraintsTest : public ::testing::Test {
protected:
    void SetUp() override { Remettre(); }
    void TearDown() override { Remettre(); }
    static void Remettre() {
        D::ModeOutil = OutilSelection;
        // Contraindre repeats this press position of (100, 200) as plain numbers, so the two have
        // to change together.
        D::SourisDepartX = 100;
        D::SourisDepartY = 200;
        D::SourisX = D::SourisY = 0;
        D::RatioTrace = 0;
        D::FormeOption9905 = D::FormeOption9902 = vb::False;
        D::TailleFormeOutil = QSizeF();
        D::AimantationActive = vb::False;
        D::ConstructionEnCours = vb::False;
        D::TypeConstructionBezier = 0;
        D::NoeudRelache = vb::False;
    }
    // Constrains a move to (start + dx, start + dy) and gives the pointer relative to the start.
    static QPointF Contraindre(int16_t shift, float dx, float dy) {
        mod_Repere::MarqueursAimantation marqueurs;
        pointer_constraints::ContraindrePointeur(shift, 100 + dx, 200 + dy, marqueurs, 800, 600);
        // The constrained position is read from the globals the call has written; its return value
        // is not used here.
        return {D::SourisX - 100.0, D::SourisY - 200.0};
    }
};

TEST_F(PointerConstraintsTest, BoxesFollowTheirShapeRatioAndTheAxisLock) {
    struct Cas {
        const char* nom;
        int32_t mode;
        int16_t shift;
        // An index into the ribbon's ratios, not the ratio itself; 0 means none.
        int32_t proportion;
        bool garder, deformable;
        QSizeF forme;
        float dx, dy;
        QPointF attendu;
    };
    // With a ratio the longer side stays and the other becomes that side times the ratio, keeping
    // its own sign: index 2 turns (40, 100) into (75, 100), as 100 x 0.75 = 75. A side of 0 has no
    // sign to keep and stays 0. A shape's own proportions let its larger dimension lead instead,
    // whichever way the drag is longer: 200 x 100 turns (50, 80) into (50, 25), as 50 x 100 / 200
    // = 25.
    const Cas cas[] = {
        {"rectangle, Shift: a square on the longer side", OutilRectangle, 1, 0, false, false, {}, 30, -10, {30, -30}},
        {"ellipse, Shift, vertical drag", OutilCercle, 1, 0, false, false, {}, -5, 40, {-40, 40}},
        {"table, Shift", OutilTableau, 1, 0, false, false, {}, 12, 12, {12, 12}},
        {"on the start's row the other side collapses", OutilRectangle, 1, 0, false, false, {}, 30, 0, {30, 0}},
        {"rectangle, ratio 2, taller than wide", OutilRectangle, 0, 2, false, false, {}, 40, 100, {75, 100}},
        {"ellipse, ratio 5, wider than tall", OutilCercle, 0, 5, false, false, {}, -160, 10, {-160, 90}},
        {"ratio 3 is 1 / sqrt 2", OutilRectangle, 0, 3, false, false, {}, 100, 10, {100, 100 / 1.4142135623731}},
        {"a ratio with Shift gives the square", OutilRectangle, 1, 2, false, false, {}, 40, 100, {100, 100}},
        {"Ctrl: no constraint", OutilCercle, 2, 0, false, false, {}, 33, -7, {33, -7}},
        {"Ctrl with a ratio: no constraint", OutilRectangle, 2, 2, false, false, {}, 33, -7, {33, -7}},
        {"shape keeps its proportions, W > H", OutilForme, 0, 0, true, false, {200, 100}, 50, 80, {50, 25}},
        {"shape keeps its proportions, W < H", OutilForme, 0, 0, true, false, {100, 200}, 50, 80, {40, 80}},
        {"shape with a ratio but not its own", OutilForme, 0, 2, false, false, {200, 100}, 40, 100, {75, 100}},
        {"shape, Shift, deformable: a square", OutilForme, 1, 0, false, true, {200, 100}, 50, 80, {80, 80}},
        {"shape, Shift: its proportions", OutilForme, 1, 0, false, false, {200, 100}, 50, 80, {50, 25}},
        {"a square shape follows the vertical branch", OutilForme, 1, 0, false, false, {60, 60}, 50, 80, {80, 80}},
        {"a shape without size stays free", OutilForme, 0, 0, true, false, {0, 0}, 50, 80, {50, 80}},
        {"shape without Shift, ratio or own proportions", OutilForme, 0, 0, false, false, {200, 100}, 50, 80, {50, 80}},
        {"selection, Shift, dx = dy: horizontal", OutilSelection, 1, 0, false, false, {}, 5, 5, {5, 0}},
        {"selection, Shift: vertical", OutilSelection, 1, 0, false, false, {}, 2, -9, {0, -9}},
        {"path tool, Shift: free", OutilChemin, 1, 0, false, false, {}, 2, -9, {2, -9}},
    };
    for (const Cas& c : cas) {
        // Each row sets all five inputs, so none is inherited from the row before.
        D::ModeOutil = c.mode;
        D::RatioTrace = c.proportion;
        D::FormeOption9905 = vb::ToBool16(c.garder);
        D::FormeOption9902 = vb::ToBool16(c.deformable);
        D::TailleFormeOutil = c.forme;
        const QPointF p = Contraindre(c.shift, c.dx, c.dy);
        // The tolerance covers the float coordinates and the irrational ratio, where 100 / sqrt 2
        // is about 70.711.
        EXPECT_NEAR(p.x(), c.attendu.x(), 1e-3) << c.nom;
        EXPECT_NEAR(p.y(), c.attendu.y(), 1e-3) << c.nom;
    }
}

// Shift is held in all eight combinations. A box tool would turn this drag of (30, -10) into (30,
// -30); here the pointer stays free, except for type 3 with the node released, where y goes back
// to the press.
TEST_F(PointerConstraintsTest, ThePenUnderConstructionIsNeverBoxed) {
    D::ModeOutil = OutilBezier;
    D::ConstructionEnCours = vb::True;
    for (int32_t type : {0, 1, 2, 3}) {
        for (vb::Bool16 relache : {vb::False, vb::True}) {
            D::TypeConstructionBezier = type;
            D::NoeudRelache = relache;
            // Only the axis sub-mode holds the live segment's pointer, on the
            // horizontal through the press here (the angle snapping is not there yet).
            const QPointF attendu = type == 3 && relache ? QPointF(30, 0) : QPointF(30, -10);
            EXPECT_EQ(Contraindre(1, 30, -10), attendu) << type << " " << relache;
        }
    }
}

// The drag of (50, 10) is wider than high, so the lock brings y back from 210 to 200 and leaves x
// at 150, even with snapping switched on. The positions here are absolute, as the test does not go
// through Contraindre.
TEST_F(PointerConstraintsTest, AxisLockComesBeforeTheGuideSnapping) {
    D::AimantationActive = vb::True;
    D::ModeOutil = OutilSelection;
    mod_Repere::MarqueursAimantation marqueurs;
    EXPECT_FALSE(pointer_constraints::ContraindrePointeur(1, 150, 210, marqueurs, 800, 600));
    EXPECT_EQ(QPointF(D::SourisX, D::SourisY), QPointF(150, 200));
}

// Indices 0 and 6 lie outside the choices and give 0, which stands for no ratio rather than a flat
// box.
TEST_F(PointerConstraintsTest, RatiosOfTheRibbonChoice) {
    EXPECT_DOUBLE_EQ(pointer_constraints::RapportProportion(1), 1.0);
    EXPECT_DOUBLE_EQ(pointer_constraints::RapportProportion(4), 2.0 / 3.0);
    EXPECT_DOUBLE_EQ(pointer_constraints::RapportProportion(0), 0.0);
    EXPECT_DOUBLE_EQ(pointer_constraints::RapportProportion(6), 0.0);
}

} // namespace
