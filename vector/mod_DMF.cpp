#include "vector/mod_DMF.h"

#include "platform/not_built.h"

namespace mod_DMF {

// Markers are not drawn yet: no template is made, so none is freed.
void CreerFormesMarqueurs() { QB_NOT_BUILT(); }
void LibererFormesMarqueurs() { QB_NOT_BUILT(); }

} // namespace mod_DMF
