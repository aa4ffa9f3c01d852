// Envelope transformation (not built yet).
#ifndef VECTOR_MOD_TRANSFORMATIONNONLINEAIRE_H
#define VECTOR_MOD_TRANSFORMATIONNONLINEAIRE_H

#include <cstdint>

namespace mod_TransformationNonLineaire {

// Starts envelope editing; applies the envelope kind mod_Declaration::TypeTNL again;
// restarts the editing with kind 0.
void AppliquerTNL();
void TerminerTNL();
void ReinitialiserTNL();

} // namespace mod_TransformationNonLineaire

#endif
