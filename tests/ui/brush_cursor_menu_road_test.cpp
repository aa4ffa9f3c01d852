// The canvas context menu in picture editing with the brush: the brush
// window is its one entry, its sliders show the tip and change it.
#include "brushes/frm_CurseurMenu.h"
#include "brushes/state_brushes.h"
#include "document/state_retouche.h"
#include "document/tool_modes.h"
#include "platform/slider.h"
#include "support/filter_road.h"
#include "ui/state_dialogs.h"

#include <QMenu>
#include <QWidgetAction>

namespace {

namespace D = mod_Declaration;

class BrushCursorMenuRoadTest : public FilterRoadTest {};

TEST_F(BrushCursorMenuRoadTest, TheContextMenuHostsTheBrushWindow) {
    QImage photo(160, 120, QImage::Format_ARGB32);
    photo.fill(qRgb(200, 200, 200));
    OuvrirEnRetouche(photo, QStringLiteral("photo.png"));
    ASSERT_FALSE(HasFatalFailure());
    Commande(3901);
    Commande(41020);
    ASSERT_EQ(D::SousModeOutil, tool_modes::RetouchePinceau);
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

} // namespace
