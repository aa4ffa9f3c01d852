// The settings window of the shape brushes. Not built yet: the callers load
// and unload it by name.
#ifndef VECTOR_FRM_ROTATEPV_H
#define VECTOR_FRM_ROTATEPV_H

namespace frm_RotatePV {
void Decharger();
// Shown as a child of the main window for a pending vector-brush result.
void Afficher();
} // namespace frm_RotatePV

#endif
