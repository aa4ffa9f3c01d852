// The selection mask of the cut-out tool traced into one new selection
// shape: every connected area of selected pixels (blue byte 255) is outlined,
// outer edge and holes alike, each contour smoothed and added as a closed
// curve to the shape's path (even-odd fill, so that holes stay out).
#ifndef DOCUMENT_MOD_SELECTION2PATH_H
#define DOCUMENT_MOD_SELECTION2PATH_H

namespace mod_Selection2Path {

// Traces DataMask (LargeurApercu x HauteurApercu) into a new entry of
// SelectionsMatricielles, in picture-local coordinates, and makes it the
// whole selection: the only marked entry, the shape group in force, a
// selection present. A mask with no edge inside the picture (empty or full)
// changes nothing; a mask too large to trace is refused with one message.
// The union path is left for the caller to rebuild.
void MasqueVersChemin();

} // namespace mod_Selection2Path

#endif
