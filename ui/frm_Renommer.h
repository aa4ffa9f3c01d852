// The rename dialog of the selected objects. Not built yet: only what the
// layers panel calls.
#ifndef UI_FRM_RENOMMER_H
#define UI_FRM_RENOMMER_H

namespace frm_Renommer {

// Shows the dialog modally; the name typed goes to every current or selected
// object that is not locked.
void Afficher();

} // namespace frm_Renommer

#endif
