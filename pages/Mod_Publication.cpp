#include "pages/Mod_Publication.h"

#include "platform/not_built.h"

namespace Mod_Publication {

void ConvertirDimensionsPixels() { QB_NOT_BUILT(); }

} // namespace Mod_Publication
