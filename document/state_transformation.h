// Hit regions and transformations of the objects, the matrix selection and the mask state.
// Part of the shared module-level state (namespace mod_Declaration), kept
// with the subsystem that gives it its meaning; see docs/NAMES.md before adding one.
#ifndef DOCUMENT_STATE_TRANSFORMATION_H
#define DOCUMENT_STATE_TRANSFORMATION_H

#include "document/FormeSelection.h"
#include "document/ObjetDessin.h"
#include "document/PoigneeTNL.h"
#include "platform/vb_numbers.h"

#include <cstdint>
#include <vector>

namespace mod_Declaration {

// Hit regions and transformations of the objects
inline int32_t ObjetCourantSauve = 0; // the region pass keeps the current object here
inline int32_t SelRunDebut = 0;       // run of the text caret (first of the selection)
// Fill-mask handles of picture mode (tool mode 18): points and hit regions.
inline PointF PointMasqueRemplissage1, PointMasqueRemplissage2;
extern RegionHandle RegionMasqueRemplissage1, RegionMasqueRemplissage2;
// Intermediate points of the linear mask gradient in use (0 to 2) and their
// positions on its axis (0 at the centre, 1 at the axis end).
inline int32_t NbPointsMasque = 0;
inline float PositionPointMasque1 = 0.5f, PositionPointMasque2 = 0.3f;
// Transformation options besides OptionsTransformation (0 image, 1 contour):
// text deformation (command 4024; the object pass then draws text frames in
// red) and the envelope variant that lets tool modes 8 and 10 transform.
inline vb::Bool16 DeformerTexte = vb::False;
inline int32_t GenreEnveloppe = 0;
// The freehand tool's marks that the vector brush's guide stroke was started
// anew or continues a path; every envelope choice clears both.
inline vb::Bool16 TraitPVNouveau = vb::False;
inline vb::Bool16 TraitPVProlonge = vb::False;
inline vb::Bool16 TransformationEnveloppe = vb::False;
// A text is transformed as a whole: its frame shows its state label and
// scale until TimerTextScale of frm_Controles ends it, a second after the last change.
inline vb::Bool16 MiseAEchelleTexte = vb::False;
// Envelope tool (tool mode 16): the four handles of the arc envelope (kind
// 2 of TypeTNL: start angle, end angle, thickness, height) and whether the
// pointer is over one of them.
extern PoigneeTNL PoigneeTNLAngle1, PoigneeTNLAngle2, PoigneeTNLAxe, PoigneeTNLCentre;
inline vb::Bool16 SurvolPoigneeTNL = vb::False;
// The arc envelope's handle regions exist; its centre, the size difference
// of its two arcs and the angle (radians) of a dragged angle handle.
inline vb::Bool16 PoigneesTNLConstruites = vb::False;
inline float CentreEnveloppeX = 0, CentreEnveloppeY = 0;
inline float EcartArcs = 200;
inline float AngleDeplacementArc = 0;
// The outer ellipse's diameters and where its arcs start and end (degrees,
// counter-clockwise from +x with y up).
inline float LargeurEllipse = 0, HauteurEllipse = 0;
inline float AngleDebut = 260, AngleFin = 280;
// The drag engine's last move must not be followed by a mapping.
inline vb::Bool16 IgnorerActualisationTNL = vb::False;
// Mask filter and blend layer state read by the picture-mode routing. Whether
// it moves the motif is ModePinceau (document/state_retouche.h), TypeRemplissage
// and ApercuMotif (canvas/state_view.h).
inline vb::Bool16 FiltreMasqueOuvert = vb::False;
inline vb::Bool16 MasqueVisible = vb::False;
inline vb::Bool16 TransformerMasque = vb::False;
inline vb::Bool16 EditionMasque = vb::False;
inline int32_t EtatOutilMasque = 0;
// Matrix selection of picture mode, counted from 1; records 1 to the limit are
// the first group (one per object), the rest up to the count the second.
extern std::vector<FormeSelection> SelectionsMatricielles;
inline int32_t LimiteSelectionsMatricielles = 0;
inline int32_t NombreSelectionsMatricielles = 0;
// Shapes of the selection became objects when the pixel edit ended (the last
// one made becomes the current object).
inline vb::Bool16 ObjetsDepuisSelection = vb::False;
// The anchor of Shift-marking in the layers pane: the shape last marked by a
// plain click on its row.
inline int32_t FormeAncre = 0;
// The first group of selection shapes (the objects' outlines, records 1 to
// the limit) is the one in force, drawn and transformed; else the second
// (free shapes in picture pixels). The next effect applies to the selection only.
inline vb::Bool16 PremierGroupeSelections = vb::False;
// The union of the selected shapes of the group in force, in the picture's
// space (the current object's space before its matrix), winding fill; null
// until first built. The redraw outlines it; fills, brushes and filters clip to it.
extern PathHandle CheminSelection;
inline vb::Bool16 EffetSurSelection = vb::False;
// Selection, position panel and page rectangle (document pixels).
inline vb::Bool16 MultiSelection = vb::False;
inline vb::Bool16 LTWHOuvert = vb::False;
inline int32_t AncrageHorizontal = 0; // 1 left, 2 centre, 3 right
inline int32_t AncrageVertical = 0;   // 1 top, 2 centre, 3 bottom
inline int32_t PageGauche = 0, PageHaut = 0;
inline int32_t PageLargeur = 0, PageHauteur = 0;

} // namespace mod_Declaration

#endif
