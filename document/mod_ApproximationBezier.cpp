/*
 * Fits point lists to cubic Bezier segments by passing raw arrays to a native routine. Each
 * wrapper picks a point list, a count and an output list; one shared helper bounds the count,
 * makes room, calls the library and trims the result. The contour and first-edge wrappers share
 * both their lists, so a fit by either replaces the other's segments.
 */
#include "document/mod_ApproximationBezier.h"

#include "document/ObjetDessin.h"
#include "document/state_geometry.h"

#include <algorithm>

namespace mod_ApproximationBezier {

namespace {

static_assert(sizeof(PointF) == 8, "point lists go to the native library as pairs of floats");

// Upper bound of a list, 0 for one never dimensioned.
int32_t BorneSuperieure(const std::vector<PointF>& points) {
    // One element gives 0 just as an empty list does, so the guide and contour wrappers then fit
    // nothing.
    return points.empty() ? 0 : static_cast<int32_t>(points.size()) - 1;
}

void Approximer(const std::vector<PointF>& points, int32_t nombre, std::vector<SegmentBezier>& segments,
                double tension, double tolerance) {
    // Never past the points the list holds.
    nombre = std::clamp(nombre, 0, static_cast<int32_t>(points.size()));
    segments.assign(static_cast<size_t>(nombre) + 1, SegmentBezier{});
    int32_t compte = 0;
    // A positive count after the clamp proves that element 0 exists and may be addressed.
    if (nombre > 0)
        BZ_Approximation(&points[0].X, nombre, segments.data(), &compte, tension, tolerance);
    compte = std::clamp(compte, 0, nombre);
    // A count of 3 keeps records 0 to 3; without points one zeroed record remains.
    segments.resize(static_cast<size_t>(compte) + 1);
}

} // namespace

void ApproximerGuide(double tension, double tolerance) {
    Approximer(PointsGuide, BorneSuperieure(PointsGuide), SegmentsGuide, tension, tolerance);
}

void ApproximerContour(double tension, double tolerance) {
    Approximer(PointsContour, BorneSuperieure(PointsContour), SegmentsContour, tension, tolerance);
}

void ApproximerBord1(double tension, double tolerance) {
    Approximer(PointsContour, mod_Declaration::NombrePointsBords, SegmentsContour, tension, tolerance);
}

void ApproximerBord2(double tension, double tolerance) {
    Approximer(PointsBord2, mod_Declaration::NombrePointsBords, SegmentsBord2, tension, tolerance);
}

void CopierSegmentDansNoeud(const SegmentBezier& segment, NoeudChemin& noeud) {
    noeud.Debut() = {segment.StartX, segment.StartY};
    noeud.Controle1() = {segment.Control1X, segment.Control1Y};
    noeud.Controle2() = {segment.Control2X, segment.Control2Y};
    noeud.Fin() = {segment.EndX, segment.EndY};
}

} // namespace mod_ApproximationBezier
