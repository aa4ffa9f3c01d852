// The main window's command dispatch frame and command-state refresh: the
// guards that drop a command, the busy flag around the handler, the common
// exit, and the per-control state rules.
#include "ui/frm_SVG.h"

#include "canvas/mod_Tracer.h"
#include "canvas/state_view.h"
#include "core/commands.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "document/state_clipboard.h"
#include "document/state_editing.h"
#include "document/command_ids.h"
#include "document/mod_CouperCopierColler_PressePapier.h"
#include "document/tool_modes.h"
#include "text/text_commands.h"
#include "ui/state_ribbon.h"
#include "i18n/mod_Commentaires.h"
#include "platform/command_bars.h"
#include "platform/vb_numbers.h"
#include "ui/state_dialogs.h"
#include "ui/state_shell.h"

#include <QFontComboBox>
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
    // The command may have changed what the other controls offer.
    CommandBars->UpdateControlsSoon();
    if (issue == commands::Issue::ArretAnticipe) return;
    mod_Commentaires::AfficherCommentaire(Control.Id());
    AideSommaire = vb::False;
}

void frm_SVG::CommandBars_SelectedTabChanged() {
    qb::CommandBar onglets(*CommandBars, qb::CommandBar::Kind::Popup, QStringLiteral("Onglets"));
    if (qb::CommandBarControl* control = onglets.Add(qb::ControlType::Button, command_ids::PictureTab, QString()))
        CommandBars_Execute(*control);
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

void frm_SVG::CommandBars_ControlSelected(qb::CommandBarControl* Control) {
    if (Control) mod_Declaration::DernierControleBarre = Control->Id();
}

void frm_SVG::CommandBars_InitCommandsPopup(qb::CommandBar& CommandBar) {
    Q_UNUSED(CommandBar);
    // The paste commands of the edit pop-up follow the system clipboard.
    if (mod_Declaration::DernierControleBarre == command_ids::EditMenu)
        mod_Declaration::PressePapierEstVide = mod_CouperCopierColler::PressePapierVide() ? vb::True : vb::False;
}

void frm_SVG::FontCombo_Click() {
    if (picDraw) picDraw->setFocus();
}
void frm_SVG::FontCombo_DropDown() { mod_Declaration::FocusListePolices = vb::True; }
void frm_SVG::FontCombo_GotFocus() { mod_Declaration::FocusListePolices = vb::True; }
void frm_SVG::FontCombo_LostFocus() { mod_Declaration::FocusListePolices = vb::False; }
void frm_SVG::FontCombo_CloseUp() { mod_Declaration::FocusListePolices = vb::False; }

void frm_SVG::FontCombo_Change() {
    using namespace mod_Declaration;
    PoliceCourante = FontCombo->currentText();
    // The program selecting the caret's family only records it.
    if (MajComboPoliceEnCours) return;
    text_commands::AppliquerPoliceCourante();
    FocusListePolices = vb::False;
}

void frm_SVG::Command1_Click() {
    using namespace mod_Declaration;
    StyleHistogramme = (StyleHistogramme + 1) % 5;
    mod_Tracer::RedessinerImage();
}

void frm_SVG::SetRibbonToGraphic() {
    if (CommandBars->TabCount() > 0 && CommandBars->SelectedTab() != 0) CommandBars->SelectTab(0);
}
