// What lies under the pointer on the canvas: the hover tests record their
// answer in the shared hover words (TypePoignee, IndexSurvol, PoigneeSurvolee)
// and choose the cursor that announces it; the press and the drag dispatcher
// act on those words without testing again.
//
// Not built yet beyond what the canvas drags need: the contour-frame handles
// and the bodies of the objects, and the pick at the press.
#ifndef CANVAS_HIT_TESTS_H
#define CANVAS_HIT_TESTS_H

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
    CollerTexte,   // a tab drag over the tab of another frame
};

// Shows the cursor on the canvas (nothing for Inchange, or while the canvas
// has no drawing box).
void AppliquerCurseur(Curseur curseur);

// Contour-frame handles of the current object or selection, then object
// bodies, topmost first. S is the modifier mask.
Curseur WhatRegionOver(float x, float y, int16_t S);

// The press in the selection tools: picks the object under the press from
// the last hover answer and updates the current object and the selection;
// ctrl toggles the object in the selection. True when an object was picked.
bool CourbeSelectedDown(float x, float y, bool ctrl);

} // namespace hit_tests

#endif
