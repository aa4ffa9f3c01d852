// Templates: the template window and saving a document as a template. Only
// what the welcome window needs so far.
#ifndef TEMPLATES_MOD_MODELE_H
#define TEMPLATES_MOD_MODELE_H

namespace mod_Modele {

// Leaves the current tool mode and shows the template window frm_Modele as a
// child window of the main window, without waiting.
void AfficherModeles();

// Services later work builds; each does nothing yet.
// Saves the document as a template; shows the page under construction;
// downloads templates.
void EnregistrerCommeModele();
void AfficherEnConstruction();
void TelechargerModeles();

} // namespace mod_Modele

#endif
