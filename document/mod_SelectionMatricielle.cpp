#include "document/mod_SelectionMatricielle.h"

#include "platform/not_built.h"

namespace mod_SelectionMatricielle {

// No pixel selection is made yet, so there is nothing to free.
void LibererSelection() { QB_NOT_BUILT(); }

void TransformerSelection() { QB_NOT_BUILT(); }
void InverserHorizontalement() { QB_NOT_BUILT(); }
void InverserVerticalement() { QB_NOT_BUILT(); }
void Tourner90() { QB_NOT_BUILT(); }
void ReduireMoitie() { QB_NOT_BUILT(); }
void AgrandirDouble() { QB_NOT_BUILT(); }
void AgrandirPas() { QB_NOT_BUILT(); }
void ReduirePas() { QB_NOT_BUILT(); }

} // namespace mod_SelectionMatricielle
