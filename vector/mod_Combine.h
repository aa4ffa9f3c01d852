// The shape boolean engine and the combine hook of the shape creators.
//
// A combination of shapes A and B (indexes into mod_Declaration::Objets):
// the working regions are built (PreparerRegionsFormes), each outline is
// flattened, densified and matched to its nodes (LireFinsSousChemins,
// DensifierContour, AssocierPointsAuxNoeuds), the per-sub-path walks of the
// union, intersection and exclusion fill the vertex tables and crossing runs,
// ChercherIntersections completes them, then ParcourirContours and
// CollecterNoeudsResultat turn them into the figures of one result object
// (AjouterFigureResultat). The tables are in vector/state_combine.h.
#ifndef VECTOR_MOD_COMBINE_H
#define VECTOR_MOD_COMBINE_H

#include "vector/state_combine.h"

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace qb {
class GdipPath;
}

namespace mod_Combine {

// --- Working regions and point tests ---

// Builds the working regions of A and B, their empty flags and bounds. A shape
// without outline or hit region gets an empty region.
void PreparerRegionsFormes(int32_t a, int32_t b);
// Whether one of the eight neighbours at distance 1 of (x, y) lies in the
// working region of shape `propre` (A's when it equals a, else B's). The
// point itself is not tested.
bool PointDansForme(float x, float y, int32_t propre, int32_t a);

// One sub-path of an outline point list walked as a ring: step k is at
// position k + Decalage, wrapped from past Dernier back to Premier.
struct AnneauSousChemin {
    int32_t Premier = 0;
    int32_t Dernier = 0;
    int32_t Decalage = 0;
    int32_t DernierPas = 0;
    int32_t Position(int32_t pas) const;
};

// Moves `pas` to the first later step whose point is not in the working
// region and returns true; false (pas unchanged) when there is none.
bool ChercherPointExterieur(const std::vector<PointF>& points, int32_t& pas, const AnneauSousChemin& anneau,
                            int32_t propre, int32_t a);
// Skips a stretch of outline lying in the working region (see the .cpp for
// the three ways it stops). Sets `fini` when it ran to the end of the ring.
bool AvancerSurContour(const std::vector<PointF>& points, int32_t& pas, const AnneauSousChemin& anneau,
                       int32_t propre, int32_t a, bool& fini);

// --- Outline preparation ---

// Sizes `fins` to 0..n and stores the last point index of each sub-path of
// the (flattened) path; returns n.
int32_t LireFinsSousChemins(const qb::GdipPath& chemin, std::vector<int32_t>& fins);
// Inserts points on every segment longer than 5 units (Int(length / 4) equal
// parts), flags them in `inseres`, and updates the count and the ends.
void DensifierContour(std::vector<PointF>& points, int32_t& nombre, std::vector<int32_t>& fins, int32_t n,
                      std::vector<vb::Bool16>& inseres);
// For each point, the lowest node of object `index` that starts within 0.2
// of it (or -1); for each sub-path its first and last newly matched node.
void AssocierPointsAuxNoeuds(int32_t index, const std::vector<int32_t>& fins, int32_t n,
                             std::vector<BornesSousChemin>& bornes, std::vector<int32_t>& noeudParPoint,
                             const std::vector<PointF>& points);

// One shape's outline ready for the walks: the densified points (one spare
// element after the count), the sub-path ends, the node of each point.
struct ContourPrepare {
    std::vector<PointF> Points;
    int32_t Nombre = 0;
    std::vector<int32_t> Fins;
    int32_t NombreSousChemins = 0;
    std::vector<int32_t> NoeudParPoint;
};
// The outline of object `forme` flattened at 0.02, densified and matched to
// its nodes; fills the inserted-point flags and sub-path table of A (deA) or
// B. An object without outline gives an empty outline.
ContourPrepare PreparerContour(int32_t forme, bool deA);

// --- Crossing finder ---

struct IntersectionDroites {
    PointF Point;
    double Pente1 = 0;
    double Pente2 = 0;
};
// Crossing of the line through (x1, y1), (x2, y2) with the one through
// (x3, y3), (x4, y4), and their slopes (10000: near-vertical).
IntersectionDroites CalculerIntersectionDroites(float x1, float y1, float x2, float y2, float x3, float y3, float x4,
                                                float y4);
// Keeps the part of the cubic segment from its point nearest (x, y) to its
// end; leaves it whole when the search does not settle in 100 steps.
void CouperSegmentBezier(std::array<PointF, 4>& segment, float x, float y);
// Pairs each run of A with the nearest run of B, moves both crossing vertices
// onto the crossing point and writes the control points of their pieces.
void ChercherIntersections(int32_t a, int32_t b, const std::vector<PlageContour>& plagesA,
                           const std::vector<PlageContour>& plagesB, const std::vector<BornesSousChemin>& sousCheminsA,
                           const std::vector<BornesSousChemin>& sousCheminsB);

// --- Contour walker and result ---

// Traces one closed contour from vertex `depart` of SommetsA and adds it as a
// figure of the result object. Escape (mod_Declaration::Echap) ends the walk.
void ParcourirContours(int32_t depart, int32_t formeDepart, int32_t a, int32_t b);
// Copies the nodes of a stretch kept whole, from vertex `debut` of `sommets`
// (the table of shape `forme`), as one figure of the result object.
void CollecterNoeudsResultat(int32_t debut, int32_t forme, std::vector<SommetContour>& sommets);
// Turns entries 1 to n of SegmentsResultat into nodes of the result object,
// creating it for the first figure of the combination.
void AjouterFigureResultat(int32_t n);

// Lets pending events run, at most every 50 ms, so that Escape reaches the
// canvas key handler during a long walk.
void LaisserPasserEvenements();
// Test seam: when set, called on every LaisserPasserEvenements instead.
std::function<void()>& CrochetEvenements();

// --- Combine entry and object-array upkeep ---

// Clears the selection; then combines mod_Declaration::DernierObjetCree with
// the current object when a mode is on and both exist, or else makes the
// last object created the current one.
void CombinerFormes();
// The first and last selected objects, lower stacking number first (0: not
// found); whether two were found, whether a picture is among them.
void ChercherFormesSelectionnees(int32_t& premiere, int32_t& seconde, bool& deuxObjets, bool& avecImage);
// Gives result r the look of source s and makes r current.
void CopierAttributsForme(int32_t r, int32_t s);
// Remove the current object, keeping the stacking numbers dense; the first
// frees its graphics objects, the second leaves that to the caller.
void SupprimerObjetCourant();
void RetirerObjetCourant();

// --- Cut-out shape command ---

// A new shape with the current picture's outline, just above it; the picture
// gets a rectangular outline along its frame.
void ExtraireFormeDecoupe();

} // namespace mod_Combine

#endif
