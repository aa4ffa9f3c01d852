// Project files and page store.
// Part of the shared module-level state (namespace mod_Declaration), kept
// with the subsystem that gives it its meaning; see docs/NAMES.md before adding one.
#ifndef DOCUMENT_STATE_PROJECT_H
#define DOCUMENT_STATE_PROJECT_H

#include "document/ReglagesDocument.h"
#include "platform/vb_numbers.h"

#include <QString>
#include <cstdint>

namespace mod_Declaration {

// Project files and page store
// The document's project file (empty for a document never saved or opened)
// and its file name, shown in the window title.
extern QString CheminProjet;
extern QString NomProjet;
// The document settings as last written to or read from a project file, and
// the reserved numbers project files carry (written back as last read).
inline ::ReglagesDocument ReglagesDocument;
inline ValeursReserveesProjet ValeursReservees;
// The current page changed since its thumbnail was made; the page-number
// text of the current page.
inline vb::Bool16 PageModifiee = vb::False;
extern QString TexteNumeroPage;
// The page list pane: vertical offset of its slots (minus the scroll value,
// 0 or negative); the left button went down on a slot and its release is
// awaited; a release is being handled (the pane's mouse and scroll handlers
// do nothing meanwhile).
inline int32_t DecalagePages = 0;
inline vb::Bool16 PageListeAppui = vb::False;
inline vb::Bool16 PageListeOccupee = vb::False;
// Working picture of pixel editing: reference diagonal and the full size of
// the working image (its quality level is ResolutionAffichage of
// canvas/state_view.h).
inline int32_t DiagonaleTravail = 1280;
inline int32_t LargeurImageComplete = 0, HauteurImageComplete = 0;
// A picture was reduced in this project; the output tab shown (5 print).
inline vb::Bool16 ReductionFaite = vb::False;
inline int32_t OngletSortie = 0;

// The document has a page numbering.
inline vb::Bool16 PaginationPresente = vb::False;

} // namespace mod_Declaration

#endif
