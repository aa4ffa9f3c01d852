// The thumbnail cache of the shape library pane's SVG-brush view. Not built
// yet: the pane reads each file's thumbnail instead.
#ifndef VECTOR_MSVG_H
#define VECTOR_MSVG_H

#include <QString>

namespace mSVG {

// Forgets the cached thumbnails of `dossier`, so that the next fill reads its
// files again.
void SupprimerVignettesDossier(const QString& dossier);

} // namespace mSVG

#endif
