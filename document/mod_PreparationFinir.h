// Picture retouching: its working buffers, entering and leaving the picture
// mode, and the preparation of the pixel tools.
#ifndef DOCUMENT_MOD_PREPARATIONFINIR_H
#define DOCUMENT_MOD_PREPARATIONFINIR_H

#include <QImage>
#include <QString>
#include <cstdint>

namespace mod_PreparationFinir {

// ---- Working buffers (mod_PreparationFinir_Tampons.cpp) ----
// Sub-mode predicates.
bool EstModeFiltre();
bool UtiliseImagesReduites();
bool EstFiltreSansMasque();
bool UtiliseMasquePeinture();
// Scale of the reduced copies of a w x h picture: reference diagonal / its
// diagonal x factor, at most 1 (factor 0.8, or 0.7 + 0.3 x quality in the 3D
// effect).
float EchelleReduite(int32_t w, int32_t h, double facteur);
// The one resampling of the program's reductions: the whole picture smoothly
// scaled to w x h (area averaging when it shrinks), in Format_ARGB32.
QImage Reechantillonner(const QImage& source, int32_t w, int32_t h);
// Puts image in the working picture's place. The painter the brush keeps
// open on the working picture between strokes is ended first: left open, it
// would paint into, and end on, the freed picture. The brush makes it again
// when it next prepares its surfaces.
void RemplacerImageCourante(QImage image);
// Backup copy: taken from the working picture, and given back to it.
void SauverImageCourante();
void RestaurerImageCourante();
// The backup copy's pixels into DataRoot (and, in sub-modes 3, 8 and 10,
// sImageRoot's into sDataRoot); Liberer drops the pictures copied.
void CopierPixels(bool Liberer);
// A backup copy over DataRoot's bytes when none exists; the working picture
// as a copy of DataRoot's pixels.
void CreerImageDepuisPixels();
void CopierImageTravail();
// Reduced copies: both from the backup copy in the sub-modes that use them
// (else only disposed); sImage alone from the working picture; sImage's
// pixels into sData; sImage stretched back into the working picture.
void CreerImagesReduites();
void CreerImageReduite();
void CopierImageReduite();
void AgrandirImageReduite();
// Alpha view curImageBlanche (white where opaque, black where transparent),
// from the working picture or from DataRoot; plain grey or white views.
void CreerImageBlanche();
void CreerImageBlancheOrigine();
void CreerImageBlancheGrise();
void CreerImageBlanchePleine();
// The stroke bitmap pincImage over DataPinceau (sub-mode 1 only), its release,
// and the reduced selection mask dmImage over DataMask (sub-mode 6 only).
void CreerBitmapTravail();
void LibererBitmapTravail();
void CreerMasqueReduit();
// Releases data and sData unless a filter without mask is open.
void LibererSiPasFiltre();
// Releases every working buffer of picture retouching; twice does nothing.
void LibererTampons();
// The names of the listed buffers that exist: pictures, painters, brushes,
// matrices and regions, an empty line, the allocated arrays, then
// "----  FIN  ----" (the debug window's report).
QString RapportTampons();

// Refills the ribbon's list of transparency-gradient modes for the current object.
void RemplirListeMode();
// Resets the current object's transparency profile (ProfilGradient) when its
// transparency mode changes: one entry for a shape, or for a picture in mode
// 0; the identity of 256 entries for a picture in mode 1 or 2; a picture in
// another mode keeps its profile.
void InitialiserTableCourbe();

// Fill colour black, background white (morphology filters).
void ReinitialiserNoirBlanc();
// Hands the working picture to the colour reduction: slot 0 of
// ImagesImagerie the picture, slot 2 its copy at LargeurApercu x
// HauteurApercu; the slots are emptied first.
void ChargerImageImagerie();
// Empties the three picture slots.
void ViderImagesImagerie();
// Closes the levels and curves windows unless the filter (family, filter)
// is theirs.
void FermerFenetresReglage(int32_t famille, int32_t filtre);

// ---- The picture object (mod_PreparationFinir_Image.cpp) ----
// Loads the current picture object's file as the working picture (W, H,
// data, backup copy); the file is decoded before anything is replaced.
// False, with the buffers as they were, when there is no picture object or
// the file gives no picture.
bool ChargerImageTampon();
// Writes the working picture to a new numbered PNG of the temporary picture
// folder and points the current object at it; false (object unchanged, one
// message) when the write fails. No file outside that folder is touched.
bool EnregistrerImageObjet();
// The same, for a save while the picture is edited: the object's brush is
// made again from the new file, so that the page's thumbnail shows the
// edit; the working picture, its reduced copies, sizes and undo stay.
bool EnregistrerImageEtTexture();
// The current object's texture brush made again from its picture file.
void ReconstruireTexture();
// Placement of the working picture in the object's untransformed space.
void PlacerImage();

// Reloads of the working picture (mod_PreparationFinir_Rechargement.cpp).
// A file that is missing, short or of another size is refused with one
// message and the working picture is kept.
// From the memorised picture Box.dat (true) or from the base state SAVDAT0.dat.
void RechargerImageTravail(bool depuisBox);
// From CurImage.dat (saved when mask or blend editing started), stretched to
// the working size.
void ChargerImageCourante();
// The blend layer from Box.dat or SAVDAT0.dat, or from the working picture.
void CreerFusionDepuisSauvegarde(bool depuisBox);
void CreerFusionDepuisImage();

// ---- Entering and leaving (mod_PreparationFinir_Mode.cpp) ----
// Enters picture retouching for the current object (tool mode 18).
void EntrerModeImage();
// Leaves it: commits the working picture into the object (unless Remplacer
// or a new project starts: no question, fill, file or texture then), releases
// every buffer and both pixel undo stores, takes one document snapshot.
// SansEffet3D skips committing the 3D effect.
void FinirEffet(bool SansEffet3D, bool Remplacer);
// Commits a 3D effect and, in picture mode, rebuilds the reduced copies.
// True when a torsion job was started: its ending finishes the edit.
bool FinirEffet3D();
// Leaving text editing (windows, text undo store, cached view, empty texts),
// table-cell editing, gradient and transparency-gradient editing.
void QuitterModeTexte();
void QuitterModeCellule();
void QuitterModeDegrade();
void QuitterModeTransparence();
// Shows the current object's fill kind in the ribbon's mode list.
void ActualiserListeMode();

// The pixel tool switch (mod_PreparationFinir_Finir.cpp). With SansFin false
// (the callers' switch) it tears down SousModePrecedent (a stroke waiting for
// its attenuation is offered for validation, caption 194; the mask-filter
// window asks 918 and closes), then, still in picture mode and unless
// SauterPreparation, frees what the new tool does not use, sets up
// SousModeOutil and records it as SousModePrecedent. SansFin true sets up
// only (the entry into picture mode). A tool whose picture-sized buffers
// cannot be had is refused with one message before anything is torn down:
// SousModeOutil goes back to the open tool (to the quick selection on entry).
void Finir(bool SansFin);
// The set-ups of the pixel selection and of the 3D handles.
void PreparerSelection();
void PreparerCoins3D();
// The selection check before picture mode: true at once with one object or
// none selected. With several: when a picture is among them, says so (caption
// 60) and answers false; otherwise asks whether to combine them (captions 60
// and 65): Yes combines them into one object, rebuilds the layer list and
// answers true, No answers false. Answering false it clears the busy flag.
bool VerifierSelectionMultiple();
// Resets the tint strip to hue 200 at full saturation and brightness.
void ReinitialiserTeinte();
// Brush preparation (mod_PreparationFinir_Pinceau.cpp): closes what the
// kind ModePinceauPrecedent held, prepares the kind ModePinceau and records
// it as ModePinceauPrecedent; no reduced copy is held afterwards.
void Preparer();
// The buffers of the density, saturation and sharpness brushes made again
// over a working picture just replaced (undo and redo, reloads, the layers
// pane's marks): DataRoot, the plus and minus pictures their strokes mix
// towards, then the alpha view. Left from the picture replaced, the plus and
// minus pictures would paint it back with the next stroke.
void RefaireTamponsTonals();
// Adapts the standard brush to its variant (the oil tip, the tint stroke
// bitmap); outside picture mode it does nothing.
void AjusterVariantePinceau();
// The ribbon opacity 0 to 10 shown for a brush-pane opacity 0 to 255.
int32_t OpaciteRuban(double opacitePanneau);
// Prepares the working picture, tables and sliders of the filter in the state.
void PreparerFiltre();

} // namespace mod_PreparationFinir

#endif
