// The live histogram drawn over the raster view of picture retouching.
#ifndef FILTERS_MOD_HISTOGRAMME_H
#define FILTERS_MOD_HISTOGRAMME_H

namespace mod_Histogramme {

// Draws the histogram of the working picture in canvas pixels when its
// style asks for one.
void DessinerHistogramme();

} // namespace mod_Histogramme

#endif
