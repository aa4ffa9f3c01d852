// Main window containers and control set-up.
// Part of the shared module-level state (namespace mod_Declaration), kept
// with the subsystem that gives it its meaning; see docs/NAMES.md before adding one.
#ifndef UI_STATE_CONTAINERS_H
#define UI_STATE_CONTAINERS_H

#include "platform/vb_numbers.h"

#include <atomic>
#include <array>
#include <cstdint>
#include <vector>

namespace mod_Declaration {

// Main window containers and control set-up
// Page viewer of the PDF import: the page shown, the pages chosen for import
// (index 0 to the last page), a page turned with a modifier and an arrow key
// (the thumbnail strip keeps a margin as it scrolls), a thumbnail redraw is
// queued or running.
inline int32_t PagePDFCourante = 0;
extern std::vector<vb::Bool16> PagesPDFSelection;
inline vb::Bool16 PagePDFParClavier = vb::False;
inline vb::Bool16 VignettesPDFEnDessin = vb::False;
// The batch-processing wizard is docked in the main window.
inline vb::Bool16 AutomatiserAffiche = vb::False;
// Vector brush: its kind (above 1 a shaped brush) and its envelope (0 none).
inline int32_t TypePinceauVectoriel = 0;
inline int32_t EnveloppePinceauVectoriel = 0;
// The vector brush's option controls are being set by code: the attributes
// pane's fill-mode box then changes no object.
inline vb::Bool16 ReglagePVEnCours = vb::False;
// Picture of a picture brush (0 none); the vector brush's guide path exists
// (used as a Boolean) and is shown for editing.
inline int32_t ImagePinceau = 0;
inline int32_t GuidePinceauVectoriel = 0;
inline vb::Bool16 GuideEnEdition = vb::False;
// The vector brush chosen in the ribbon's brush picker (0 none).
inline int32_t PinceauPVChoisi = 0;
// Slope of the light/dark filter; shadow effect size and transparency.
inline std::atomic<int32_t> PenteClairFonce{0}; // read by the light/dark pass on the worker
// Shadow size and transparency, read by the shadow job on the worker.
inline std::atomic<int32_t> TailleOmbre{8}, TransparenceOmbre{60};
// High-pass filter: shift the result after filtering (command 3597), option
// flag passed to the filter (command 3595); print option of command 25930.
inline vb::Bool16 Option3597 = vb::True, Option3595 = vb::False;
inline vb::Bool16 Option25930 = vb::True;

// The PDF viewer pane shows a PDF, and its page count (PagePDFCourante is the
// page shown, counted from 1).
inline vb::Bool16 VisionneusePDFOuverte = vb::False;
inline int32_t NombrePagesPDF = 0;

// Text-import settings of each imported PDF page (20 bytes a page, element 0
// unused).
extern std::vector<std::array<uint8_t, 20>> ReglagesTextePDF;

} // namespace mod_Declaration

#endif
