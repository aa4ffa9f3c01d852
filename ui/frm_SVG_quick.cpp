// The main window's quick commands and its notification pop-up.
#include "ui/frm_SVG.h"

#include "brushes/fenetres_Pinceaux_AConstruire.h"
#include "brushes/frm_Palette.h"
#include "core/main_window.h"
#include "core/state_resources.h"
#include "document/tool_modes.h"
#include "i18n/mod_Caption.h"
#include "platform/docking_panes.h"
#include "platform/folders.h"
#include "platform/popup_control.h"
#include "ui/fenetres_AConstruire.h"
#include "ui/frm_TipPicColor.h"
#include "ui/frm_Tip.h"
#include "ui/quick_commands.h"
#include "ui/state_ribbon.h"

#include <QIcon>

namespace D = mod_Declaration;

// Numbers 8 and 9 are handled here because they need this window; the others are passed on.
void frm_SVG::AccesRapide(int32_t numero) {
    if (numero == 8) cmdPicker_Click();
    else if (numero == 9) frm_Palette::AfficherEnfant(this);
    else quick_commands::AccesRapide(numero);
}

void frm_SVG::cmdPicker_Click() {
    if (picDraw && D::IconePipette) picDraw->setCursor(*D::IconePipette);
    D::PipetteActive = vb::True;
    // The retouch and selection tools stay as they are. Any other tool is replaced by selection,
    // and the bars are changed to match.
    if (D::ModeOutil != tool_modes::OutilRetouche && D::ModeOutil != tool_modes::OutilSelection) {
        D::ModeOutil = tool_modes::OutilSelection;
        ChangeCommandBars(false, false);
    }
    // The fill colour is saved in both forms before a pick can happen, since PrendreCouleurPipette
    // overwrites it.
    D::RougePipetteSauve = D::RougeRemplissage;
    D::VertPipetteSauve = D::VertRemplissage;
    D::BleuPipetteSauve = D::BleuRemplissage;
    D::CouleurPipetteSauvee = D::CouleurRemplissage;
    frm_TipPicColor::AfficherEnfant(this);
}

void frm_SVG::AjouterMotif() { quick_commands::AjouterMotif(); }
void frm_SVG::AjouterPinceau() { quick_commands::AjouterPinceau(); }
void frm_SVG::AjouterBevel() { quick_commands::AjouterBevel(); }
void frm_SVG::SuppimerReperes() { quick_commands::SuppimerReperes(); }

void frm_SVG::ResetKeyDown() {
    qb::DockingPane* navigateur = DockingPaneManager ? DockingPaneManager->Pane(7) : nullptr;
    // Only a selected pane is hidden and selected again; a missing manager or pane ends here too.
    if (!navigateur || !navigateur->Selected()) return;
    navigateur->Hide();
    navigateur->Select();
}

void frm_SVG::ShowPopUp() {
    // The pop-up is made and connected once, then reused.
    if (!PopupControl) {
        PopupControl = new qb::PopupControl(this);
        PopupControl->ItemClick_ = [this](qb::PopupItem& item) { PopupControl_ItemClick(item); };
    }
    qb::PopupControl& popup = *PopupControl;
    // Fade in over 200 ms, no closing delay, movable, opaque.
    popup.SetAnimation(1, 200);
    popup.SetShowDelay(0);
    popup.SetAllowMove(true);
    popup.SetTransparency(0);
    // Without this clearing, each further call would add its items to those of the last.
    popup.RemoveAllItems();
    popup.RemoveAllIcons();
    popup.AddItem(0, 0, 220, 80, QString(), QColor(10, 10, 10), QColor(255, 255, 255));
    // The inner panel leaves a border of 5 on each side of the 220 by 80 pop-up.
    popup.AddItem(5, 5, 215, 75, QString(), QColor(70, 70, 70), QColor(200, 200, 200));
    qb::PopupItem& message = popup.AddItem(30, 34, 220, 100, mod_Caption::GetCaption159(2));
    message.Alignment = Qt::AlignHCenter | Qt::AlignTop;
    message.WordWrap = true;
    message.TextColor = QColor(255, 255, 255);
    // PopupControl_ItemClick reacts to this number alone, so change both together.
    message.Id = 401;
    message.CalculateHeight(popup.font());
    qb::PopupItem& icone = popup.AddItem(30, 24, 12, 47, QString());
    // A missing icon file leaves the item without a picture.
    const QIcon image(qb::ProgramFolder() + QStringLiteral("/QuillobantIcone.ico"));
    // A QIcon built from a missing file need not be null, so its sizes are tested instead.
    if (!image.availableSizes().isEmpty()) icone.Icon = image;
    popup.SetPopupSize(220, 80);
    popup.Show();
}

void frm_SVG::PopupControl_ItemClick(qb::PopupItem& item) {
    if (item.Id != 401) return;
    // Closed first, so that the pop-up does not stay up behind the modal dialog.
    if (PopupControl) PopupControl->Close();
    frm_TipReduire::AfficherModal(this);
}

void frm_SVG::ConnecterServicesRapides() {
    ServicesFenetre& s = main_window::Services();
    // These functions capture this window, so DeconnecterServicesRapides must run before it is
    // destroyed.
    s.AccesRapide = [this](int32_t n) { AccesRapide(n); };
    s.ShowPopUp = [this] { ShowPopUp(); };
    s.cmdPicker_Click = [this] { cmdPicker_Click(); };
    s.ModifierLissage = [] { quick_commands::ModifierLissage(); };
}

void frm_SVG::DeconnecterServicesRapides() {
    ServicesFenetre& s = main_window::Services();
    // The services are left empty, so callers have to test them before a call.
    s.AccesRapide = nullptr;
    s.ShowPopUp = nullptr;
    s.cmdPicker_Click = nullptr;
    s.ModifierLissage = nullptr;
}
