// The geometry of a calligraphic stroke's outline, apart from the canvas and
// the page: the half-width profile of the profiled nibs 2 to 8, the layout of
// the two fitted edges as one closed node array, the end shaping of each nib
// on that array, the outline of the flat nibs 0 and 1 from their kept edge
// segments, and the clean-up of the finished array.
//
// Every step addresses nodes by index and leaves out a point whose node the
// array does not hold, so short strokes, whose ends share nodes, never write
// outside the array.
#ifndef BRUSHES_CALLIGRAPHY_NIBS_H
#define BRUSHES_CALLIGRAPHY_NIBS_H

#include "document/ObjetDessin.h"
#include "tarnwick/tarnwick.h"

#include <array>
#include <cstdint>
#include <vector>

namespace calligraphy_nibs {

// Half-width at a point s along a stroke of length S, for a nib 2 to 8 whose
// widest half-width is W. Every threshold is a strict less-than. 0 for other
// nibs and for S = 0.
float DemiLargeur(int32_t nib, float W, float s, float S);

// The closed outline of the two fits (k1 segments of the first edge, k2 of
// the second): nodes 0 to k1 - 1 the first edge forward, then the second edge
// back, each segment reversed; node 0 collapsed onto its start point S.
std::vector<NoeudChemin> DisposerNoeuds(const std::vector<SegmentBezier>& bord1, int32_t k1,
                                        const std::vector<SegmentBezier>& bord2, int32_t k2);

// The end shaping of nib 2 to 8 on a layout of DisposerNoeuds, N1 the last
// node of the first edge and M the last node. angles holds the stroke points'
// normal angles; n is the last stroke point. Only node points change.
void FaconnerExtremites(int32_t nib, std::vector<NoeudChemin>& noeuds, int32_t N1, int32_t M,
                        const std::vector<float>& angles, int32_t n);

// The shaping steps the nibs are made of. q is the handle length, shared by
// the steps of one run.
// Both edges begin at S, each leaving it towards its other control point.
void DebutPointu(std::vector<NoeudChemin>& noeuds, int32_t M);
// Both edges begin at S and pass it across the stroke, along the normal angle a.
void DebutArrondi(std::vector<NoeudChemin>& noeuds, int32_t M, double a, float& q);
// The control points next to the tip straighten towards it.
void FinPointue(std::vector<NoeudChemin>& noeuds, int32_t N1);
// The outline crosses the tip at right angles to the stroke (normal angle a).
void FinArrondie(std::vector<NoeudChemin>& noeuds, int32_t N1, double a, float& q);
// Nib 5: both edges meet the rounded start at a corner.
void CoinsGoutte(std::vector<NoeudChemin>& noeuds, int32_t M);
// Nib 6: a straight cut through the midpoint Q of node 2's and node M - 1's
// starts replaces the first two segments of each edge.
void CoupeDebut(std::vector<NoeudChemin>& noeuds, int32_t M);
// Nib 8: a straight cut through the midpoint C of the last segments' starts
// replaces the edges' last segments.
void CoupeFin(std::vector<NoeudChemin>& noeuds, int32_t N1);

// A segment of a flat nib's edge: start, first control, second control, end.
using SegmentPlume = std::array<PointF, 4>;

// The flat nibs' outline from their kept edge segments, A and B the ends of
// the two lists' segments in use (edge 1 uses records 1 to A - 1, edge 2
// records 0 to B - 1): closing chord at node 0, edge 1, the end cap at node
// A, edge 2 back, its first segment replaced by a chord. poses tells which
// nodes were written: a node whose record the lists do not hold stays unset.
std::vector<NoeudChemin> ContourPlume(const std::vector<SegmentPlume>& bord1, int32_t A,
                                      const std::vector<SegmentPlume>& bord2, int32_t B, std::vector<bool>& poses);

// The finished stroke's clean-up: when the array has more than five nodes and
// one of its three middle nodes was never written, those three go and the
// array shrinks by three. Only the nodes' points move.
void RetirerNoeudsMilieu(std::vector<NoeudChemin>& noeuds, const std::vector<bool>& poses);

} // namespace calligraphy_nibs

#endif
