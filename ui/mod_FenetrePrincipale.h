// Members of the main window frm_SVG that other windows call without holding
// the window: each forwards to frm_SVG::Instance() (and does nothing while the
// window is not loaded). The services not built yet wait here for their owners.
#ifndef UI_MOD_FENETREPRINCIPALE_H
#define UI_MOD_FENETREPRINCIPALE_H

#include <QString>
#include <cstdint>

namespace mod_FenetrePrincipale {

// Switches ribbon tabs, tool states, panes and working bitmaps to the current
// mod_Declaration::ModeOutil.
void ChangeCommandBars(bool flag1, bool flag2);
// Selects the graphic tab of the ribbon when it is not selected.
void SetRibbonToGraphic();
// Opens recent-files entry n (1 to 9) with the opener of its extension.
void ExeRecent(uint8_t n);
// Titles of the ribbon's brush and filter groups from the current brush / filter.
void ModifierTitrePinceau();
void ModifierTitreFiltre();
// Sets the caption of control id of command bar barre.
void ModifierCaptionCommande(int32_t barre, int32_t id, const QString& caption);
// Refreshes the colour swatches and strips (and with picker the colour-picker
// pane) from the current object's colours.
void ActuCouleurs(bool picker);
// Recomputes the bounding frame of every object of the page from its outline.
void ReCalculAllCadres();

// Canvas redraw: stops the main window's zoom timer (the edit backdrop is
// rebuilt at once instead); whether the ribbon's vector-brush sliders, or the
// loaded vector-brush rotation dialog, still wait to be enabled again.
void ArreterTimerZoom();
// Text editing ends: stops the main window's caret blink (TimerCaret).
void ArreterTimerCaret();
bool AttenteCurseursPV();
bool AttenteRotationPV();

// Puts the path at the head of the nine recent files (a path holding "Temp_"
// is left out) and rebuilds the recent-files menu.
void ActuRecent(const QString& path);

// Shows a text in the hint pane of the status bar.
void AfficherTexteEtat(const QString& texte);

} // namespace mod_FenetrePrincipale

#endif
