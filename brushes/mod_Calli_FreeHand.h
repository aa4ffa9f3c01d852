// The freehand stroke (tool mode 8): a drag of the mouse fitted into cubic
// Bezier nodes while it is drawn, starting a new path object or continuing a
// path from its first node, its last node or a cut point; the entry and exit
// steps of the freehand and pen tools; cutting and reversing a path.
// The calligraphic stroke (tool mode 9): a drag becomes one closed, filled
// shape, swept by a flat nib (nibs 0 and 1) or drawn with the width profile
// of a profiled nib (2 to 8).
#ifndef BRUSHES_MOD_CALLI_FREEHAND_H
#define BRUSHES_MOD_CALLI_FREEHAND_H

#include "document/ObjetDessin.h"
#include "platform/vb_numbers.h"

#include <array>
#include <vector>

namespace mod_Declaration {

// The freehand stroke, from its press to its release. Its points are
// mod_ApproximationBezier::PointsContour (element 0 the press, document
// units), fitted into SegmentsContour; the last accepted point is
// DernierPointX, DernierPointY (canvas/state_canvas.h).
// No move processed yet since the press; a move was processed since the
// press that started a new object; the stroke started a new object.
inline vb::Bool16 PremierDeplacement = vb::False;
inline vb::Bool16 TraitDeplace = vb::False;
inline vb::Bool16 TraitNouvelObjet = vb::False;
// The stroke continues a path from its first node (the old nodes stand
// reversed ahead of the new ones, laid out again from NoeudsAProlonger at
// every move) or from its last node or a cut point (the new nodes follow).
inline vb::Bool16 ProlongerDepuisDebut = vb::False;
inline vb::Bool16 ProlongerDepuisFin = vb::False;
inline std::vector<NoeudChemin> NoeudsAProlonger;
// A vector-brush result is shown and not yet committed into the page.
inline vb::Bool16 PVEnAttente = vb::False;

} // namespace mod_Declaration

namespace mod_Calli_FreeHand {

// The press (the canvas has stored SourisX, SourisY and the button-held flag).
void DebuterMainLevee();
// A move with the button held, X and Y in canvas pixels.
void TracerMainLevee(float X, float Y);
// The W key while drawing: the last ten points go, the rest is fitted again.
void ConvertirTraceEnBezier();
// The release. False when it dropped an object made by a click without a
// move: nothing of the page changed, so the release records no undo step.
bool TerminerMainLevee();

// The entry step of tool modes 8 and 10, and the exit step that commits a
// pending vector-brush result and empties the stroke buffers.
void EntrerOutilDessin();
void QuitterOutilDessin();

// Cuts path DernierObjetCree at the point of node NoeudSurvol nearest to the
// pointer, keeping the part before it. False when nothing changed.
bool CouperCheminAuPoint();
// Reverses the direction of the path IndexSurvol; the drawing stays the same.
void InverserSensChemin();

// The flat nibs' edge segments, piece after piece (a side flip of nib 0
// starts a new piece; the earlier pieces stay as they were): records of the
// first list from 1, of the second from 0, each list with one spare record
// at its end. The current piece starts at DebutMorceau1 and DebutMorceau2.
// The side of the nib offset, +1 or -1. Which nodes of the shape the last
// move wrote (the release's clean-up reads it).
inline std::vector<std::array<PointF, 4>> SegmentsCumules1, SegmentsCumules2;
inline int32_t DebutMorceau1 = 1, DebutMorceau2 = 0;
inline float CotePlume = 1;
inline std::vector<bool> NoeudsPoses;

// The press in tool mode 9 (the canvas has stored SourisX and SourisY).
void DebuterCalligraphie();
// A move with the button held, X and Y in canvas pixels: nibs 0 and 1 go to
// AvancerPlume, nibs 2 to 8 refit the whole stroke with their profile.
void TracerCalligraphie(float X, float Y);
void AvancerPlume(float x, float y);
// The release. False when nothing of the page changed (a refused press, or a
// click without a move, whose new object is dropped): no undo step then.
bool TerminerCalligraphie();

} // namespace mod_Calli_FreeHand

#endif
