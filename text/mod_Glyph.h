// Glyph typing mode. Not built yet.
#ifndef TEXT_MOD_GLYPH_H
#define TEXT_MOD_GLYPH_H

#include <QString>

namespace mod_Glyph {

// Removes the last glyph typed.
void EffacerDernierGlyph();


// The glyph mode's hook for a changed attribute; ends the glyph line as one shape.
void ChangerPoliceGlyph();
void CombinerGlyphes();
// Enters and leaves the glyph typing mode. Not built.
void DebuterGlyphes();
void TerminerGlyphes();

// Typing in the glyph mode: one character's room, a new glyph line, the
// outline shape of a typed character. Not built.
void AjouterEspaceGlyph();
void PasserLigneGlyph();
void CreerGlyph(const QString& s);

} // namespace mod_Glyph

#endif
