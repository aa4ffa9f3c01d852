/*
 * The SVG pane's deselection entry point, which only invokes QB_NOT_BUILT_NAMED with its own name.
 */
#include "svg/mod_SVGTemp.h"

#include "platform/not_built.h"

#include <QtGlobal>

namespace mod_SVGTemp {

void DeselectionnerTout() {
    QB_NOT_BUILT_NAMED("mod_SVGTemp::DeselectionnerTout");
}

} // namespace mod_SVGTemp
