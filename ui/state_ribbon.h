// Ribbon parameter holder.
// Part of the shared module-level state (namespace mod_Declaration), kept
// with the subsystem that gives it its meaning; see docs/NAMES.md before adding one.
#ifndef UI_STATE_RIBBON_H
#define UI_STATE_RIBBON_H

#include "platform/vb_numbers.h"

#include <QString>
#include <cstdint>


namespace mod_Declaration {

// Ribbon parameter holder
// PDF actions asked while the thumbnail pass ran; the first one set runs
// when the pass ends: close the viewer, import with text, as vectors, as pictures.
inline vb::Bool16 FermerPDFEnAttente = vb::False;
inline vb::Bool16 ImporterTextePDFEnAttente = vb::False;
inline vb::Bool16 ImporterVecteursPDFEnAttente = vb::False;
inline vb::Bool16 ImporterImagePDFEnAttente = vb::False;


// Options and choices the ribbon's commands set and other subsystems read.
// Fill kind (0 to 8) given to the selected objects; transparency-gradient
// kind (0 to 5) of the current object; shadow kind (0 to 2) of the current shape.
inline int32_t TypeRemplissageChoisi = 0;
inline int32_t ModeTransparence = 0;
inline int32_t TypeOmbre = 0;
// An option of the Bezier pen's construction.
inline vb::Bool16 Option1535 = vb::False;
// Current character attributes (bold, italic, underline, size in points) and
// an attribute chosen with nothing selected, which the next typed characters take.
inline vb::Bool16 SelectionGras = vb::False;
inline vb::Bool16 SelectionItalique = vb::False;
inline vb::Bool16 SelectionSouligne = vb::False;
inline float TaillePolice = 12.0F;
inline vb::Bool16 FormatEnAttente = vb::False;
// Vertical placement (0 to 2) of cell text; envelope kind (0 to 2).
inline int32_t PositionVerticaleTexte = 0;
inline int32_t TypeTNL = 0;
// The special-character window is open.
inline vb::Bool16 CaracteresSpeciauxOuverts = vb::False;
// The program itself selects an entry of the font box; the last control the
// command bars reported as selected; the system clipboard holds nothing the
// program pastes; the live histogram's style (0 to 4).
inline vb::Bool16 MajComboPoliceEnCours = vb::False;
inline int32_t DernierControleBarre = 0;
inline vb::Bool16 PressePapierSystemeVide = vb::True;
inline int32_t StyleHistogramme = 0;
// Picture mode: the view shows the picture as the edit began / the parked
// picture; a stroke waits for validation; a pixel-selection outline exists;
// the selection's shapes and matrix are in use.
inline vb::Bool16 VueAvantRetouche = vb::False;
inline vb::Bool16 VueSauvegardeRetouche = vb::False;
inline vb::Bool16 TraitEnAttente = vb::False;
inline vb::Bool16 SelectionPresente = vb::False;
inline vb::Bool16 MatriceSelectionActive = vb::False;
// Vector options of the transformation group: linked tangents, control
// points shown (and hit), the path-construction hit test, angle snapping of the Bezier and arc tools,
// outlines drawn over the pixel view, text-flow handles shown, the ends of
// open paths marked, the propagation of node moves; a vector brush is chosen.
inline vb::Bool16 TangentesLiees = vb::False;
inline vb::Bool16 AfficherTangentes = vb::True;
inline vb::Bool16 DetectionChemins = vb::False;
inline vb::Bool16 AimantationAngle = vb::False;
inline vb::Bool16 Option3912 = vb::False;
inline vb::Bool16 AfficherPoigneesFlot = vb::False;
inline vb::Bool16 MarquerExtremites = vb::False;
inline vb::Bool16 Option4031 = vb::False;
inline int32_t ModeEnveloppe = 0;
// Transparency gradient: off-centred focus; a second option.
inline vb::Bool16 DeplacerFoyerTransparence = vb::False;
inline vb::Bool16 Option4105 = vb::False;
// Tolerance (1 to 100) of the cut-out modes 1 and 2.
inline int32_t ToleranceDetourage = 50;

} // namespace mod_Declaration

#endif
