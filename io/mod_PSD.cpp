#include "io/mod_PSD.h"

#include "platform/not_built.h"

namespace mod_PSD {

void ImporterPSD(const QString& path) {
    Q_UNUSED(path);
    QB_NOT_BUILT();
}

} // namespace mod_PSD
