#include "text/mod_Glyph.h"

#include "platform/not_built.h"

namespace mod_Glyph {

void EffacerDernierGlyph() { QB_NOT_BUILT(); }

void DebuterGlyphes() { QB_NOT_BUILT(); }
void TerminerGlyphes() { QB_NOT_BUILT(); }

} // namespace mod_Glyph
