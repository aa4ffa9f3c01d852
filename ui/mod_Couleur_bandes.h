// The pictures of the main window's colour strips, apart from the labels that
// show them: the gradient editor, the hue strip, the colour strip and the
// recent colours. mod_Couleur puts them on the window.
#ifndef UI_MOD_COULEUR_BANDES_H
#define UI_MOD_COULEUR_BANDES_H

#include "document/ObjetDessin.h"

#include <QImage>
#include <QPainter>
#include <cstdint>

namespace mod_Couleur {

// The editor strip of w x h pixels for the object's stops, painted on the
// strip's surface.
void PeindreGradientEditeur(QPainter& g, const ObjetDessin& objet, float w, float h);
// Which stops lie under the point of a strip w wide (ArretSurvole).
void MarquerArretsSurvoles(const ObjetDessin& objet, float x, float y, float w);
// The opaque colour (ARGB) of a hue (degrees, blue 0, red 240), saturation
// and brightness (percent), as the strips show it.
uint32_t CouleurHSB(float teinte, float saturation, float brillance);
// The hue strip with its marker.
void PeindreTeinte(QImage& bande);
// The colour strip W wide: the ramps of the current hue (white, the pure
// hue, black) or the grey ramp, and the marker of the current colour at
// PositionMarqueur (right half when the saturation is full).
void PeindrePalette(QImage& bande);
float PositionMarqueur(float largeur);
// The strip of the recent colours (the filled slots, black included); empty
// slots are left as they were.
void PeindreCouleursRecentes(QImage& bande);

} // namespace mod_Couleur

#endif
