// The batch-processing wizard. Not built yet: only what the tool switch calls.
#ifndef BATCH_MOD_AUTOMATISER_H
#define BATCH_MOD_AUTOMATISER_H

namespace mod_Automatiser {

// Leaves the batch mode: its lists, pictures, panes and bars. Not built.
void FermerAutomatisation();

// Opens the batch-processing panel. Not built.
void OuvrirAutomatiser();

} // namespace mod_Automatiser

#endif
