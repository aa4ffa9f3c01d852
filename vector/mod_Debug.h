// Debug views of the shape boolean engine's walks: each paints the state of
// one walk step on the canvas, presents it and pauses. The walks call them
// only while mod_Declaration::DebogageParcours is set, and every walk clears
// that switch when it starts, so a combination draws nothing by itself.
#ifndef VECTOR_MOD_DEBUG_H
#define VECTOR_MOD_DEBUG_H

#include "document/ObjetDessin.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace mod_Debug {

// A step of the per-sub-path walk of the combination operations.
void DessinerDebugParcours(int32_t longueur, int32_t pas, int32_t position, bool winding, int32_t nombreSommets,
                           bool premierWinding, bool premierCroisement, bool pointCroisement, int32_t dansAutre);
// A step of their closing pass.
void DessinerDebugBordure(int32_t position, const std::vector<PointF>& points, int32_t compteur, bool winding,
                          int32_t dansAutre, int32_t surAutreContour, bool premierWinding);
// A step of the advance over a stretch lying in the working region.
void DessinerDebugAvance(int32_t position, int32_t pas, const std::vector<PointF>& points, bool winding,
                         int32_t compteur, bool presDepart);
// A step of the contour walker at vertex `sommet` of shape `propre`'s table.
void DessinerDebugPlages(int32_t propre, int32_t a, int32_t b, int32_t sommet);

// While a pause is asked for in step mode and Escape was not pressed, lets
// pending events run.
void AttendrePause();
// Test seam: when set, the views' pauses (milliseconds) go here instead of sleeping.
std::function<void(int32_t)>& CrochetPause();

} // namespace mod_Debug

#endif
