// Envelope (non-linear) transformation. Not built yet: only what the tool
// switch calls.
#ifndef VECTOR_MOD_TRANSFORMATIONNONLINEAIRE_H
#define VECTOR_MOD_TRANSFORMATIONNONLINEAIRE_H

namespace mod_TransformationNonLineaire {

// Enters envelope editing (its two guide objects). Not built.
void DebuterTNL();
// Leaves envelope editing. Not built.
void QuitterTNL();

// Starts envelope editing of the selection; applies the envelope kind
// mod_Declaration::TypeTNL again; restarts the editing with kind 0. Not built.
void AppliquerTNL();
void TerminerTNL();
void ReinitialiserTNL();
// The envelope drag engine: one step of the handle grabbed, at (x, y) in
// canvas pixels. Not built.
void IsInBezierRegionsMoveTNL(float x, float y);

} // namespace mod_TransformationNonLineaire

#endif
