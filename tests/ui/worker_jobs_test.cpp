// Jobs handed to the main window's worker give the busy flag back even when
// the job's subsystem is not built, so that commands keep running.
#include "platform/command_bars.h"
#include "support/window_fixture.h"
#include "ui/frm_Repere.h"
#include "core/commands.h"

#include <QSlider>

namespace {

constexpr int32_t kCommandeEssai = 5557;

class TravauxDuFil : public StartedWindowTest {};

} // namespace

TEST_F(TravauxDuFil, MovingTheGutterSliderLeavesTheCommandsWorking) {
    ASSERT_FALSE(mod_Declaration::SansThread);
    frm_Repere::AfficherEnfant(window);
    frm_Repere* grille = frm_Repere::Instance();
    ASSERT_NE(grille, nullptr);
    ASSERT_NE(grille->Connecteur, nullptr);

    grille->SliderGouttiere->setValue(grille->SliderGouttiere->value() + 7);
    EXPECT_TRUE(WaitFor([] { return !mod_Declaration::ActionEnCours; }));

    int executions = 0;
    commands::EnregistrerCommande(kCommandeEssai, [&](qb::CommandBarControl&) {
        ++executions;
        return commands::Issue::Sortie;
    });
    qb::RibbonTab* onglet = window->CommandBars->InsertTab(99, 99, "Essai");
    qb::CommandBarControl* commande =
        onglet->AddGroup("G")->Add(qb::ControlType::Button, kCommandeEssai, "Commande");
    commande->Execute();
    EXPECT_EQ(executions, 1);
    commands::EnregistrerCommande(kCommandeEssai, {});
    grille->close();
}
