// The mask of the mask filter: its solid, stored and working pictures, its
// texture, and the mix of the filtered and untouched pictures through it.
#ifndef FILTERS_MASK_MOD_MASK_H
#define FILTERS_MASK_MOD_MASK_H

#include <cstdint>
#include <functional>
#include <vector>

#include <QImage>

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

// Solid masks from a 100 x 100 opaque tile (nothing before start-up has
// finished): black, grey (level, level, level) with level taken as a byte, white.
void CreerMasqueNoir();
void CreerMasqueUniforme(int32_t niveau);
void CreerMasqueBlanc();
// The picture-sized mask made again from the mask texture over a black or
// white ground (MasqueFondNoir); the reduced copy goes with the old one.
void RecreerMasque();
// The texture made from the mask itself (repeating when TextureRepetee),
// with a new identity placement.
void CreerTextureMasque();
// The mask drawn at the reduced preview size into sMaskImage.
void CreerMasqueReduit();
// The working copy that the mask brush paints: a copy of the mask; the
// texture made from it and the mask made again.
void CopierMasqueTravail();
void RecreerTextureTravail();
// The mask texture, under its texture transform, becomes the working picture;
// the mask is freed.
void CopierMasqueDansImage();
// DataMask.dat from the mask, from the working picture, from the working
// copy (from the mask itself for the gradient kinds 3 and 4).
void SauverDataMask();
void SauverImageEnDataMask();
void SauverMasqueTravail();
// The mask from the picture base state of the picture undo store
// (SAVDAT0.dat, of the working size).
void ChargerImageRacineEnMasque();
// The mask texture scale doubled, halved.
void AgrandirTextureMasque();
void ReduireTextureMasque();
// Loads the chosen mask picture scaled to the picture.
void ChargerImageMasque(bool avecTexture);
// Frees the mask by fill mode: 0 frees it and the channel views; 1 and 2
// free it after making the channel views; 3 and 4 (fills through the mask)
// keep it and free the channel views.
void LibererMasque();
// The mask from DataMask.dat stretched to the picture, with a stopped
// texture; a file that cannot be a picture is refused with one message and
// the mask stays as it was.
void ChargerDataMask();
// The motif texture brush made for the texture fill type (when its picture is
// absent), freed for the others.
void PreparerBrosseMotif();
// Closes, edits or saves the mask; makes the current picture the mask.
void FermerMasque();
void EditerMasque();
void EnregistrerMasque();
void ChargerImageCourante();
// Bakes the placement of the mask texture into the working copy (a new
// identity placement); callers follow with RecreerTextureTravail.
void ReporterTravailSurMasque();

// Worker job 140: the radial mask (with the filtered picture shown through
// it), under the mask panel's own busy flag.
void AppliquerMasqueCirculaire(bool depuisTravail);
// The working picture as the untouched picture (DataRoot) and the filtered
// one (DataCopie) mixed through the mask at the panel's level, shown; on the
// reduced copies while ApercuRapide is set. Nothing while the mask itself is
// shown or there is no mask. Runs on the user-interface thread or as worker
// job 150: the worker mixes copies taken when the pass starts and hands the
// result to the user-interface thread, which sets and lowers MasqueEnCours.
void AppliquerMasque();
void AppliquerMasqueReduit();
// The mix of one picture: a copy of `image` whose blue, green and red are
// untouched x (1 - m) + filtered x m with m = (mask grey + level) / 255,
// truncated and clamped; alpha kept. Null when the sizes do not agree.
QImage Melanger(const QImage& image, const QImage& masque, const std::vector<uint8_t>& filtre,
                const std::vector<uint8_t>& intact, int32_t niveau);
// Runs passe(level) with the level of the moment, and again while the level
// moved during the pass; returns the number of passes.
int32_t RepeterSurNiveau(const std::function<void(int32_t)>& passe);

// Makes the working picture from the mask texture being edited.
void RendreMasqueEnImage();

// The handles of a linear or radial gradient mask over the raster view
// (canvas graphics, under the view transform).
void DessinerPoigneesGradient();

} // namespace mod_Mask

#endif
