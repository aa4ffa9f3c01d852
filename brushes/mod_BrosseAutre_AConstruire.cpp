// Services of this module that later work builds: each does nothing.
#include "brushes/mod_BrosseAutre.h"

#include "platform/not_built.h"

namespace mod_BrosseAutre {

void RedessinerApercuBrosseMotif() { QB_NOT_BUILT(); }

} // namespace mod_BrosseAutre
