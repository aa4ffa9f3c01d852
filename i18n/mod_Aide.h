// The help pages (not built yet).
#ifndef I18N_MOD_AIDE_H
#define I18N_MOD_AIDE_H

#include <cstdint>

namespace mod_Aide {

// Opens the help at its table of contents; at the topic mod_Declaration::PanneauActif.
void AfficherSommaireAide();
void AfficherAide();

} // namespace mod_Aide

#endif
