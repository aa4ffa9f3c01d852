/*
 * Hooks two opening commands and one enabling rule into the command registry: the commands hand
 * over to mod_OuverturePhotoRetouche and return Issue::Sortie, while the rule merely sets the
 * enabled state of a control.
 */
#include "io/io_commands.h"

#include "core/commands.h"
#include "core/state_resources.h"
#include "document/command_ids.h"
#include "document/object_kinds.h"
#include "document/page_objects.h"
#include "document/tool_modes.h"
#include "io/mod_OuverturePhotoRetouche.h"
#include "platform/command_bars.h"

namespace io_commands {

using commands::EnregistrerCommande;
using commands::EnregistrerRegle;
using commands::Issue;
namespace D = mod_Declaration;

void Enregistrer() {
    EnregistrerCommande(command_ids::OpenPicture, [](qb::CommandBarControl&) {
        mod_OuverturePhotoRetouche::OuvrirFichier(QString());
        return Issue::Sortie;
    });
    EnregistrerCommande(command_ids::ScanPicture, [](qb::CommandBarControl&) {
        mod_OuverturePhotoRetouche::AcquerirScanner();
        return Issue::Sortie;
    });
    EnregistrerRegle(command_ids::CutTransparentMargin, [](qb::CommandBarControl& control) {
        const ObjetDessin* o = page_objects::ObjetDeLaPage(D::ObjetCourant);
        // The null test comes first, so with no current object on the page the control is disabled
        // before its type is read.
        control.SetEnabled(o && o->TypeObjet == object_kinds::GenreImage && D::ModeOutil != tool_modes::OutilTexte);
    });
}

} // namespace io_commands
