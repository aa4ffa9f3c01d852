/*
 * Passes calls on to the main window, which the forwarding functions look up afresh through
 * frm_SVG::Instance(), so callers hold no pointer that could outlive it. Arguments go through
 * unchanged and nothing is queued: a forwarded call that finds no window is lost, except in
 * ActuRecent, which has a second route.
 */
#include "ui/mod_FenetrePrincipale.h"

#include "app/mod_Declaration.h"
#include "platform/not_built.h"
#include "platform/command_bars.h"
#include "ui/frm_SVG.h"
#include "ui/mod_FichiersRecents.h"

namespace mod_FenetrePrincipale {

// The main window's own members; nothing happens while it is not loaded.
void ChangeCommandBars(bool flag1, bool flag2) {
    if (frm_SVG* window = frm_SVG::Instance()) window->ChangeCommandBars(flag1, flag2);
}

void SetRibbonToGraphic() {
    if (frm_SVG* window = frm_SVG::Instance()) window->SetRibbonToGraphic();
}

void ExeRecent(uint8_t n) {
    if (frm_SVG* window = frm_SVG::Instance()) window->ExeRecent(n);
}

void ModifierTitrePinceau() {
    if (frm_SVG* window = frm_SVG::Instance()) window->ModifierTitrePinceau();
}

void ModifierTitreFiltre() {
    if (frm_SVG* window = frm_SVG::Instance()) window->ModifierTitreFiltre();
}

void ModifierCaptionCommande(int32_t barre, int32_t id, const QString& caption) {
    if (frm_SVG* window = frm_SVG::Instance()) window->ModifierCaptionCommande(barre, id, caption);
}

void ActuCouleurs(bool picker) {
    Q_UNUSED(picker);
    QB_NOT_BUILT();
}

void ReCalculAllCadres() { QB_NOT_BUILT(); }

void ArreterTimerZoom() {
    if (frm_SVG* window = frm_SVG::Instance()) window->TimerZoom.stop();
}

void ArreterTimerCaret() {
    if (frm_SVG* window = frm_SVG::Instance()) window->TimerCaret.stop();
}

bool AttenteCurseursPV() {
    QB_NOT_BUILT();
    return false;
}

bool AttenteRotationPV() {
    QB_NOT_BUILT();
    return false;
}

void ActuRecent(const QString& path) {
    // Without a window there is no menu to rebuild, but the path still goes to mod_FichiersRecents
    // directly, so the call is not lost.
    if (frm_SVG* window = frm_SVG::Instance()) window->ActuRecent(path);
    else mod_FichiersRecents::Ajouter(path);
}

// The window can be there while its CommandBars is still null, so both are tested; the text is
// then dropped, not kept for later.
void AfficherTexteEtat(const QString& texte) {
    // The hint pane of the status bar (pane 2).
    if (frm_SVG* window = frm_SVG::Instance(); window && window->CommandBars)
        window->CommandBars->StatusBar().SetPaneText(2, texte);
}

} // namespace mod_FenetrePrincipale
