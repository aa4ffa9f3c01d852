// What lies under the pointer on the canvas. The hover tests run on the
// pointer moves that do not drag; each records its answer in the shared
// hover words (mod_Declaration::TypePoignee, IndexSurvol and, with their
// kind, NoeudSurvol, PoigneeSurvolee, CaractereSurvol, RepereCourant,
// CelluleSurvol, BordColonneSurvol, BordLigneSurvol) and chooses the cursor
// that announces it. The press and the drag dispatcher act on those words
// without testing again, so the answer decides which drag a press starts.
//
// Everything here is geometry over the regions and paths that the region
// pass and the redraw built beforehand (document units; the pointer comes in
// canvas pixels and is turned into document units with Zoom and the offsets).
// Nothing is built during a test: the outline tests use the strokes that the
// border pass prepared. The tests change nothing in the document, except the
// drag of selected text, which makes the text under the pointer current.
//
// The modifier mask S is 1 Shift, 2 Ctrl, 4 Alt, summed; the tests compare
// the whole mask.
#ifndef CANVAS_INPUT_HIT_TESTS_H
#define CANVAS_INPUT_HIT_TESTS_H

#include "document/ObjetDessin.h"

#include <array>
#include <cstdint>

namespace hit_tests {

// The cursor a test chose. Inchange: the test leaves the cursor as it is.
enum class Curseur {
    Inchange,
    Fleche,        // system arrow
    Deplacer,      // size-all cross
    Poignee,       // up arrow: a handle
    Texte,         // I-beam
    RedimH,        // horizontal resize
    RedimV,        // vertical resize
    Pipette,       // eyedropper (Alt in the selection tool)
    Balance,       // colour balance: the filter preview off its sampler
    FlecheBas,     // down arrow: the top side of a table
    FlecheDroite,  // right arrow: the left side of a table
    DeplacerTexte, // a tab drag of a text frame over nothing
    CouperTexte,   // the press on a frame's bottom tab
    CollerTexte,   // a tab drag over the tab of another frame
    GlisserTexte,  // a move of selected text, from its press to its release
};

// Shows the cursor on the canvas (nothing for Inchange, or while the canvas
// has no drawing box).
void AppliquerCurseur(Curseur curseur);

// The vector brush is in use and its guide (the last object) is shown for
// editing in the freehand or pen tool: the guide gets the node tests.
bool PinceauVectorielActif();

// Guides, contour-frame handles, object bodies, lines of unfilled objects
// and the handles of the current tool; the centre marker of the blend layer.
// Selection tools, picture mode (selection, 3D effect, blend layer), drops.
Curseur WhatRegionOver(float x, float y, int16_t S);
// The vector-brush guide alone (the last object): body, frame, nodes.
Curseur WhatRegionOverPV(float x, float y, int16_t S);
// The colour sampler of the filter preview, for the one filter that has it
// (filter 1, not through a mask); otherwise nothing changes.
Curseur WhatRegionOverUP(float x, float y);
// The colour sampler; its region is in canvas pixels. S is not used.
Curseur WhatRegionOverSonde(float x, float y, int16_t S);
// The 40 x 60 centre marker whose top-left corner is the centre point. S is
// not used.
Curseur WhatRegionOverCentreRotation(float x, float y, int16_t S);
// The two envelope guides (the last two objects) and the arc-envelope handles.
Curseur WhatRegionOverTNL(float x, float y);
// A picture laid over the working picture in its contour frame: a frame
// handle or the current object.
Curseur WhatRegionOverTexture(float x, float y);
// Pen and freehand tools: a segment of a shape to cut and go on from (with
// the preview of the part kept, CheminAvantCoupe), or its free start or end.
// Sets no cursor.
Curseur WhatRegionOverConstruction(float x, float y, int16_t S);
// Rebuilds CheminAvantCoupe: object k's path from its first node up to the
// point of segment i nearest the constrained pointer (SourisX, SourisY).
// Nothing when i is past the last node.
void SetPathBeforeCut(int32_t k, int32_t i);
// The nearest-point search of the cut, shared with the cut itself so that
// the part kept equals the preview: the weight w (1 at the segment's start,
// 0 at its end) of the point of segment i of object k nearest the document
// point (mx, my). False when the search does not settle within 100 steps.
bool PoidsPointLePlusProche(int32_t k, int32_t i, float mx, float my, float& w);
// The part of a node's curve before its point of weight w: the start, the
// two control points and the end of that first part.
std::array<PointF, 4> PartieAvant(const std::array<PointF, 4>& pts, float w);
// Table tool: tables, cells, characters of the current table's cells,
// border pieces and outline sides. While a button is held, only the cell
// followed by a cell-text selection drag.
Curseur WhatRegionOverTableau(float x, float y, int16_t S);
void WhatRegionOverTableauDown(float x, float y, int16_t S);
// Text tool: texts, characters, frame handles, the right and bottom sides of
// the frames.
Curseur WhatRegionOverTexte(float x, float y, int16_t S);
// While selected text is dragged: the text under the pointer becomes the
// current object (0 over empty canvas). Sets no cursor.
void WhatRegionOverTexteDeplacer(float x, float y);
// While a text frame's tab is dragged: the tab of a frame under the pointer.
Curseur WhatRegionOverTexteDraging(float x, float y);

// The press in the selection tools (and the table tool): picks the object
// under the press from the last hover answer, topmost first, and updates the
// current object and the selection; ctrl toggles the object in the
// selection. True when an object was picked. The colour displays follow the
// new current object.
bool CourbeSelectedDown(float x, float y, bool ctrl);
// The same for texts alone (the text tool's press), without ctrl and
// without the colour displays.
bool CourbeSelectedDownTexte(float x, float y);

} // namespace hit_tests

#endif
