/*
 * Builds one list of command rows, each tying an id or a range of ids to a small action, and hands
 * the list to command_rows in a single call. Most rows forward to the page, numbering, dialog or
 * window modules. The toggles flip a state flag and the two level ranges store a number worked out
 * from the id. That state lives in mod_Declaration, so an action writes it before calling the code
 * that applies it.
 */
#include "ui/view_commands.h"

#include "canvas/state_view.h"
#include "core/command_rows.h"
#include "core/main_window.h"
#include "core/state_preferences.h"
#include "core/state_resources.h"
#include "document/command_ids.h"
#include "document/mod_Pages.h"
#include "document/tool_modes.h"
#include "pages/mod_Pagines.h"
#include "platform/command_bars.h"
#include "ui/fenetres_AConstruire.h"
#include "ui/frm_Tip.h"

namespace view_commands {

using command_rows::Inverser;
using command_rows::Faire;
using command_rows::Ligne;
using command_rows::Une;
using commands::Issue;
using qb::CommandBarControl;
namespace ids = command_ids;
namespace D = mod_Declaration;

namespace {

// The command bar of the user's tool bar.
constexpr int32_t BarreOutils = 7;

// A range of ids setting a level (id - first) before the call that applies it.
Ligne Niveau(int32_t premier, int32_t dernier, int32_t& niveau, void (*appliquer)()) {
    // The row keeps niveau by reference long after this call returns, so it must name a variable
    // that outlives the row, as the two globals passed below do.
    return Ligne{premier, dernier, [premier, &niveau, appliquer](CommandBarControl& control) {
                     // The third id of a range gives level 2, so the ids must stay consecutive and
                     // in level order.
                     niveau = control.Id() - premier;
                     appliquer();
                     return Issue::Sortie;
                 }};
}

} // namespace

void Enregistrer() {
    command_rows::EnregistrerLignes({
        Une(ids::AddPage, Faire(mod_Pages::AjouterPage)),
        Une(ids::DuplicatePage, Faire(mod_Pages::DupliquerPage)),
        Une(ids::DeletePage, Faire(mod_Pages::SupprimerPage)),
        // Page steps never wrap; the current page goes to the page store first.
        Une(ids::PreviousPage, Faire([] {
                // From page 3 this goes to page 2; on page 1 it does nothing.
                if (D::PageCourante >= 2) mod_Pages::AllerPage(D::PageCourante - 1, true, false);
            })),
        Une(ids::NextPage, Faire([] {
                // With 4 pages, page 3 goes to 4, and on page 4 the test 4 < 4 fails.
                if (D::PageCourante < D::NombrePages) mod_Pages::AllerPage(D::PageCourante + 1, true, false);
            })),
        Une(ids::EditNumbering, Faire([] {
                mod_Pagines::EditerPagination();
                main_window::Redessiner(false);
            })),
        Une(ids::LoadNumbering, Faire([] { mod_Pagines::ChargerPagination(QString()); })),
        Une(ids::SaveNumbering, Faire(mod_Pagines::EnregistrerPagination)),
        Une(ids::DeleteNumbering, Faire(mod_Pagines::SupprimerPagination)),
        Une(ids::ApplyNumbering, Faire(mod_Pagines::ValiderPagination)),
        Une(ids::NumberingDialog, Faire([] { frm_Pagination::AfficherModal(main_window::Fenetre()); })),
        Une(ids::FacingPages, Faire([] {
                // Another tool is left before the modal window opens, so the window starts from
                // selection mode or from a tool that has been told to quit.
                if (D::ModeOutil != tool_modes::OutilSelection) command_rows::QuitterModeOutil();
                frm_Miroir::AfficherModal(main_window::Fenetre());
            })),
        Une(ids::Rulers, Faire([] { main_window::AfficherRegles(Inverser(D::ReglesVisibles)); })),
        Une(ids::ToolBar, Faire([] { main_window::AfficherBarre(BarreOutils, Inverser(D::BarreOutilsVisible)); })),
        Une(ids::StatusBar, Faire([] { main_window::AfficherBarreEtat(Inverser(D::BarreEtatVisible)); })),
        Niveau(ids::DisplayQualityFirst, ids::DisplayQualityLast, D::ResolutionAffichage, main_window::ModifierAffichage),
        Une(ids::TextSmoothing, Faire([] {
                // The flag is flipped first because ModifierLissage takes no argument.
                Inverser(D::LissageTexte);
                main_window::ModifierLissage();
            })),
        Une(ids::GuideTip, Faire([] { frm_TipRepere::AfficherModal(main_window::Fenetre()); })),
        Une(ids::ColourProfile, Faire([] { frm_ICC::AfficherEnfant(main_window::Fenetre()); })),
        Niveau(ids::VisualStyleFirst, ids::VisualStyleLast, D::Style, main_window::ModifierStyle),
    });
}

} // namespace view_commands
