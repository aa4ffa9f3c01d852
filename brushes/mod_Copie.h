// The clone stamp (brush kind 5): every step copies the backup copy of the
// picture, displaced from the chosen source, into the working picture under
// an elliptic tip swept along the pointer's path. An opaque brush (opacity
// 250 and above) copies outright; a softer one blends step by step through
// the stroke bitmap pincImage. The source is chosen with Alt and a click
// (the canvas input sets SourceCloneX/Y and DecalageClone).
#ifndef BRUSHES_MOD_COPIE_H
#define BRUSHES_MOD_COPIE_H

#include <QPainterPath>
#include <QPointF>
#include <cstdint>

class QImage;
class QTransform;

namespace mod_Copie {

// One stamp step (the engine of brush kind 5).
void AppliquerTampon();
// The soft step (opacity below 250): strength opacity / 10 per step.
void AppliquerTamponDoux();
// The preview under the pointer while the button is up.
void DessinerApercuCopie();
// Rebuilds cImageMove, the cached canvas the preview draws over.
void RafraichirVue();
// Clears the stroke bitmap: a stroke blends only where it passes itself.
void EffacerTrait();

// The region the tip sweeps from p2 to p0 (picture space, relative to the
// picture rectangle's corner): 101 ellipses of diameter d, height
// d x rapport / 100, turned by -angle, one path under the winding rule.
QPainterPath RegionBalayee(QPointF p0, QPointF p2, int32_t d, int32_t rapport, float angle);
// Sets to opaque white the pixels of the 32-bit stroke bitmap whose centres
// lie in that region mapped by echelle: its fill without antialiasing,
// rasterised row by row without building the path.
void RemplirRegionBalayee(QImage& image, const QTransform& echelle, QPointF p0, QPointF p2, int32_t d, int32_t rapport,
                          float angle);

} // namespace mod_Copie

#endif
