/*
 * The SVG import's entry point, which leaves its path unused and only invokes QB_NOT_BUILT.
 */
#include "svg/mod_SVG.h"

#include "platform/not_built.h"

namespace mod_SVG {

void ImporterSVG(const QString& path) {
    Q_UNUSED(path);
    QB_NOT_BUILT();
}

} // namespace mod_SVG
