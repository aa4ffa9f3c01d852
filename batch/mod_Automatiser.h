// Batch processing (not built yet).
#ifndef BATCH_MOD_AUTOMATISER_H
#define BATCH_MOD_AUTOMATISER_H

#include <cstdint>

namespace mod_Automatiser {

// Opens the batch-processing panel.
void OuvrirAutomatiser();

} // namespace mod_Automatiser

#endif
