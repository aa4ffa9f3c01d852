// State of the shape boolean engine: the working regions, the vertex, sub-path
// and result tables of one combination of two shapes, and the walk debugger's
// switches. Everything here lives for one combination; the combination
// operations empty the tables when they end.
// Part of the shared module-level state (namespace mod_Declaration), kept
// with the subsystem that gives it its meaning; see docs/NAMES.md before adding one.
#ifndef VECTOR_STATE_COMBINE_H
#define VECTOR_STATE_COMBINE_H

#include "document/ObjetDessin.h"
#include "platform/vb_numbers.h"

#include <QRect>
#include <array>
#include <cstdint>
#include <vector>

// One vertex of one shape's kept outline: a node point of the piece the
// result keeps, or a place where that outline crosses the other shape.
// Indexes are 32-bit: outlines of tens of thousands of nodes are combined.
struct SommetContour {
    float X = 0;
    float Y = 0;
    int32_t Noeud = 0;      // node whose start point this is; negative: no node point
    int32_t Partenaire = 0; // the same crossing in the other shape's table
    vb::Bool16 DebutFigure = vb::False;
    vb::Bool16 Parcouru = vb::False;
    vb::Bool16 Croisement = vb::False;
    vb::Bool16 Reprise = vb::False;
    vb::Bool16 SensInverse = vb::False;
    double Pente = 0; // slope of the crossing stretch; 10000 when near-vertical
    vb::Bool16 NoeudApresCroisement = vb::False;
    vb::Bool16 NoeudAvantCroisement = vb::False;
    PointF PointControle;
    PointF ControleSensDirect;
    PointF ControleSensInverse;
    int32_t SommetLie = 0;
    vb::Bool16 PaireDirecte = vb::False;
    int32_t SommetPaire = 0;
    int32_t SousChemin = 0;
    vb::Bool16 CopieNoeuds = vb::False;
    vb::Bool16 FinCopieNoeuds = vb::False;
};

// One place where a shape's outline crosses the other's: the flattened point
// on the far side, the crossing vertex and its node vertex (-1: paired directly).
struct PlageContour {
    float X = 0;
    float Y = 0;
    int32_t IndiceDebut = 0;
    int32_t IndiceFin = 0;
};

// First and last node of one sub-path of a shape's outline.
struct BornesSousChemin {
    int32_t PremierNoeud = 0;
    int32_t DernierNoeud = 0;
};

// One cubic piece of the figure under construction, laid out as NoeudChemin::Points.
struct SegmentResultat {
    std::array<PointF, 4> Points{};
};

namespace mod_Declaration {

// Working regions of shapes A and B (the area their outline covers an even,
// non-zero number of times), their empty flags and integer bounds.
extern RegionHandle RegionWindingA, RegionWindingB;
inline vb::Bool16 RegionWindingAVide = vb::True, RegionWindingBVide = vb::True;
inline QRect BornesWindingA, BornesWindingB;

// One flag per point of each densified outline: the point was inserted.
extern std::vector<vb::Bool16> PointsInseresA, PointsInseresB;
// Entry k: first and last node of sub-path k (entry 0 unused).
extern std::vector<BornesSousChemin> SousCheminsA, SousCheminsB;
// The vertex tables of shapes A and B.
extern std::vector<SommetContour> SommetsA, SommetsB;
// The figure under construction; entry 0 is never used.
extern std::vector<SegmentResultat> SegmentsResultat;
// The running combination has made its result object; every figure added is
// closed by moving its start point.
inline vb::Bool16 ResultatCommence = vb::False, FermerFigureResultat = vb::False;

// Walk debugger: a pause is asked for, step mode, the views are drawn at each
// step. Every walk clears all three when it starts.
inline vb::Bool16 PauseParcours = vb::False, ParcoursPasAPas = vb::False, DebogageParcours = vb::False;

} // namespace mod_Declaration

#endif
