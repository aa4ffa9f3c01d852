// The mask of the mask filter. Not built yet: only what the transformations and the main window call.
#ifndef FILTERS_MOD_MASK_H
#define FILTERS_MOD_MASK_H

class QString;
class QTransform;

namespace mod_Mask {

// Makes the texture follow the matrix, in the current picture's texture space.
void TransformerMasque(const QTransform& matrice);

// Ends editing the mask.
void FermerEditionMasque();
// Paints the mask overlay; closes the mask-filter window when it is open.
// Not built: do nothing.
void DessinerMasque();
void FermerFenetreFiltreMasque();

// Makes the picture in the file the mask being edited.
void OuvrirMasque(const QString& path);

} // namespace mod_Mask

#endif
