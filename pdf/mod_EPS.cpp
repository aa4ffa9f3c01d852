/*
 * Entry point for importing a PostScript file; path is ignored.
 */
#include "pdf/mod_EPS.h"

#include "platform/not_built.h"

namespace mod_EPS {

void ImporterEPS(const QString& path) {
    Q_UNUSED(path);
    QB_NOT_BUILT();
}

} // namespace mod_EPS
