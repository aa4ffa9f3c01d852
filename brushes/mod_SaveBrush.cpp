#include "brushes/mod_SaveBrush.h"

#include "platform/not_built.h"

namespace mod_SaveBrush {

// No preset exists until the brush panel saves them: the list stays empty.
void RemplirListePinceaux() { QB_NOT_BUILT(); }

} // namespace mod_SaveBrush
