// The clone stamp. Not built yet.
#ifndef BRUSHES_MOD_COPIE_H
#define BRUSHES_MOD_COPIE_H

namespace mod_Copie {

// Refreshes the clone stamp's view of its source.
void RafraichirVue();

} // namespace mod_Copie

#endif
