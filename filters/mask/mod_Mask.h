// The mask of the mask filter: its solid, stored and working pictures, its
// texture, and the mix of the filtered and untouched pictures through it.
#ifndef FILTERS_MASK_MOD_MASK_H
#define FILTERS_MASK_MOD_MASK_H

#include <cstdint>
#include <functional>
#include <vector>

#include <QByteArray>
#include <QImage>
#include <QSize>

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

// A mask picture by path (asked for when empty; in layer edit mode the
// layer's): always stretched to the picture; the working picture while the
// mask is edited, else stored in DataMask.dat; with the panel open, inverted
// as the panel says and applied.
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
// The mask texture scale doubled, halved, about the picture's origin; the
// overlay redrawn.
void AgrandirTextureMasque();
void ReduireTextureMasque();
// The mask texture from the picture FichierMasque names (the library item
// selected when empty), reduced to the preview scale: stretched over the
// picture (ImageEtiree), at its former placement (garderMatrice) or at the
// top left; the mask made again.
void ChargerImageMasque(bool garderMatrice);
// The mask library folder, and the filters of its open and save dialogs.
QString DossierBibliotheque();
QString FiltreImagesMasque();
// The mask pictures the library and the open dialog take: by the last three
// letters of the path, in lower case.
bool ExtensionMasqueAcceptee(const QString& chemin);
// The size of a w x h picture's texture reduced to the preview scale.
QSize TailleTextureReduite(int32_t w, int32_t h);
// The first A_n.jpg (n from 0) that the folder does not hold.
QString NomProposeBibliotheque(const QString& dossier);
// The file and the writer's format of a save under `nom` with filter
// `filtre` (1 all, 2 BMP, 3 JPEG, 4 GIF, 5 PNG): a name without ending takes
// the filter's, an ending that is no mask picture is replaced by it.
struct NomEnregistrement {
    QString chemin;
    QByteArray format;
};
NomEnregistrement NomEnregistrementMasque(const QString& nom, int32_t filtre);
// Blue, green and red of every mask pixel become 255 minus themselves;
// callers rebuild the texture.
void InverserMasque();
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
// The mask made white and stored so (kept for the fill sub-mode).
void FermerMasque();
void EditerMasque();
// The working picture saved into the mask library under a name the user
// confirms; a failed save says so.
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
