// The help pages (not built yet).
#include "i18n/mod_Aide.h"

#include "platform/not_built.h"

#include <QtGlobal>

namespace mod_Aide {

void AfficherSommaireAide() {
    QB_NOT_BUILT_NAMED("mod_Aide::AfficherSommaireAide");
}

void AfficherAide() {
    QB_NOT_BUILT_NAMED("mod_Aide::AfficherAide");
}

} // namespace mod_Aide
