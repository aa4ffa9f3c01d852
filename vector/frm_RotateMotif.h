// The settings window of the motif brushes. Not built yet: the callers
// unload it by name.
#ifndef VECTOR_FRM_ROTATEMOTIF_H
#define VECTOR_FRM_ROTATEMOTIF_H

namespace frm_RotateMotif { void Decharger(); }

#endif
