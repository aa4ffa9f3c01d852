// The live histogram drawn over the raster view of picture retouching.
#ifndef FILTERS_MOD_HISTOGRAMME_H
#define FILTERS_MOD_HISTOGRAMME_H

#include <QPointF>
#include <array>

namespace mod_Histogramme {

// Size of the box, in canvas pixels, and its place from the bottom left
// corner of the canvas.
inline constexpr double kLargeurBoite = 380, kHauteurBoite = 160;

// The 258 points of one curve in the box: the baseline's two ends around
// the 256 levels, the three lowest and three highest levels laid on the
// baseline.
std::array<QPointF, 258> PointsCourbe(const std::array<float, 256>& courbe);

// Draws the histogram of the previewed pixels in canvas pixels when its
// style asks for one, leaving the canvas's transform and clip as they were.
void DessinerHistogramme();

} // namespace mod_Histogramme

#endif
