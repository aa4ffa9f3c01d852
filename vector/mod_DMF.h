// Line markers: arrow heads, bars, circles and the like at the start, the end
// and the junctions of a shape's path, drawn from nine template shapes.
#ifndef VECTOR_MOD_DMF_H
#define VECTOR_MOD_DMF_H

#include "document/ObjetDessin.h"

#include <QPen>
#include <array>
#include <cstdint>

class CanvasGraphics;

namespace mod_DMF {

// Builds the nine template shapes (start-up).
void CreerMarqueurs();
// Frees the template shapes (exit).
void DetruireMarqueurs();

// The marker scale of a size index (0 medium, 1 small, 2 large) and an
// outline width: 0.5, 0.25 or 0.75 times the width; any other index leaves
// the markers unscaled (1).
float EchelleMarqueur(int32_t taille, float largeur);
// The extra shift some small end and start markers take: 2 for size 1.
float DecalageSupplementaire(int32_t taille);
// The direction value of tip t seen from reference r, in [0, 2 pi): pi minus
// the direction angle of t - r; 0 when they are equal.
float AngleDirection(PointF t, PointF r);

// Draws every marker of the object after its outline, under the world
// transform the outline was drawn with. The caller's pen is left solid.
// Nothing in the path tool, for tables (whose marker fields hold their column
// and row counts) or for an object without nodes.
void DessinerMarqueurs(CanvasGraphics& g, const ObjetDessin& objet, QPen& stylo);
using PointsNoeud = std::array<PointF, 4>;
// One start marker at points[0]; `angle` is computed and written back unless
// angleDonne, when it is used as passed.
void DessinerMarqueurDebut(CanvasGraphics& g, const PointsNoeud& points, int32_t taille, int32_t genre, QPen& stylo,
                           int32_t couleur, float largeur, float& angle, bool angleDonne);
// One end marker at points[3].
void DessinerMarqueurFin(CanvasGraphics& g, const PointsNoeud& points, int32_t taille, int32_t genre, QPen& stylo,
                         int32_t couleur, float largeur);
// One middle marker at the end of node a (the junction with node b), and the
// start kind beside it where the start and middle kinds make a pair.
void DessinerMarqueurMilieu(CanvasGraphics& g, const PointsNoeud& a, const PointsNoeud& b, int32_t taille,
                            int32_t genreDebut, int32_t genreMilieu, int32_t genreFin, QPen& stylo, int32_t couleur,
                            float largeur);

// The current dash style (StyleTraitCourant) given to the current object and
// the selected unlocked shapes (kind 4 or less), then the canvas redrawn.
void AppliquerStyleTrait();
// The same for the current marker size (TailleMarqueursCourante).
void AppliquerTailleMarqueurs();
// Copies the five current marker settings into object `index`.
void CopierMarqueursCourants(int16_t index);

} // namespace mod_DMF

#endif
