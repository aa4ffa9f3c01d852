// The view of the canvas: one scale (Zoom) and two offsets (DecalageX/Y), so
// that canvas point = document point x Zoom + offset. Zoom steps about the
// pointer, the fit to the screen, the redraw of a view change and the work
// deferred until 500 ms after the last change; the mouse wheel's zoom.
#ifndef UI_ZOOM_H
#define UI_ZOOM_H

#include "ui/VueCanevas.h"

#include <QObject>
#include <Qt>
#include <cstdint>

namespace zoom {

// Largest and smallest scale from which a step in or out is still taken.
inline constexpr float ZoomMaximum = 50.0f;
inline constexpr float ZoomMinimum = 0.1f;

// A zoom step is refused now (tool mode, busy flags).
bool ZoomRefuse();
// The state change of one step about (SourisX, SourisY): scale and offsets.
// False, with nothing changed, when the step is refused or at its limit.
bool ChangerZoom(bool agrandir);
// The scroll bar values that show the current offsets (steps of 15 pixels
// from the neutral offsets).
int32_t ValeurBarreH();
int32_t ValeurBarreV();
// Scale, centring terms and offsets of the fit, for the current screen size
// (EcranLargeur x EcranHauteur pixels) at that many twips per pixel.
void CalculerVueAjustee(float twipsParPixel);

// frm_SVG.AugmenterZoom / DiminuerZoom / ResetZoom / TimerZoom_Timer.
void AugmenterZoom(VueCanevas& vue);
void DiminuerZoom(VueCanevas& vue);
void ResetZoom(VueCanevas& vue);
void TimerZoom_Timer(VueCanevas& vue);

// The redraw that follows a view change in the current tool mode.
void RedessinerChangementVue(VueCanevas& vue);
// Restarts the 500 ms of the deferred work and marks it pending.
void ReArmerZoomDiffere(VueCanevas& vue);
// The quick redraw of picture mode (tool mode 18) by sub-mode; the scroll
// step uses its own rule for sub-mode 9.
void RedessinerRapidePixel(bool defilement);

// frm_SVG.WheelCtl1_MouseWheel: distance positive away from the user.
void WheelCtl1_MouseWheel(VueCanevas& vue, int32_t delta, Qt::KeyboardModifiers modifiers);

} // namespace zoom

namespace mod_Wheel {

// Sees every wheel turn of the application before its widget does and hands
// it to zoom::WheelCtl1_MouseWheel; the event goes on to its widget.
class IntercepteurMolette : public QObject {
public:
    explicit IntercepteurMolette(VueCanevas& vue) : vue_(vue) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    VueCanevas& vue_;
};

} // namespace mod_Wheel

#endif
