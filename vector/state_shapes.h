// Settings of the alignment panel: how Apply aligns, sizes and distributes the
// selection. They live for the program run and are never written to the
// preferences; the panel writes them and shows them again when it reopens.
// At the end, the custom-shape buffers.
// Part of the shared module-level state (namespace mod_Declaration), kept
// with the subsystem that gives it its meaning; see docs/NAMES.md before adding one.
#ifndef VECTOR_STATE_SHAPES_H
#define VECTOR_STATE_SHAPES_H

#include "document/ObjetDessin.h"
#include "platform/vb_numbers.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <vector>

namespace mod_Declaration {

inline int32_t ModeRepartition = 0; // 0 align, 1 horizontal distribution, 2 vertical distribution
inline int32_t TypeAlignementH = 1; // 0 none, 1 left, 2 centre, 3 right
inline int32_t TypeAlignementV = 1; // 0 none, 1 top, 2 middle, 3 bottom
inline vb::Bool16 LargeursEgales = vb::False;
inline vb::Bool16 HauteursEgales = vb::False;
inline vb::Bool16 HauteurEgaleLargeur = vb::False;
inline vb::Bool16 ConserverProportionsAlignement = vb::True;
// Page units (document pixels) between distributed objects; the panel keeps it within -800..1000.
inline float Espacement = 20;
inline vb::Bool16 RepartitionAvecBordures = vb::False;
// Set by Apply before it calls in: a distribution then runs a second pass on the recomputed frames.
inline vb::Bool16 PremierPassage = vb::False;
// The alignment panel is open (from the end of its load to its unload).
inline vb::Bool16 AlignementOuvert = vb::False;

// The nine line-marker template shapes in marker units (x along the path at
// the marker's point, the origin on it), winding rule; made at start-up and
// freed at exit. The attributes pane's preview and the PDF writers read them too.
extern PathHandle PathFleche, PathChevron, PathFlecheEncoche, PathTriangle, PathCercle, PathCarre, PathLosange,
    PathBarre, PathBarreOblique;
// The position panel's settings, kept across its openings: which sections are
// open, and its Lock and keep-proportions boxes.
inline vb::Bool16 SectionPositionLTWH = vb::True;
inline vb::Bool16 SectionDimensionsLTWH = vb::True;
inline vb::Bool16 SectionRotationLTWH = vb::True;
inline vb::Bool16 SectionPointFixeLTWH = vb::True;
inline vb::Bool16 VerrouLTWH = vb::True;
inline vb::Bool16 ProportionLTWH = vb::True;
// The fixed point of the selection frame in document pixels (the point named
// by AncrageHorizontal and AncrageVertical); the panel's rotation turns about it.
inline float PointAncrageX = 0, PointAncrageY = 0;
// The panel is applying a change to the selection: the redraw leaves out the
// handles and the text-flow handles, and outlines text frames without a border.
inline vb::Bool16 ModificationLTWH = vb::False;
// The mouse is down on the panel's rotation field: the redraw marks the anchor.
inline vb::Bool16 RotationLTWHActive = vb::False;

// The shape buffers. Whichever reads a shape file last (insertion, the shape
// tool) leaves its nodes, preview block and reserved value here; the shape
// tool's nodes are moved so that their box starts at the origin. Every
// shape file written carries the reserved value last read (0 before any).
extern std::vector<NoeudChemin> NoeudsForme;
extern QByteArray ApercuForme;
inline int32_t ReserveFichierForme = 0;
// The shape tool's shape is closed: the complement of its file's open flag.
inline vb::Bool16 FormeFermee = vb::False;

// The library's current category (mod_Shape::ChoisirCategorie), for the
// program run, never saved: its entry, its folder name (empty until one is
// chosen) and its folder with the trailing "/".
inline int32_t IndexCategorie = 0;
extern QString CategorieForme;
extern QString CheminCategorie;
// The pane's category handler is making a new category current; the shape
// tool's loader keeps the current shape meanwhile. The next shape fill
// clears it too.
inline vb::Bool16 ChangementCategorieForme = vb::False;
// The library pane: the item of each view clicked last (0 at start, never
// saved), and the SVG brush and the motif chosen last in it (empty: the
// folder's "Defaut" file).
inline int32_t IndexForme = 0;
inline int32_t IndexPinceauSVG = 0, IndexMotifPV = 0;
extern QString FichierPinceauSVG;
extern QString FichierMotifPV;
// The first showing of the pane after start-up has started its fills; later
// fills come from refreshes and category changes. Never cleared.
inline vb::Bool16 ExplorationLancee = vb::False;

} // namespace mod_Declaration

#endif
