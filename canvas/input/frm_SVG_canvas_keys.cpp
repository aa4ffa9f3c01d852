// The canvas keys that key-down hands on: the modifier tables, nudging,
// typing, and key-up.
#include "ui/frm_SVG.h"

#include "platform/not_built.h"

void frm_SVG::picDraw_KeyUp(int16_t&, int16_t&) { QB_NOT_BUILT(); }
void frm_SVG::ToucheModificateur(int16_t&, int16_t) { QB_NOT_BUILT(); }
void frm_SVG::ToucheFleche(int16_t, int16_t) { QB_NOT_BUILT(); }
void frm_SVG::ToucheTexte(int16_t&, int16_t&) { QB_NOT_BUILT(); }
void frm_SVG::ToucheCellule(int16_t&, int16_t&) { QB_NOT_BUILT(); }
void frm_SVG::ToucheGlyphe(int16_t&, int16_t&) { QB_NOT_BUILT(); }
