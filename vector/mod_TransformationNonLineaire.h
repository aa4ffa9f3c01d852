// Envelope (non-linear) transformation. Not built yet: only what the tool
// switch calls.
#ifndef VECTOR_MOD_TRANSFORMATIONNONLINEAIRE_H
#define VECTOR_MOD_TRANSFORMATIONNONLINEAIRE_H

#include <cstdint>

struct ObjetDessin;

namespace mod_TransformationNonLineaire {

// Enters envelope editing (its two guide objects). Not built.
void DebuterTNL();
// Leaves envelope editing. Not built.
void QuitterTNL();

// Replaces the nodes of every selected shape, and of the current one, by
// straight nodes that follow its outline within 0.1; texts, pictures and
// tables are left alone. Redraws and takes one undo snapshot.
void AplatirSelection();
// The flattening of object k (1 to the last): one straight node per point of
// the flattened outline, every figure but the last of an open object closed
// back to its start. Shapes other than kind 5 become plain paths (kind 1).
// An outline without points leaves the object unchanged.
void AplatirObjet(int32_t k);
// Maps the envelope again over the edited objects after one of their nodes
// changed (the point commands call it in envelope editing). Not built.
void ActualiserTNL();
void TerminerTNL();
void ReinitialiserTNL();
// The envelope drag engine: one step of the handle grabbed, at (x, y) in
// canvas pixels. Not built.
void IsInBezierRegionsMoveTNL(float x, float y);

// Drops the handle regions and the segment path of every node of the object;
// mod_CreerPathRegionBorder::CreerRegion builds them again. The path commands
// call it before they copy or move whole node records.
void LibererRegionsNoeuds(ObjetDessin& objet);

} // namespace mod_TransformationNonLineaire

#endif
