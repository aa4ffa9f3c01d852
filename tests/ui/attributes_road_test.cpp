// The attributes pane in the started window: a rectangle given the
// alternate fill mode, a border width and an end arrow through the pane,
// saved and reopened; and the table task panel of table-cell editing.
#include "core/state_resources.h"
#include "document/ObjetDessin.h"
#include "document/mod_Fichier.h"
#include "document/tool_modes.h"
#include "platform/command_bars.h"
#include "platform/spin_edit.h"
#include "platform/task_panel.h"
#include "support/canvas_gestures.h"
#include "support/window_fixture.h"
#include "ui/frm_Accueil.h"
#include "ui/frm_Attributs.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

namespace D = mod_Declaration;
using qbtest::Ecran;

class AttributesRoadTest : public StartedWindowTest {
protected:
    void SetUp() override {
        StartedWindowTest::SetUp();
        window->resize(1600, 1000);
        QCoreApplication::processEvents();
        frm_Accueil accueil(window);
        QTest::mouseClick(accueil.cmdEscape, Qt::LeftButton);
    }
};

TEST_F(AttributesRoadTest, OutlineAndMarkerSettingsOfAPathSurviveSaveAndReopen) {
    qb::CommandBarControl* rectangle = window->CommandBars->FindControl(5, 2003);
    ASSERT_NE(rectangle, nullptr);
    rectangle->Execute();
    qbtest::Glisser(window->picDraw, Ecran({100, 100}), Ecran({300, 200}));
    ASSERT_GT(D::ObjetCourant, 0);
    const int k = D::ObjetCourant;

    window->SelectPane(3);
    QCoreApplication::processEvents();
    frm_Attributs* pane = frm_Attributs::Instance();
    ASSERT_NE(pane, nullptr);
    D::ActionEnCours = false;

    // Winding, then "Recouvrement alterné" checked again: alternate.
    pane->chkAlterne->setChecked(false);
    EXPECT_EQ(D::Objets[size_t(k)].ModeRemplissage, 1);
    pane->chkAlterne->setChecked(true);
    EXPECT_EQ(D::Objets[size_t(k)].ModeRemplissage, 0);
    // A border width of 3, then the end arrow from the chooser.
    pane->spinBordureSize->SetValue(3);
    EXPECT_FLOAT_EQ(D::Objets[size_t(k)].EpaisseurBordure, 3);
    pane->cnrDMF_MouseDown(100);
    pane->imgDMFSelection_MouseUp(10, 30);
    EXPECT_EQ(D::Objets[size_t(k)].NbColonnes, 1);

    const QString chemin = home.root() + "/attributs.qbt";
    script.answerFile(chemin);
    QTest::keyClick(window->picDraw, Qt::Key_S, Qt::ControlModifier);
    QCoreApplication::processEvents();
    RouvrirSurPlace(chemin, true);
    ASSERT_GT(D::Objets.size(), size_t(k));
    const ObjetDessin& relu = D::Objets[size_t(k)];
    EXPECT_EQ(relu.ModeRemplissage, 0);
    EXPECT_FLOAT_EQ(relu.EpaisseurBordure, 3);
    EXPECT_EQ(relu.NbColonnes, 1);

    // Table-cell editing shows the task panel over the groups.
    D::ModeOutil = tool_modes::OutilTableau;
    frm_Attributs::AppliquerModeOutil();
    EXPECT_FALSE(pane->TaskPanel->isHidden());
    EXPECT_EQ(pane->TaskPanel->GroupCount(), 2);
    D::ModeOutil = tool_modes::OutilSelection;
    frm_Attributs::AppliquerModeOutil();
    EXPECT_TRUE(pane->TaskPanel->isHidden());
}

} // namespace
