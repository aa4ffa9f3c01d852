// The geometry of the gradient fills, from an object's handles and frame: the
// line of the linear kinds, the stop lists, the shapes of the path kinds and
// the rules that keep their focus inside. Document pixels throughout; the
// values follow the stored handles exactly, so that a file read back paints
// what was saved.
#ifndef UI_FILL_GEOMETRY_H
#define UI_FILL_GEOMETRY_H

#include "document/ObjetDessin.h"
#include "ui/fill_ramp.h"

#include <QPainterPath>
#include <QPointF>
#include <cstdint>
#include <vector>

namespace fill_geometry {

// The program's value of pi for the gradients' angles.
inline constexpr double Pi = 3.14159265;

// The line of a linear gradient: its angle, its two ends and the fraction of
// the way from a to b at which P1 lies (P0 sits at 0.5).
struct Ligne {
    float phi = 0;
    QPointF a;
    QPointF b;
    float q = 0.5f;
};

// The line through p0 towards p1, reaching demiLongueur on each side of p0.
// aligner: the colour gradients' snapping of nearly horizontal lines.
Ligne CalculerLigne(PointF p0, PointF p1, float demiLongueur, bool aligner);

float Distance(PointF a, PointF b);
// The angle that turns the x axis onto the direction from p1 to p0,
// clockwise on the screen.
float Direction(PointF p1, PointF p0);

// The colour stop lists: n + 4 pairs along a line (q from CalculerLigne),
// n + 3 pairs across a path shape of stop ratio k (position 0 on the
// boundary, 1 on the centre point).
std::vector<fill_ramp::Arret> ArretsLigne(const ObjetDessin& objet, float q);
std::vector<fill_ramp::Arret> ArretsChemin(const ObjetDessin& objet, float k);
// The transparency stop lists: colour c fading into transparent white.
std::vector<fill_ramp::Arret> ArretsTransparenceLigne(uint32_t c, float q, bool inverse);
std::vector<fill_ramp::Arret> ArretsTransparenceChemin(uint32_t c, bool inverse);

// The focus f moved back onto the boundary of the shape about p1 when it lies
// outside: a circle of radius r; an ellipse of semi-axes ea along theta and
// eb across; a rectangle of half-sides sa and sb. A rectangle with a side 0
// moves nothing, unless finSansCote lets a ray along its axis stop at sa.
QPointF FoyerCercle(QPointF f, QPointF p1, float r);
QPointF FoyerEllipse(QPointF f, QPointF p1, float theta, float ea, float eb);
QPointF FoyerRectangle(QPointF f, QPointF p1, float theta, float sa, float sb, bool finSansCote);

// The shape of a path kind (2 circle, 3 ellipse, 4 rectangle, 5 the object's
// own outline), its stop ratio and its centre point (the moved focus).
struct Forme {
    QPainterPath chemin;
    float k = 1;
    QPointF centre;
};
// transparence: the transparency gradient's handles, shapes sized by the
// handle distances themselves; otherwise the fill's, twice as large.
Forme FormeGradient(int32_t genre, const ObjetDessin& objet, bool transparence);

} // namespace fill_geometry

#endif
