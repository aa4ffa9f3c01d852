// The mask of the mask filter: its solid, stored and working pictures, its
// texture, and the mix of the filtered and untouched pictures through it.
#ifndef FILTERS_MASK_MOD_MASK_H
#define FILTERS_MASK_MOD_MASK_H

#include <cstdint>
#include <functional>
#include <vector>

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QSize>

#include <optional>
#include <utility>

class QString;
class QTransform;

namespace mod_Mask {

// Makes the mask texture and MaskMatrix follow a handle-drag matrix given in
// document units, by the handle kind under the pointer: a move, a turn about
// the centre marker (frame handles while it shows), or any other; then the
// overlay. Nothing without a mask texture.
void TransformerMasque(const QTransform& matrice);

// Mask edit mode: the mask becomes the working picture (the picture itself
// the first time, after the tip), the picture put aside in CurImage.dat and
// in memory; the end takes the painted picture as the mask (DataMask.dat),
// brings the picture back and returns to the fill, filter or painting the
// user came from. A stored mask that is missing keeps the picture with a
// message; the end waits while a worker job runs.
void EditerMasque();
void FermerEditionMasque();
// At start-up: a DataMask.dat left in the per-user folder by an earlier run
// is the mask made so far, so the panel and mask edit mode start from it.
void RetrouverMasqueEnregistre();
// The mask overlay over the cached view: the current picture object filled
// with the ground, the mask (black while there is none) and, asked for, the
// half-transparent picture; its frame and handles while the texture is placed
// or the mask edited in sub-mode 9, else the gradient handles of kinds 3 and
// 4; the pixel selection's outline when raster work is limited to it; the
// centre marker when it shows. Nothing while a scroll or a zoom awaits its
// pass or the overlays are suspended.
void DessinerMasque();
// The same on a canvas cleared to the mode's colour while the view moves
// (sub-mode 9 with the mask edited); and the one of the transform mode,
// only while it is on and a mask picture exists, always with the frame.
void RedessinerMasqueRapide();
void RedessinerMasqueEditionRapide();
// Closes the mask-filter window when it is open.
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
// Frees the mask picture, its reduced copy, its texture and its placement.
void LibererMasqueSeul();
// The mask from DataMask.dat stretched to the picture, with a stopped
// texture; a file that cannot be a picture is refused with one message and
// the mask stays as it was.
void ChargerDataMask();
// The motif texture brush made for the texture fill type (when its picture is
// absent), freed for the others.
void PreparerBrosseMotif();
// The mask made white and stored so (kept for the fill sub-mode).
void FermerMasque();
// The working picture saved into the mask library under a name the user
// confirms; a failed save says so.
void EnregistrerMasque();
// The picture put aside in CurImage.dat (command 30311) stretched to the
// working size as the working picture and its backup copy; the edit step
// finished again. Nothing when the file is missing or refused.
void ChargerImageCourante();
// Bakes the placement of the mask texture into the working copy (a new
// identity placement); callers follow with RecreerTextureTravail.
void ReporterTravailSurMasque();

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
// moved during the pass; returns the number of passes. The same on the
// radial mask's hardness.
int32_t RepeterSurNiveau(const std::function<void(int32_t)>& passe);
int32_t RepeterSurDurete(const std::function<void(int32_t)>& passe);

// ---- Gradient masks (kind 3 linear, 4 radial) ----

// The mask of the current object's gradient points at the working picture's
// size or the reduced preview's (LargeurApercu x HauteurApercu), as MaskImage.
void CreerMasqueLineaire();
void CreerMasqueLineaireReduit();
void CreerMasqueCirculaire();
void CreerMasqueCirculaireReduit();
// The mask of one build at a size with a hardness (null without a current
// object), and the size of a full or a reduced build.
QImage ConstruireMasqueGradient(bool circulaire, QSize taille, int32_t durete);
QSize TailleMasqueGradient(bool reduit);
// The canvas press and release of a gradient drag with the mask panel open.
// The press puts the points on the press point unless it grabs a handle or
// the focus moves alone; the release brings the intermediate weights into
// 0.03..0.97, rebuilds the handle regions and runs the full pass.
void DebuterGradientMasque();
void TerminerGradientMasque();
// One pass of the linear or radial mask (radial: also worker job 140): on the
// reduced copies while ApercuRapide (the radial one again while the hardness
// moved), else at full size when `forcer` or the button is held; the mixed
// picture, or the mask itself while MasqueVisible. MasqueEnCours is raised
// for the pass on the user-interface thread; the job's ending lowers it.
void AppliquerMasqueLineaire(bool forcer);
void AppliquerMasqueCirculaire(bool forcer);

// What the gradient handles draw, in document units: the axes (arrow at
// their second point), the 5-pixel squares, the coloured handle areas (red
// under the pointer, else yellow, green for the intermediate points; none
// while the button is held), or only the centre marker while the focus moves
// alone.
struct PlanPoignees {
    struct Zone {
        QPainterPath aire;
        QColor couleur;
    };
    std::vector<std::pair<QPointF, QPointF>> axes;
    std::vector<QRectF> carres;
    std::vector<Zone> zones;
    // The centre marker's circle (20 units across, at every zoom).
    std::optional<QRectF> marqueur;
};
PlanPoignees PlanPoigneesGradient();
// The handles over the raster view (canvas graphics, under the view transform).
void DessinerPoigneesGradient();

// ---- The mask brush (kind 2) ----

// One move of a stroke from p0 to p1 (the object's own units): the stamps
// (x, y, s, s in document units from the picture's top left), one every
// tenth of the diameter from p0 on, and the picture pixels the move touches
// (left, top, right, bottom exclusive, inside the picture; empty when the
// move lies outside it). `pleine`: every stamp the full diameter.
struct PlanTrait {
    std::vector<QRectF> tampons;
    QPointF pas;
    int32_t gauche = 0, haut = 0, droite = 0, bas = 0;
    bool Vide() const { return droite <= gauche || bas <= haut; }
};
PlanTrait PlanifierTrait(QPointF p0, QPointF p1, bool pleine);
// Press, move and release of a stroke with the mask panel open: the move
// stamps the tip (TexturePointe) into the working mask, mixes the touched
// rectangle of the working picture through it and redraws the brushed
// region; while MasqueVisible it shows the working mask instead.
void DebuterTrait();
void PeindreMasque();
void PeindreMasqueVue();
void TerminerTrait();

} // namespace mod_Mask

#endif
