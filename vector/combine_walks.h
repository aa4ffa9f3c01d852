// The outline walks of the union, intersection and exclusion: one sub-path
// of one shape walked against the other shape, point by point, writing the
// kept vertices and the crossing runs the boolean engine then follows; and
// the preparation of both outlines that runs them. The four walks differ
// only by the rules of their variant.
#ifndef VECTOR_COMBINE_WALKS_H
#define VECTOR_COMBINE_WALKS_H

#include "vector/mod_Combine.h"

#include <cstdint>
#include <vector>

namespace qb {
class GdipRegion;
class GdipPath;
} // namespace qb

namespace combine_walks {

// Which side of the other shape a walk keeps, and how it finds where to start.
enum class Recherche { Union, ExclusionA, Interieur };
struct Variante {
    bool GardeDedans = false;       // keep what lies inside the other shape
    bool TestWinding = true;        // the 8-neighbour test and the contour moves
    bool SurContour = true;         // written into FermerFigureResultat by a kept point on the other outline
    Recherche Depart = Recherche::Union;
};
inline constexpr Variante Union{false, true, true, Recherche::Union};
inline constexpr Variante ExclusionA{false, false, false, Recherche::ExclusionA};
inline constexpr Variante Intersection{true, true, true, Recherche::Interieur};
inline constexpr Variante ExclusionB{true, true, true, Recherche::Interieur};

// The lists one shape's walks share: its vertex table and crossing runs,
// sized by the preparation, and the last index used in each.
struct Listes {
    std::vector<SommetContour>& Points;
    std::vector<PlageContour>& Passages;
    int32_t DernierPoint = -1;
    int32_t DernierPassage = -1;
};

// Walks sub-path k of shape `forme` (A or B) against the other shape's hit
// region and outline. `rienGarde` tells whether the walk kept nothing.
// Escape (mod_Declaration::Echap, left set) stops it at its next point.
void ParcourirSousChemin(const Variante& variante, int32_t forme, int32_t a, int32_t b, Listes& listes,
                         const qb::GdipRegion* regionAutre, const qb::GdipPath* cheminAutre,
                         const mod_Combine::ContourPrepare& contour, int32_t k, int32_t indiceMax, bool& rienGarde);

// The start search: scanning sub-path first..last backwards, the index after
// the last point on the dropped side by the variant's rule; false when none.
bool ChercherPointDepart(const Variante& variante, int32_t forme, int32_t a, const std::vector<PointF>& points,
                         int32_t premier, int32_t dernier, const qb::GdipRegion* regionAutre,
                         const qb::GdipPath* cheminAutre, int32_t& indice);

// Prepares and walks both outlines into SommetsA and SommetsB and pairs
// their crossings. False when the crossings of A and B do not pair up, or
// when Escape stopped a walk (mod_Declaration::Echap stays set).
// `sansCroisement` tells that the outlines do not cross.
bool PreparerContours(const Variante& varianteA, const Variante& varianteB, int32_t a, int32_t b,
                      bool& sansCroisement);

} // namespace combine_walks

#endif
