// The canvas scroll bars: their ranges from the zoom, and the scroll step that
// turns a bar's value back into the view offsets.
#ifndef UI_SCROLLING_H
#define UI_SCROLLING_H

#include "ui/VueCanevas.h"

#include <cstdint>

class cScrollBars;

namespace scrolling {

// Range of one canvas bar: -Etendue .. Etendue, page LargeChange; Etendue <= 0 hides the bar.
struct PlageBarre {
    int32_t Etendue = 0;
    int32_t LargeChange = 0;
};
PlageBarre PlageVerticale(float zoom, int32_t refHauteur);
PlageBarre PlageHorizontale(float zoom, int32_t refLargeur);

// frm_SVG.SetScroll.
void SetScroll(cScrollBars& barres);
// Handlers of the canvas bars: frm_SVG.mScroll_Change, mScroll_Scroll,
// mScroll_EndScroll, mScroll_MouseMove.
void mScroll_Change(VueCanevas& vue, int bar);
void mScroll_Scroll(VueCanevas& vue, int bar);
void mScroll_EndScroll(VueCanevas& vue);
void mScroll_MouseMove(VueCanevas& vue);
// Connects the bars' events to the handlers above.
void RelierBarres(VueCanevas& vue);

} // namespace scrolling

#endif
