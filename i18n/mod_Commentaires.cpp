#include "i18n/mod_Commentaires.h"

#include "platform/not_built.h"

namespace mod_Commentaires {

void AfficherCommentaire(int32_t /*code*/) { QB_NOT_BUILT(); }
void AfficherTailleForme() { QB_NOT_BUILT(); }

} // namespace mod_Commentaires
