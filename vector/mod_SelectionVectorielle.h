// Selection of the vector objects of the page. Only what the canvas's object
// picking needs so far.
#ifndef VECTOR_MOD_SELECTIONVECTORIELLE_H
#define VECTOR_MOD_SELECTIONVECTORIELLE_H

namespace mod_SelectionVectorielle {

// Clears the selection flag of every object of the page and ends the
// multi-selection.
void DeselectionnerTout();

} // namespace mod_SelectionVectorielle

#endif
