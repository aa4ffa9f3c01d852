#include "ui/help_commands.h"

#include "core/commands.h"
#include "core/main_window.h"
#include "document/command_ids.h"
#include "i18n/mod_Aide.h"
#include "platform/command_bars.h"
#include "ui/frm_Langue.h"
#include "ui/state_shell.h"

namespace help_commands {

using commands::EnregistrerCommande;
using commands::Issue;

void Enregistrer() {
    EnregistrerCommande(command_ids::HelpContents, [](qb::CommandBarControl&) {
        mod_Aide::AfficherSommaireAide();
        return Issue::Sortie;
    });
    EnregistrerCommande(command_ids::Language, [](qb::CommandBarControl&) {
        frm_Langue::AfficherEnfant(main_window::Fenetre());
        return Issue::Sortie;
    });
    EnregistrerCommande(command_ids::ShortcutsHelp, [](qb::CommandBarControl&) {
        mod_Declaration::PanneauActif = QStringLiteral("Raccourcis");
        mod_Aide::AfficherAide();
        return Issue::Sortie;
    });
}

} // namespace help_commands
