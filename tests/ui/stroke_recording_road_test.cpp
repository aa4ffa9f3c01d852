// The road of recorded strokes in the started window: recording switched on,
// two strokes painted, recording switched off: a new open selection shape of
// two figures is the active one.
#include "brushes/state_brushes.h"
#include "canvas/input/state_input.h"
#include "canvas/state_canvas.h"
#include "core/state_resources.h"
#include "document/state_retouche.h"
#include "document/state_transformation.h"
#include "document/tool_modes.h"
#include "platform/command_bars.h"
#include "platform/gdip_path.h"
#include "support/canvas_gestures.h"
#include "support/filter_road.h"
#include "ui/state_dialogs.h"
#include "ui/state_ribbon.h"
#include "ui/state_shell.h"


namespace {

namespace D = mod_Declaration;
using qbtest::CadreObjet;
using qbtest::Ecran;

// Records two strokes on an opened photo by real drags on the canvas and checks the selection
// shape made from them. Command 3156 switches recording on and, sent again, off; the shape is
// looked for only after the second one. The strokes are placed by fractions of the object's frame,
// so cadre_ must be filled before Point is used. TearDown resets the global recording and
// selection state before the base class takes the window down.
class StrokeRecordingRoadTest : public FilterRoadTest {
protected:
    void TearDown() override {
        D::EnregistrementSouris = D::TraceEnregistre = vb::False;
        D::SelectionsMatricielles.clear();
        D::LimiteSelectionsMatricielles = D::NombreSelectionsMatricielles = 0;
        D::SelectionPresente = vb::False;
        FilterRoadTest::TearDown();
    }
    // With L = 10 and W = 160, fx = 0.2 gives 10 + 32 = 42.
    QPointF Point(double fx, double fy) const { return {cadre_.L + cadre_.W * fx, cadre_.T + cadre_.H * fy}; }
    qbtest::Cadre cadre_{};
};

TEST_F(StrokeRecordingRoadTest, TwoRecordedStrokesBecomeTheActiveOpenShape) {
    QImage photo(160, 120, QImage::Format_ARGB32);
    photo.fill(qRgb(200, 200, 200));
    OuvrirAuPinceau(photo, QStringLiteral("photo.png"));
    // A fatal assertion inside a helper only returns from that helper, so the test has to stop
    // itself here.
    ASSERT_FALSE(HasFatalFailure());
    cadre_ = CadreObjet(D::ObjetCourant);
    const size_t formesAvant = D::SelectionsMatricielles.size();

    Commande(3156);
    ASSERT_TRUE(vb::IsTrue(D::EnregistrementSouris));
    qbtest::Glisser(window->picDraw, Ecran(Point(0.2, 0.3)), Ecran(Point(0.6, 0.3)));
    qbtest::Glisser(window->picDraw, Ecran(Point(0.2, 0.7)), Ecran(Point(0.5, 0.6)));
    QCoreApplication::processEvents();
    ASSERT_EQ(D::FinsTraits.size(), 3u);
    Commande(3156);
    ASSERT_FALSE(vb::IsTrue(D::EnregistrementSouris));

    // The count is taken as at least 1 before the new shape is added: an empty list must end with
    // 2 entries, and a list of 3 with 4.
    ASSERT_EQ(D::SelectionsMatricielles.size(), std::max<size_t>(formesAvant, 1) + 1);
    const FormeSelection& forme = D::SelectionsMatricielles.back();
    EXPECT_TRUE(vb::IsTrue(forme.Ouverte));
    EXPECT_TRUE(vb::IsTrue(forme.Active));
    ASSERT_TRUE(forme.Chemin);
    EXPECT_EQ(forme.Chemin->Figures().size(), 2u);
    EXPECT_TRUE(vb::IsTrue(D::SelectionPresente));
}

} // namespace
