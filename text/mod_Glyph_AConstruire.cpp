// Services of this module that later work builds: each does nothing.
#include "text/mod_Glyph.h"

#include "platform/not_built.h"

#include <QtGlobal>

namespace mod_Glyph {

void ChangerPoliceGlyph() {
    QB_NOT_BUILT_NAMED("mod_Glyph::ChangerPoliceGlyph");
}

void CombinerGlyphes() {
    QB_NOT_BUILT_NAMED("mod_Glyph::CombinerGlyphes");
}

} // namespace mod_Glyph
