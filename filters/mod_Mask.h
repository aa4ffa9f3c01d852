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

// Services later work builds; each does nothing yet.
// The mask bitmap made again from the mask picture (inverted, tiled as the options say).
void RecreerMasque();
// The mask texture scale doubled, halved.
void AgrandirTextureMasque();
void ReduireTextureMasque();
// Loads the chosen mask picture scaled to the picture.
void ChargerImageMasque(bool avecTexture);
// Frees the mask brush by mask mode (fill modes 3 and 4 keep it).
void LibererMasque();
// Restores the mask bitmap from its data file.
void ChargerDataMask();
// Builds or frees the motif texture brush by fill type.
void PreparerBrosseMotif();
// Closes, edits or saves the mask; makes the current picture the mask.
void FermerMasque();
void EditerMasque();
void EnregistrerMasque();
void ChargerImageCourante();
// Renders the painted working mask into the mask, before a pan.
void ReporterTravailSurMasque();

// Worker jobs 140 and 150: the radial mask (with the filtered picture shown
// through it) and the painted mask, each under the mask panel's own busy flag.
void AppliquerMasqueCirculaire(bool depuisTravail);
void AppliquerMasque();

// Makes the working picture from the mask texture being edited.
void RendreMasqueEnImage();

// The handles of a linear or radial gradient mask over the raster view
// (canvas graphics, under the view transform).
void DessinerPoigneesGradient();

} // namespace mod_Mask

#endif
