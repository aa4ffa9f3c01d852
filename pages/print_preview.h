// The print preview of the print panel, as the command-state refresh reads it:
// the page it shows, its page count and its zoom mode (1 to 4). The preview
// itself is not built yet: it reports no page and no zoom mode.
#ifndef PAGES_PRINT_PREVIEW_H
#define PAGES_PRINT_PREVIEW_H

#include <cstdint>

namespace print_preview {

int32_t PageAffichee(); // 1-based, 0 when nothing is shown
int32_t NombrePages();
int32_t ModeZoom(); // 1 to 4, 0 when nothing is shown

} // namespace print_preview

#endif
