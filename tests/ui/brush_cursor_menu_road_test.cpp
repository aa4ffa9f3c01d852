// The canvas context menu in picture editing with the brush: the brush
// window is its one entry, its sliders show the tip and change it.
#include "brushes/frm_CurseurMenu.h"
#include "brushes/state_brushes.h"
#include "canvas/state_canvas.h"
#include "document/state_editing.h"
#include "document/state_retouche.h"
#include "document/tool_modes.h"
#include "platform/slider.h"
#include "support/canvas_gestures.h"
#include "support/filter_road.h"
#include "ui/state_dialogs.h"

#include <QMenu>
#include <QTest>
#include <QWidgetAction>

namespace {

namespace D = mod_Declaration;

class BrushCursorMenuRoadTest : public FilterRoadTest {};

TEST_F(BrushCursorMenuRoadTest, TheContextMenuHostsTheBrushWindow) {
    QImage photo(160, 120, QImage::Format_ARGB32);
    photo.fill(qRgb(200, 200, 200));
    OuvrirAuPinceau(photo, QStringLiteral("photo.png"));
    ASSERT_FALSE(HasFatalFailure());
    D::TaillePinceau = 40;
    int fenetres = 0;
    window->ChoixMenu = [&](QMenu& menu) {
        ASSERT_EQ(menu.actions().size(), 1);
        auto* entree = qobject_cast<QWidgetAction*>(menu.actions().front());
        ASSERT_NE(entree, nullptr);
        auto* fenetre = dynamic_cast<frm_CurseurMenu*>(entree->defaultWidget());
        ASSERT_NE(fenetre, nullptr);
        ++fenetres;
        EXPECT_DOUBLE_EQ(fenetre->SliderTaille->Position(), 200);
        fenetre->SliderTaille->SetPosition(500);
    };
    window->AfficherMenu();
    window->ChoixMenu = nullptr;
    EXPECT_EQ(fenetres, 1);
    EXPECT_EQ(D::TaillePinceau, 100);
    D::TaillePinceau = 40;
}

// The size slider's preview stays on the canvas until the pointer moves over
// the canvas again, which redraws it.
TEST_F(BrushCursorMenuRoadTest, TheNextMoveOverTheCanvasTakesThePreviewAway) {
    QImage photo(160, 120, QImage::Format_ARGB32);
    photo.fill(qRgb(60, 140, 60));
    OuvrirAuPinceau(photo, QStringLiteral("photo.png"));
    ASSERT_FALSE(HasFatalFailure());
    const qbtest::Cadre cadre = qbtest::CadreObjet(D::ObjetCourant);
    const QPoint centre = qbtest::Ecran(QPointF(cadre.L + cadre.W / 2, cadre.T + cadre.H / 2));
    // The canvas before the preview as the move's redraw draws it: the
    // frame the tool's entry left can round the picture's edge otherwise.
    D::CurseurBrosseModifie = vb::True;
    QTest::mouseMove(window->picDraw, centre);
    QCoreApplication::processEvents();
    D::SourisDepartX = centre.x();
    D::SourisDepartY = centre.y();
    const QImage avant = D::GraphicsCanvas.Tampon().copy();
    window->ChoixMenu = [&](QMenu& menu) {
        auto* entree = qobject_cast<QWidgetAction*>(menu.actions().front());
        ASSERT_NE(entree, nullptr);
        auto* fenetre = dynamic_cast<frm_CurseurMenu*>(entree->defaultWidget());
        ASSERT_NE(fenetre, nullptr);
        fenetre->SliderTaille->MouseDown_();
        fenetre->SliderTaille->SetPosition(300);
        for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();
        fenetre->SliderTaille->MouseUp_();
    };
    window->AfficherMenu();
    window->ChoixMenu = nullptr;
    EXPECT_NE(D::GraphicsCanvas.Tampon(), avant) << "the outline is drawn over the canvas";
    EXPECT_EQ(D::CurseurBrosseModifie, vb::True);
    QTest::mouseMove(window->picDraw, centre + QPoint(2, 0));
    QCoreApplication::processEvents();
    EXPECT_EQ(D::CurseurBrosseModifie, vb::False);
    EXPECT_EQ(D::GraphicsCanvas.Tampon(), avant) << "the redraw took the outline away";
    D::TaillePinceau = 40;
}

} // namespace
