// Bezier fitting of the point lists that the freehand, calligraphy, tracing
// and vector-brush tools fill. Each wrapper fits one point list into cubic
// segments through the native library and leaves the segments, followed by
// one record of zeros, in its segment list.
#ifndef DOCUMENT_MOD_APPROXIMATIONBEZIER_H
#define DOCUMENT_MOD_APPROXIMATIONBEZIER_H

#include "document/ObjetDessin.h"
#include "tarnwick/tarnwick.h"

#include <vector>

namespace mod_ApproximationBezier {

// Point lists (0-based; an empty list was never dimensioned) and their segments.
inline std::vector<PointF> PointsGuide;
inline std::vector<SegmentBezier> SegmentsGuide;
inline std::vector<PointF> PointsContour;
inline std::vector<SegmentBezier> SegmentsContour;
inline std::vector<PointF> PointsBord2;
inline std::vector<SegmentBezier> SegmentsBord2;

// tension: control arm length in percent of half the segment's chord;
// tolerance: largest distance, in document pixels, of a skipped point.
// The guide and contour wrappers fit points 0 to the list's upper bound - 1
// (the last element takes no part); the edge wrappers fit points 0 to
// mod_Declaration::NombrePointsBords - 1.
void ApproximerGuide(double tension, double tolerance);
void ApproximerContour(double tension, double tolerance);
void ApproximerBord1(double tension, double tolerance);
void ApproximerBord2(double tension, double tolerance);

// Copies segment i into node i (start, controls, end), for i below the
// segment count; the nodes array must hold them.
void CopierSegmentDansNoeud(const SegmentBezier& segment, NoeudChemin& noeud);

} // namespace mod_ApproximationBezier

#endif
