// The canvas keys that key-down hands on, and key-up: the modifier tables
// (Ctrl, Ctrl+Shift, Ctrl+Alt, Alt), the nudging of the arrows, the typing
// into text objects, table cells and glyph lines, and the release's letters.
// Plain functions over the shared state; the main window reaches them through
// its members of the same names, and only the pane keys of key-up, which
// need its panes, stay in the window.
#ifndef CANVAS_INPUT_CANVAS_KEYS_H
#define CANVAS_INPUT_CANVAS_KEYS_H

#include <cstdint>

namespace canvas_keys {

// Virtual-key codes the handlers compare.
inline constexpr int16_t VK_BACK = 8, VK_TAB = 9, VK_RETURN = 13, VK_ESCAPE = 27, VK_SPACE = 32;
inline constexpr int16_t VK_PRIOR = 33, VK_NEXT = 34, VK_END = 35, VK_HOME = 36;
inline constexpr int16_t VK_LEFT = 37, VK_UP = 38, VK_RIGHT = 39, VK_DOWN = 40, VK_DELETE = 46;
inline constexpr int16_t VK_ADD = 107, VK_SUBTRACT = 109, VK_F3 = 114, VK_F4 = 115, VK_F11 = 122;
inline constexpr int16_t VK_OEM_6 = 221;

// The modifier tables; Shift is the whole mask (2, 3, 6 or 4; other masks do
// nothing).
void ToucheModificateur(int16_t KeyCode, int16_t Shift);
// Plain and Shift arrows, and the keypad's plus and minus without Ctrl.
void ToucheFleche(int16_t KeyCode, int16_t Shift);
void ToucheAgrandirReduire(int16_t KeyCode);
// Typing: the keys of a text object (mode 11), of the current cell of a
// table (mode 12) and of the glyph line (mode 15).
void ToucheTexte(int16_t KeyCode, int16_t Shift);
void ToucheCellule(int16_t KeyCode, int16_t Shift);
void ToucheGlyphe(int16_t KeyCode, int16_t Shift);
// A character format chosen while nothing was selected goes to the character
// typed now, where it can: into the run at the caret, or a run of its own at
// the end of the text (cellule: the current cell's characters).
void AppliquerFormatEnAttente(bool cellule);
// Key-up after the pane keys: returns false when step 1 (Shift held in the
// blend sub-mode) ended it before anything was cleared.
bool RelachementAvantPanneaux(int16_t Shift);
void RelachementApresPanneaux(int16_t KeyCode, int16_t Shift);

} // namespace canvas_keys

#endif
