// The thumbnail cache of the shape library pane. Not built yet: the pane reads
// each shape file's own preview instead.
#ifndef VECTOR_MSHAPE_H
#define VECTOR_MSHAPE_H

#include <QString>

namespace mShape {

// Forgets the cached thumbnails of `dossier`, so that the next fill reads its
// files again.
void SupprimerVignettesDossier(const QString& dossier);

// The library pane's item operations on the current shape file and the
// shown category. Not built yet.
void CouperShape();
void CopierShape();
void CollerShape();
void SupprimerShape();
void SupprimerShapeAll();
void RenommerShape();
void InsererShape();
// Edit: hands the library folder of the pane's mode to the photo browser.
void EditerShape();
void EditerSVG();
void EditerMotifPV();

} // namespace mShape

#endif
