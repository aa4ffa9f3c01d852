// The main window's command dispatch frame and command-state refresh: the
// guards that drop a command, the busy flag around the handler, the common
// exit, and the per-control state rules.
#include "ui/frm_SVG.h"

#include "canvas/mod_Tracer.h"
#include "canvas/state_view.h"
#include "core/commands.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "document/state_editing.h"
#include "document/command_ids.h"
#include "document/tool_modes.h"
#include "i18n/mod_Commentaires.h"
#include "platform/command_bars.h"
#include "platform/vb_numbers.h"
#include "ui/state_dialogs.h"
#include "ui/state_shell.h"

#include <QLabel>

using namespace tool_modes;

namespace {

// The filter preview that keeps the canvas frozen and lets the tab command through.
bool ApercuFiltreFige() {
    using namespace mod_Declaration;
    return ModeOutil == tool_modes::OutilRetouche && SousModeOutil == RetoucheFiltre && FamilleFiltre == 0 &&
           (FiltreCourant == 1 || (FiltreCourant == 3 && ReglageFiltreSouris != 0));
}

int32_t BorneObjets() { return mod_Declaration::Objets.empty() ? 0 : int32_t(mod_Declaration::Objets.size()) - 1; }

} // namespace

void frm_SVG::CommandBars_Execute(qb::CommandBarControl& Control) {
    using namespace mod_Declaration;
    if (Effet3DEnCours || Occupe || ActionEnCours || MasqueEnCours || ChangementBarres) return;
    if (picSave->isVisible()) {
        if (ApercuFiltreFige() && Control.Id() == command_ids::PictureTab) {
            qb::RibbonTab* tab = CommandBars->Tab(1);
            if (tab && !tab->Selected()) tab->SetSelected(true);
        }
        return;
    }
    commands::Issue issue = commands::Issue::Sortie;
    {
        // The flag goes back as it was (clear, given the guard) however the handler ends.
        const commands::OccupationSauvee occupe;
        if (const commands::Gestionnaire* handler = commands::TrouverCommande(Control.Id()))
            issue = (*handler)(Control);
    }
    if (issue == commands::Issue::ArretAnticipe) return;
    mod_Commentaires::AfficherCommentaire(Control.Id());
    AideSommaire = vb::False;
}

void frm_SVG::CommandBars_ControlNotify() {}

void frm_SVG::CommandBars_Update(qb::CommandBarControl& Control) {
    using namespace mod_Declaration;
    IndexDernierObjet = BorneObjets();
    if (ObjetCourant > IndexDernierObjet) return;
    if (const commands::Regle* rule = commands::TrouverRegle(Control.Id())) (*rule)(Control);
}

void frm_SVG::CommandBars_Notify() {
    using namespace mod_Declaration;
    if (ModeOutil == tool_modes::OutilRetouche && ListeRubanModifiee) {
        if (SousModeOutil == RetouchePinceau) {
            // The brush outline is drawn at the pointer: park it outside the view.
            SourisX = -1000;
            SourisY = -1000;
        }
        mod_Tracer::RedessinerImage();
    }
    ListeRubanModifiee = false;
}

void frm_SVG::SetRibbonToGraphic() {
    if (CommandBars->TabCount() > 0 && CommandBars->SelectedTab() != 0) CommandBars->SelectTab(0);
}
