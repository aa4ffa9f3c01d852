// Brush undo while the brush retouches a picture (tool mode 18, sub-mode 1):
// whole copies of the working picture kept in memory, slot n holding state n
// (document/state_undo.h). The capacity follows the memory budget and the
// picture's size.
#ifndef DOCUMENT_MOD_UNDOREDOPINCEAU_H
#define DOCUMENT_MOD_UNDOREDOPINCEAU_H

#include <cstdint>

namespace mod_UndoRedoPinceau {

// States that fit in the budget (megabytes) for a w x h picture; at least 1.
int32_t Capacite(int64_t budgetMo, int32_t w, int32_t h);
// Restarts the history with the working picture as state 1.
void InitialiserEtats();
// Pushes the working picture after a stroke.
void SauverEtat();
// Moves one state back (false) or forward (true) and shows it; an empty slot
// leaves the working picture as it is, with one message.
void AnnulerRetablir(bool retablir);
// Releases every state.
void EffacerEtats();

} // namespace mod_UndoRedoPinceau

#endif
