// Pixel selections kept as transformed paths. Only the release that the
// close needs is here so far.
#ifndef DOCUMENT_MOD_SELECTIONMATRICIELLE_H
#define DOCUMENT_MOD_SELECTIONMATRICIELLE_H

namespace mod_SelectionMatricielle {

// Frees the matrix and the path of every entry of the pixel-selection list.
void LibererSelection();

} // namespace mod_SelectionMatricielle

#endif
