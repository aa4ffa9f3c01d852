// Cut-out selections. Only the releases that the close needs are here so far.
#ifndef VECTOR_MOD_DETOURAGESELECTION_H
#define VECTOR_MOD_DETOURAGESELECTION_H

namespace mod_DetourageSelection {

// Frees the mask bitmap and its painter.
void LibererCalqueMasque();
// Frees the mask-outline picture and the two selection mask arrays.
void LibererMasque();

// Services later work builds; each does nothing yet.
// Shrinks, grows, inverts or clears the selection mask; traces it into a path, into vector objects; makes the pixels outside it transparent.
void ReduireSelection();
void AgrandirSelection();
void InverserSelection();
void EffacerSelection();
void SelectionVersChemin();
void SelectionVersVecteur();
void SelectionVersTransparence();
// Traces the selection outline again and draws it.
void RecalculerContourSelection();
void DessinerSelection(bool flag);

} // namespace mod_DetourageSelection

#endif
