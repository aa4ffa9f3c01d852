// Envelope (non-linear) transformation. Not built yet: only what the tool
// switch calls.
#ifndef VECTOR_MOD_TRANSFORMATIONNONLINEAIRE_H
#define VECTOR_MOD_TRANSFORMATIONNONLINEAIRE_H

struct ObjetDessin;

namespace mod_TransformationNonLineaire {

// Enters envelope editing (its two guide objects). Not built.
void DebuterTNL();
// Leaves envelope editing. Not built.
void QuitterTNL();

// Starts envelope editing of the selection; applies the envelope kind
// mod_Declaration::TypeTNL again; restarts the editing with kind 0. Not built.
void AppliquerTNL();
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
