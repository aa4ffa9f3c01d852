#include "document/mod_SelectionMatricielle.h"

#include "platform/not_built.h"

namespace mod_SelectionMatricielle {

// No pixel selection is made yet, so there is nothing to free.
void LibererSelection() { QB_NOT_BUILT(); }

} // namespace mod_SelectionMatricielle
