// Glyph typing (the glyph tool): each character typed becomes a closed shape
// made from its outline in the current font and style, laid out like typed
// text on lines 105 units apart. A block is the glyphs typed since the mode
// began or since the last combination: the objects above
// mod_Declaration::NombreObjetsAvantGlyphes. State: text/state_glyph.h.
#ifndef TEXT_MOD_GLYPH_H
#define TEXT_MOD_GLYPH_H

#include <QString>
#include <cstdint>

namespace mod_Glyph {

// Glyph gap, width of one Space and line pitch, in document units at the
// outline's em of 100.
inline constexpr float EcartGlyph = 5;
inline constexpr float LargeurEspaceGlyph = 40;
inline constexpr float InterligneGlyph = 105;

// Entering the mode: resets the block and line state; a glyph shape current
// gives its font (when the ribbon's font box lists it) and its style.
void DemarrerGlyph();
// Leaving the mode: closes the special-character window and, when two or
// more objects lie above the block's start, offers to combine them (unless
// the prompt is switched off or a new project is being set up).
void QuitterGlyph();
// The prompt's "Oui": combines every object above the block's start into one
// shape and takes an undo snapshot.
void TerminerGlyph();
// Combines the block and starts the next one a line lower (Ctrl+G, 1651).
void CombinerGlyphes();
// Space: the next glyph of the line stands one space further.
void AjouterEspaceGlyph();
// Enter: a new line, once the block holds a glyph.
void PasserLigneGlyph();
// Backspace and Delete: removes the last object of the page and steps the
// line state back.
void SupprimerDernierGlyph();
// A font or style chosen in the mode: the glyphs made keep their outline,
// the next one takes the new font, so nothing is done.
void ChangerPoliceGlyph();
// Makes the shape of character s on the current line; nothing while busy or
// when the current font gives s no outline.
void CreerGlyph(const QString& s);
// The shape of CreerGlyph (outline, segments, placement, attributes, path and
// frame) and the block's state after it, without its hit regions, the redraw
// and the layers panel's refresh: the new object's index, or -1 when nothing
// was made (the state unchanged).
int32_t ConstruireGlyph(const QString& s);

} // namespace mod_Glyph

#endif
