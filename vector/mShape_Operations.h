// The shape library pane's commands on its items: each item is one shape
// file of a category folder. Not built yet: each reports so.
#ifndef VECTOR_MSHAPE_OPERATIONS_H
#define VECTOR_MSHAPE_OPERATIONS_H

namespace mShape {

void CouperShape();
void CopierShape();
void CollerShape();
void SupprimerShape();
void SupprimerShapeAll();
void RenommerShape();
// Hands the folder of library mode 0 (shapes), 1 (SVG brushes) or 2 (motifs)
// to the photo browser.
void EditerShape();
void EditerSVG();
void EditerMotifPV();
// The focused item as a new object on the page.
void InsererShape();

} // namespace mShape

#endif
