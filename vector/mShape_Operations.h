// The shape library pane's commands on its items: each item is one shape
// file of a category folder. Cut, copy and paste move or copy that file
// between categories (also from a file list on the system clipboard);
// delete, delete all and rename change the files; edit hands a library
// folder to the photo browser; insert puts the focused item on the page.
// Each operation that changes a folder empties the pane's shape view and
// restarts its fill timer, so the view is filled again once it returns.
#ifndef VECTOR_MSHAPE_OPERATIONS_H
#define VECTOR_MSHAPE_OPERATIONS_H

#include <QString>

namespace mShape {

// The pane's pending item: a cut or copied shape file waits to be pasted
// (moved when it was cut). Cut and copy in the photo browser keep their own.
inline bool CollageEnAttente = false;
inline bool CollageDeplace = false;
inline QString FichierEnAttente;

// The current shape file becomes the pending item; the default shape is
// copied, never moved. Copy also puts it on the system clipboard.
void CouperShape();
void CopierShape();
// A file list on the clipboard is pasted into the shown category (and a
// pending cut forgotten); otherwise the pending item. A moved file leaves
// its folder only once its copy is in place with the same size.
void CollerShape();
// The .vxs files of the clipboard's file list go into the category's folder,
// each under a copy name when its name is taken; other files are skipped.
void CollerFromClipBoard(const QString& categorie);
// The current shape file goes to the trash (deleted where there is none);
// never the default shape.
void SupprimerShape();
// After the user's yes, deletes the shape files of the user's folder; other
// files there stay.
void SupprimerShapeAll();
// Asks for a new name of the current shape file until one is usable or the
// user gives up; the current shape follows the file only when it moved.
void RenommerShape();
// Hands the folder of library mode 0 (shapes), 1 (SVG brushes) or 2 (motifs)
// to the photo browser and brings its pane forward.
void EditerShape();
void EditerSVG();
void EditerMotifPV();
// The focused item as a new object on the page, with no shape combination,
// as one undo step.
void InsererShape();

} // namespace mShape

#endif
