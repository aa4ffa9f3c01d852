// Members of the main window frm_SVG that its command dispatch and shell
// provide, which other windows call. Kept here until those parts of frm_SVG
// are built; they then become the window's own members of the same names.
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

} // namespace mod_FenetrePrincipale

#endif
