// The publication view. Not built yet: each service does nothing.
#ifndef PAGES_MOD_PUBLICATION_H
#define PAGES_MOD_PUBLICATION_H

#include <cstdint>

namespace Mod_Publication {

// Recomputes the page-view region for SourcePublication and redraws.
void CalculerRegionPage(bool garderOption);
// Recomputes the pixel sizes of the output.
void ConvertirDimensionsPixels();
// Refreshes the publication view.
void ActualiserPublication();

} // namespace Mod_Publication

#endif
