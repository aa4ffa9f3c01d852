// Glyph typing mode. Not built yet.
#ifndef TEXT_MOD_GLYPH_H
#define TEXT_MOD_GLYPH_H

namespace mod_Glyph {

// Removes the last glyph typed.
void EffacerDernierGlyph();


// The glyph mode's hook for a changed attribute; ends the glyph line as one shape.
void ChangerPoliceGlyph();
void CombinerGlyphes();
// Enters and leaves the glyph typing mode. Not built.
void DebuterGlyphes();
void TerminerGlyphes();

} // namespace mod_Glyph

#endif
