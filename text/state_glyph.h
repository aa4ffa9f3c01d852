// Glyph typing: the block and line state of the glyph tool.
// Part of the shared module-level state (namespace mod_Declaration), kept
// with the subsystem that gives it its meaning; see docs/NAMES.md before adding one.
// The block's first index is NombreObjetsAvantGlyphes (document/state_clipboard.h).
#ifndef TEXT_STATE_GLYPH_H
#define TEXT_STATE_GLYPH_H

#include "platform/vb_numbers.h"

#include <cstdint>
#include <vector>

namespace mod_Declaration {

// The block holds at least one glyph; its layer entry was already made.
inline vb::Bool16 GlyphSaisi = vb::False;
inline vb::Bool16 GlyphCalqueCree = vb::False;
// Spaces typed since the last glyph (each widens the next gap by 40 units).
inline int32_t EspacesGlyph = 0;
// Vertical offset of the current line (document units, 105 a line).
inline float DecalageLigneGlyph = 0;
// The current line holds no glyph yet: the next glyph starts the line.
inline vb::Bool16 LigneGlyphVide = vb::True;
// The current line of the block (0 before the first glyph, lines from 1), and
// the glyphs on each line (element 0 stays 0; upper bound = LigneGlyph).
inline int32_t LigneGlyph = 0;
extern std::vector<int32_t> GlyphesParLigne;

} // namespace mod_Declaration

#endif
