// Status-bar hints. Not built yet.
#ifndef I18N_MOD_COMMENTAIRES_H
#define I18N_MOD_COMMENTAIRES_H

#include <cstdint>

namespace mod_Commentaires {

// Shows the hint chosen by code (0: the hint of the current tool).
void AfficherCommentaire(int32_t code);
// Shows the size of the shape being dragged out in the status bar.
void AfficherTailleForme();

} // namespace mod_Commentaires

#endif
