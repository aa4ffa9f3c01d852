/*
 * Binds edit and layer command ids to the functions that carry them out, and sets when select all
 * and search can be used. Enregistrer fills the tables once; later a control's id leads to its
 * handler, which calls the module concerned and returns Sortie. The two state rules read the
 * object list and the tool mode afresh at each call, so they keep no state of their own.
 */
#include "document/edit_commands.h"

#include "core/command_rows.h"
#include "core/commands.h"
#include "core/main_window.h"
#include "core/state_resources.h"
#include "document/command_ids.h"
#include "document/mod_CouperCopierColler.h"
#include "document/mod_CouperCopierColler_PressePapier.h"
#include "document/tool_modes.h"
#include "platform/command_bars.h"
#include "text/mod_Texte.h"
#include "ui/mod_Vignette.h"
#include "vector/mod_Shape.h"

namespace edit_commands {

using commands::EnregistrerCommande;
using commands::EnregistrerRegle;
using commands::Issue;

void Enregistrer() {
    // Entry 0 of Objets is not counted: one entry gives 0, three give 2. The empty test matters,
    // since size 0 would otherwise give -1, and the rules below, which test for non-zero, would
    // enable their commands.
    auto nombreObjets = [] { return mod_Declaration::Objets.empty() ? 0 : int32_t(mod_Declaration::Objets.size()) - 1; };
    EnregistrerCommande(command_ids::SelectAll, [](qb::CommandBarControl&) {
        mod_CouperCopierColler::SelectionnerTout();
        return Issue::Sortie;
    });
    EnregistrerCommande(command_ids::Search, [](qb::CommandBarControl&) {
        mod_CouperCopierColler::AfficherRechercher();
        return Issue::Sortie;
    });
    // The edit menu and the layer commands: each a single call.
    auto ligne = [](void (*action)()) {
        // The function pointer is captured by value, so the handler stays valid after Enregistrer
        // has returned. Only a function without parameters fits; calls with arguments are wrapped
        // in a lambda without captures, which converts to such a pointer.
        return [action](qb::CommandBarControl&) {
            action();
            return Issue::Sortie;
        };
    };
    using command_rows::Une;
    namespace ids = command_ids;
    command_rows::EnregistrerLignes({
        Une(ids::Cut, ligne([] {
                mod_CouperCopierColler::Couper(false);
                main_window::Redessiner(false);
            })),
        // Clones the selected objects into the internal clipboard and flashes the copied area.
        Une(ids::Copy, ligne([] { mod_CouperCopierColler::Copier(true, false); })),
        Une(ids::Paste, ligne(mod_CouperCopierColler::Coller)),
        Une(ids::Delete, ligne([] { mod_CouperCopierColler::SupprimerSelection(false); })),
        Une(ids::RenameLayer, ligne(mod_Vignette::RenommerCalque)),
        Une(ids::LockLayers, ligne(mod_Vignette::VerrouillerCalques)),
        Une(ids::UnlockLayers, ligne(mod_Vignette::DeverrouillerCalques)),
        Une(ids::ReplaceText, ligne(mod_Texte::AfficherRemplacerTexte)),
        Une(ids::CopyColour, ligne(mod_CouperCopierColler::CopierCouleur)),
        Une(ids::CopyPicture, ligne(mod_CouperCopierColler::CopierImage)),
        Une(ids::PasteColour, ligne(mod_CouperCopierColler::CollerCouleur)),
        Une(ids::PastePicture, ligne(mod_CouperCopierColler::CollerImage)),
        Une(ids::SaveShape, ligne([] { mod_Shape::EnregistrerForme(QString(), true, true); })),
        Une(ids::RemoveLineBreaks, ligne(mod_Texte::SupprimerRetoursLigne)),
        Une(ids::SaveTextAs, ligne(mod_Texte::EnregistrerTexteSous)),
        command_rows::Ligne{ids::BringToFront, ids::SendToBack,
                            [](qb::CommandBarControl& control) {
                                // One handler serves the whole id range and passes the distance
                                // from its first id: BringToFront gives 0. Renumbering these ids
                                // changes the argument.
                                mod_Vignette::ChangerOrdreCalque(int16_t(control.Id() - ids::BringToFront));
                                return Issue::Sortie;
                            }},
    });
    EnregistrerRegle(command_ids::SelectAll, [nombreObjets](qb::CommandBarControl& control) { control.SetEnabled(nombreObjets() != 0); });
    EnregistrerRegle(command_ids::Search, [nombreObjets](qb::CommandBarControl& control) {
        const int32_t mode = mod_Declaration::ModeOutil;
        control.SetEnabled(mode != tool_modes::OutilGlyphe && mode != tool_modes::OutilTransformation && nombreObjets() != 0);
    });
}

} // namespace edit_commands
