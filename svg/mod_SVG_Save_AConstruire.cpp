/*
 * The SVG brush saving entry point, which only invokes QB_NOT_BUILT_NAMED with its own name.
 */
#include "svg/mod_SVG_Save.h"

#include "platform/not_built.h"

namespace mod_SVG_Save {

void EnregistrerPinceauSVG() { QB_NOT_BUILT_NAMED("mod_SVG_Save::EnregistrerPinceauSVG"); }

} // namespace mod_SVG_Save
