// Envelope (non-linear) transformation. Not built yet: only what the tool
// switch calls.
#ifndef VECTOR_MOD_TRANSFORMATIONNONLINEAIRE_H
#define VECTOR_MOD_TRANSFORMATIONNONLINEAIRE_H

namespace mod_TransformationNonLineaire {

// Enters envelope editing (its two guide objects). Not built.
void DebuterTNL();
// Leaves envelope editing. Not built.
void QuitterTNL();

} // namespace mod_TransformationNonLineaire

#endif
