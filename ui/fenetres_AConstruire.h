// Windows that later work builds, as the command rows open them. Each shows
// nothing yet: a modeless one is made a child of `owner` and shown, a modal
// one is shown and waits.
#ifndef UI_FENETRES_ACONSTRUIRE_H
#define UI_FENETRES_ACONSTRUIRE_H

#include <cstdint>

class QWidget;

// Modeless windows of the main window's work area.
namespace frm_Calendrier { void AfficherEnfant(QWidget* owner); }
// The image save panel; SetPreview refreshes its preview.
namespace frm_Enregistrer {
void AfficherEnfant(QWidget* owner);
void SetPreview();
} // namespace frm_Enregistrer
namespace frm_ICC { void AfficherEnfant(QWidget* owner); }         // the display colour profile

// Modal windows.
namespace frm_Miroir { void AfficherModal(QWidget* owner); }    // mirrored facing pages
namespace frm_Pagination { void AfficherModal(QWidget* owner); } // the page-numbering dialog
namespace frm_ExifEdit { void AfficherModal(QWidget* owner); } // the photo metadata editor

// Photo-browser maintenance (modal).
namespace fMaintenance { void AfficherModal(QWidget* owner); }

// A colour picked on the main window's strips while the calendar is open:
// the calendar's element chosen in it.
namespace frm_Calendrier { void CouleurChoisie(uint32_t couleur); }

#endif
