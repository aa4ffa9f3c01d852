// Shadows of shapes: a soft silhouette of the outline, opaque inside and
// fading towards its edges, kept as a texture brush in the object record
// with its kind, softness, opacity, colour and centre.
#ifndef FILTERS_MOD_OMBRE_H
#define FILTERS_MOD_OMBRE_H

#include <QImage>
#include <QPainterPath>
#include <QRectF>
#include <QRgb>
#include <cstdint>

namespace mod_Ombre {

// The shadow texture of an outline in its box (document units, one pixel
// per unit): the outline stroked inwards by s - 1 nested grey pens, turned
// into the colour at opacity o that fades along a band s pixels deep. A null
// picture for a box without pixels or too large to hold.
QImage TextureOmbre(const QPainterPath& contour, const QRectF& boite, int32_t s, int32_t o, QRgb couleur);

// The current object's shadow built from the tool's settings, stored in the
// object with its kind, and redrawn; built again while the settings moved
// during a build.
void TracerOmbre();
// Rebuilds the shadow brush of object n from its own stored settings
// (after a project, an undo state or a page is read back); no redraw.
void TracerOmbreForme(int32_t n);
// Places the current object's shadow at the box's centre moved by this
// drag's travel, and redraws.
void DeplacerOmbre();
// The shadow tool takes the current object's kind.
void LireTypeOmbre();
// Removes the shadows of the current and selected objects that are not
// locked (a reshaping tool is about to change their outlines).
void SupprimerOmbres();

} // namespace mod_Ombre

#endif
