// The modal save question of a document that has a file. Not built yet: the
// question is asked as a message box.
#ifndef UI_FRM_SAVE_H
#define UI_FRM_SAVE_H

#include <QString>

namespace frm_Save {

// Asks whether to save the document of path. "Oui" saves (committing the
// picture being edited in tool mode 18 first) and sets
// mod_Declaration::ReponseEnregistrer False, "Non" sets it False, "Annuler"
// sets it True. A save that does not happen (a save-as given up or failed)
// also sets it True, so that the caller keeps the document.
void Afficher(const QString& path);

} // namespace frm_Save

#endif
