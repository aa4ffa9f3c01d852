// Moving the mouse pointer from the program. Some platforms (Wayland) refuse
// it; the callers then keep the target themselves instead of claiming that
// the pointer moved.
#ifndef PLATFORM_POINTER_WARP_H
#define PLATFORM_POINTER_WARP_H

#include <QPoint>

namespace qb {

// Moves the pointer to a screen position. False when the platform refused
// or the pointer did not get there.
bool DeplacerPointeurEcran(QPoint ecran);
// Makes every move answer as a platform that refuses it (the tests' Wayland).
void SetDeplacementPointeurRefuse(bool refuse);

} // namespace qb

#endif
