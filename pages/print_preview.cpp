#include "pages/print_preview.h"

#include "platform/not_built.h"

namespace print_preview {

int32_t PageAffichee() {
    QB_NOT_BUILT();
    return 0;
}

int32_t NombrePages() {
    QB_NOT_BUILT();
    return 0;
}

int32_t ModeZoom() {
    QB_NOT_BUILT();
    return 0;
}

} // namespace print_preview
