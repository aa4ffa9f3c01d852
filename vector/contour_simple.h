// Whether a path is one figure whose outline neither crosses nor touches
// itself. Its winding number is then -1, 0 or 1 everywhere, so that it
// fills the same area under both fill rules: the working regions of a
// combination (the area under one rule minus, or exclusive or, the area
// under the other) are empty, which saves clipping the two areas.
#ifndef VECTOR_CONTOUR_SIMPLE_H
#define VECTOR_CONTOUR_SIMPLE_H

namespace qb {
class GdipPath;
}

// True when the path holds one figure of at least three distinct points and
// its outline, flattened at 0.02 as the outline walks flatten it and closed,
// has no two pieces that cross, touch or overlap (besides two pieces that
// follow one another sharing their end). False for an empty path, and for
// an outline whose pieces crowd its horizontal bands too much to be compared
// in a time of the order of its size.
bool ContourSimple(const qb::GdipPath& chemin);

#endif
