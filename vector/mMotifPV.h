// The thumbnail cache of the shape library pane's motif view. Not built
// yet: the pane reads each file's thumbnail instead.
#ifndef VECTOR_MMOTIFPV_H
#define VECTOR_MMOTIFPV_H

#include <QString>

namespace mMotifPV {

// Forgets the cached thumbnails of `dossier`, so that the next fill reads its
// files again.
void SupprimerVignettesDossier(const QString& dossier);

} // namespace mMotifPV

#endif
