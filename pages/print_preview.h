// The print control of the print panel: the settings of the rendered print
// document that the print-preview bar reads and writes (zoom percentage,
// display mode, the page shown, the page count, a display option, a setting
// chosen from a list) and its print operation. The rendering itself is not
// built yet: the control shows no page until the print document is built.
#ifndef PAGES_PRINT_PREVIEW_H
#define PAGES_PRINT_PREVIEW_H

#include <cstdint>

namespace print_preview {

struct ControleImpression {
    double Zoom = 100.0;          // percent, kept unrounded
    int32_t ModeAffichage = 0;    // 1 to 5; 0 while nothing is shown
    int32_t Page = 0;             // 1-based, 0 when nothing is shown
    int32_t NombrePages = 0;
    bool OptionAffichage = false; // kept equal to the negation of Option25930
    int32_t ReglageListe = 0;     // index chosen in list 25928
};
// The control's settings.
ControleImpression& VSPrinter();

int32_t PageAffichee(); // 1-based, 0 when nothing is shown
int32_t NombrePages();
int32_t ModeZoom(); // the display mode, 0 when nothing is shown

// Prints the document (with the printer dialog when dialogue). Not built.
void Imprimer(bool dialogue);

} // namespace print_preview

#endif
