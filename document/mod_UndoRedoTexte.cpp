#include "document/mod_UndoRedoTexte.h"

#include "platform/not_built.h"

namespace mod_UndoRedoTexte {

void SauverEtat() { QB_NOT_BUILT(); }

void OublierEtatsObjet() { QB_NOT_BUILT(); }

} // namespace mod_UndoRedoTexte
