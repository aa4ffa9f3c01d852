// The thumbnail cache of the shape library pane. Not built yet: the pane reads
// each shape file's own preview instead.
#ifndef VECTOR_MSHAPE_H
#define VECTOR_MSHAPE_H

#include <QString>

namespace mShape {

// Forgets the cached thumbnails of `dossier`, so that the next fill reads its
// files again.
void SupprimerVignettesDossier(const QString& dossier);

} // namespace mShape

#endif
