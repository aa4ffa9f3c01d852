// Combining the selection into one compound path, splitting compound paths
// into their figures, and joining two open paths into one.
//
// A compound object keeps, in its line list (one entry per node), which of
// its figure starts were inner figure starts of a source it was combined
// from (LigneTexte::DebutFigure -1): the separation back to the combined
// objects reads them. The marks travel with the record (files, undo, clipboard).
#ifndef VECTOR_MOD_COMBINEUNIONDISJOINT_H
#define VECTOR_MOD_COMBINEUNIONDISJOINT_H

#include <cstdint>

struct ObjetDessin;

namespace mod_CombineUnionDisjoint {

// Combines every selected object into one compound path object, placed where
// the selected object of highest index stood, which gives its look; the
// sources go. Refuses pictures, tables and a single text with a message; two
// texts or more are handed to the text merge. Returns true when the shapes
// became one object (the caller takes the undo snapshot); takes none itself,
// does not redraw.
bool CombinerSelection();
// The nodes the compound object of the selected objects 1 to `borne` holds:
// every selected object counts, locked ones too (they take part).
int32_t CompterNoeudsSelection(int32_t borne);
// Gives object `cible` the look of object `source` (border, colours, name,
// visibility, lock) and the settings of a new path; leaves its nodes, closed
// flag, fill kind, stacking number and layer alone.
void CopierAttributs(int32_t cible, int32_t source);

// Splits every selected or current kind-1 object of more than one figure into
// one object per figure (ParFigure) or back into the objects it was combined
// from; the pieces go on top of the source's layer and the sources go.
// Locked objects are not split. Takes one undo snapshot when something was split.
void SeparerChemins(bool ParFigure);
// Gives piece `piece` (the current object) the look of the source record,
// then recomputes the frames and sets the piece's gradient handles on its frame.
void CopierAttributsMorceau(int32_t piece, const ObjetDessin& source);

// Joins the two selected open paths of lowest index: the nearest pair of ends
// meets by moving the second path, whose nodes then continue the first one's
// last figure; the second object goes. Locked paths and selections of fewer
// than two open paths are refused with a message. Takes one undo snapshot
// when the paths were joined.
void JoindreChemins();

} // namespace mod_CombineUnionDisjoint

#endif
