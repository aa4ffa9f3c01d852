// Geometry shared by the node and segment drags of the vector drag engine:
// the pointer step in document units, the direction of a control point about
// its anchor, the fold of the facing control point onto the far side of the
// anchor, figure bounds, and hit regions that follow their points.
//
// Numbers: the half turn is the single-precision 3.141593 the stored angles
// have always used; differences, sines, cosines and roots are worked in
// double precision and each stored coordinate, length or angle is rounded to
// a 32-bit float, so that a drag moves points exactly as earlier versions of
// the program did for files that rely on it.
#ifndef CANVAS_DRAG_DRAG_GEOMETRY_H
#define CANVAS_DRAG_DRAG_GEOMETRY_H

#include "document/ObjetDessin.h"

#include <array>
#include <cstdint>
#include <vector>

namespace drag_geometry {

// The half turn of the stored angles, and its half worked in double.
inline constexpr float DemiTour = 3.141593f;
inline constexpr double QuartTour = static_cast<double>(DemiTour) / 2;

// The pointer step since the previous event (SourisPixelX, SourisPixelY),
// divided by the zoom: (x - SourisPixelX) / Zoom, each rounded to a float.
void Pas(float x, float y, float& dX, float& dY);

// Direction angle of p about the anchor c: (sin A, cos A) is the unit vector
// from c pointing away from p. When p is level with c, the angle still points
// away from p (to -X when p lies to +X of c, to +X when it lies to -X); when p
// lies on c there is no direction, and the angle is the +X one, or the -X one
// with `surAncreMoinsX`.
float AngleDirection(const PointF& p, const PointF& c, bool surAncreMoinsX = false);

// Turns the facing control point f about the anchor c so that it lies on the
// far side of c from the moved control point d, at the distance it had from
// c: the tangent through c stays straight and f's handle keeps its length.
// f on c stays on c.
void Rabattre(PointF& f, const PointF& c, const PointF& d, bool surAncreMoinsX = false);

// X = dX + X, then Y = dY + Y, each stored as a float.
void Deplacer(PointF& p, float dX, float dY);
// X = X + w * dX, then Y = Y + w * dY, worked in double, stored as floats.
void DeplacerPondere(PointF& p, double w, float dX, float dY);

// Nodes of an object: whether k indexes one, its last index (-1 when none).
bool NoeudValide(const ObjetDessin& objet, int32_t k);
int32_t DernierNoeud(const ObjetDessin& objet);
bool DebutFigure(const ObjetDessin& objet, int32_t k);
// The first node of the figure that holds node k of object i: k itself when
// it starts a figure (or is node 0), else the nearest node below it that
// starts one. A figure of one node is thus its own start.
int32_t PremierNoeudFigure(int32_t i, int32_t k);

// The points of every node of an object before a step; Suivre then moves
// each point handle's hit region by its own point's displacement, so that a
// handle can be grabbed where it is drawn, whatever moved the point.
class SuiviRegions {
public:
    explicit SuiviRegions(const ObjetDessin& objet);
    void Suivre(ObjetDessin& objet) const;

private:
    std::vector<std::array<PointF, 4>> avant_;
};

// The finish of every node step: the outline rebuilt from the nodes, and a
// text object's frame bounds recomputed.
void RafraichirContour(int32_t index);

// The canvas pointers of the drags: up arrow over a handle, cross.
void CurseurPoignee();
void CurseurCroix();

} // namespace drag_geometry

#endif
