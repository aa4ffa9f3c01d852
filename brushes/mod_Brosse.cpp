#include "brushes/mod_Brosse.h"

#include "platform/not_built.h"

namespace mod_Brosse {

void PreparerTampon(bool depuisImage) {
    (void)depuisImage;
    QB_NOT_BUILT();
}

} // namespace mod_Brosse
