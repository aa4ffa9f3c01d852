// Working state of picture retouching that the reloads of the working picture
// (from the memorised picture, the base state or the picture saved for mask
// and blend editing) read and reset.
#ifndef DOCUMENT_STATE_RETOUCHE_H
#define DOCUMENT_STATE_RETOUCHE_H

#include "platform/vb_numbers.h"

#include "document/ObjetDessin.h"

#include <QBrush>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QPointF>
#include <QTransform>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace mod_Declaration {

// A blend waits for the blend view; an attenuation preview and a stroke wait
// for their validation; command 3520 runs (the suspended filter preview is
// ApercuDesactive of canvas/state_view.h).
inline vb::Bool16 FusionEnAttente = vb::False;
inline vb::Bool16 AttenuationEnAttente = vb::False;
inline vb::Bool16 TraitAValider = vb::False;
inline vb::Bool16 Commande3520Active = vb::False;
// Placement of the mask: element 1 marks it placed by hand.
inline std::array<vb::Bool16, 2> PlacementMasque{};
// The two flags of the image tools' shape zone: while element 1 is set the
// fill's zone, and while element 0 is set with the mask panel open the
// filter's zone, draws the canvas instead of the picture redraws.
inline std::array<vb::Bool16, 2> ZoneForme{};
// The mask overlay and the blend layer: texture over the picture and its matrix.
extern QBrush MaskTexture;
extern QTransform MaskMatrix;
extern QImage FusionImage;
extern QBrush FusionTexture;
extern QTransform FusionMatrix;
inline vb::Bool16 FusionChargee = vb::False;
// A transparent layer made with a new workspace, and whether it is still empty.
inline vb::Bool16 CalqueTransparentCree = vb::False;
inline vb::Bool16 CalqueTransparentVide = vb::False;
// A full redraw of canvas and working picture is due once the new transparent
// layer's deferred timer fires.
inline vb::Bool16 RedessinCalqueDiffere = vb::False;

// Raster brush engine: mouse strokes are recorded, the recorded strokes
// (PointsTraits of canvas/input/state_input.h) replayed; the clip of pixel
// edits to the current object is LimiterAuContour of canvas/state_canvas.h.
inline vb::Bool16 EnregistrementSouris = vb::False, RejeuTrace = vb::False;
// A filter or blend result is shown and waits to be accepted or cancelled; a
// picture is memorised; a pixel selection mask exists.
inline vb::Bool16 ResultatFiltreEnAttente = vb::False;
inline vb::Bool16 ImageMemorisee = vb::False;
inline vb::Bool16 SelectionPixelsActive = vb::False;
// Mask options: a mask picture is loaded, the texture repeats, outside a
// clamped mask the ground is black (else white, command 3924), the picture is
// stretched to the working picture (command 3925); mode 0 to 2 of the
// cut-out tools (0 new, 1 add, 2 remove; commands 3440 to 3442).
inline vb::Bool16 ImageMasqueChargee = vb::False;
inline vb::Bool16 TextureRepetee = vb::False, MasqueFondNoir = vb::True, ImageEtiree = vb::True;
inline int32_t ModePinceauSelection = 1;
// Blend layer: type (0 none, 1 incrustation, 2 darken, 3 lighten, 4
// recovery), the variant 0 or 1 of types 1 to 4, its options, and the blend
// brush's mode 0 or 1 (PinceauFusion says whether that brush is on).
inline int32_t TypeFusion = 0;
inline int32_t FusionIncrustationLab = 0, FusionObscurcirLab = 0, FusionEclaircirLab = 0, FusionRecupFonce = 0;
inline vb::Bool16 FusionOption1 = vb::False, FusionOption2 = vb::True, FusionOption3 = vb::False, FusionOption4 = vb::False;
inline int32_t ModePinceauFusion = 0;
// Brush kind of the brush sub-mode, 0 to 11: 0 the standard brush (variant
// TypePinceau), 1 motif, 2 paint, 3 comb, 4 mix, 5 clone stamp, 6 warp, 7 red
// eyes, 8 correction brush, 9 to 11 density, saturation and sharpness. The
// canvas input, the brush engines, the layers pane and the redraws read it.
inline int32_t ModePinceau = 0;
// Clone tool: the source point (canvas pixels), the offset from it (0, 0 no
// source), the offset fixed by the first stroke, a new source, a source
// chosen in this edit.
inline float SourceCloneX = 0, SourceCloneY = 0;
inline QPointF DecalageClone;
inline vb::Bool16 DecalageCloneFixe = vb::False, SourceCloneNouvelle = vb::False, SourceCloneChoisie = vb::False;
// Pattern fill point (canvas pixels); negative until the first click of
// the fill tool, which closes with it negative again.
inline QPoint PointRemplissage{-1, -1};
// 3D effect (its angle mode is Effet3DParAngles, its corners Coins3D): the
// three turns and the viewing distance (slots mod_Effet3D::Lacet, Tangage,
// Roulis, Distance), their values at the press, the torsion corner pressed.
inline std::array<float, 4> AnglesEffet3D{}, AnglesEffet3DDepart{};
inline uint8_t CoinEffet3D = 0;
// Cut-out selection: first step of the selection brush, the border buffer,
// combination (0 a new selection replaces the old one).
inline vb::Bool16 PremierPasSelection = vb::False;
extern std::vector<uint8_t> DataBorder;
inline int32_t ModeCombinaisonSelection = 0;
// How many vector shapes the cut-out made from selections: the last that many
// entries of Objets, shaded while the cut-out overlay is drawn.
inline int32_t NombreFormesDetourees = 0;
// The brush cursor changed (the next move redraws with its cache rebuilt); a
// brush stroke just ended; the seam-carving comparison is shown; the mask
// view of blend-layer editing is shown.
inline vb::Bool16 CurseurBrosseModifie = vb::False, TraitPinceauTermine = vb::False;
inline vb::Bool16 ComparaisonSeamCarving = vb::False, VueMasque = vb::False;

// Choices of picture-editing commands: the warp kernel (command 3112); a
// recorded mouse stroke is there to replay; variant 0 or 1 of the
// colour-distance cut-out (3417, the command's tick as a number); the bevel
// style (list 5007).
inline int32_t ModeWarp = 0;
inline vb::Bool16 TraceEnregistre = vb::False;
inline int32_t OptionSelection3417 = 0;
inline int32_t StyleBevel = 0;

// Pixel tool switch: the sub-mode whose buffers are held, closed by the next
// switch; while SauterPreparation is set a switch only tears down. The brush
// kind whose buffers are held; the brush opacity 0 to 255 and the user's
// opacity kept while a kind imposes its own. The user chose to keep the
// mask-filter result when its window closed.
inline int32_t SousModePrecedent = 0;
inline vb::Bool16 SauterPreparation = vb::False;
inline int32_t ModePinceauPrecedent = 0;
inline int32_t OpacitePinceau = 255, OpacitePinceauSauvee = 255;
inline vb::Bool16 AppliquerMasqueFiltre = vb::False;
// Hardness 0 to 100 of the raster brush's tip; the mixing palette is open,
// so brush changes keep the comb's load.
inline int32_t DuretePinceau = 0;
inline vb::Bool16 PaletteOuverte = vb::False;

// ---- Working buffers of picture retouching ----
// Pictures are QImage in Format_ARGB32 (bytes blue, green, red, alpha, as
// Tarnwick expects); a null picture is a buffer not held. Pixel arrays hold
// W x H x 4 pixel bytes and one spare byte; an empty array is not allocated.
// A picture made over an array (pincImage, dmImage) wraps its bytes: the array
// is never resized while that picture lives. A painter ("graphics") is held
// while its pointer is set. The working picture curImage, its backup
// curImageRoot, the reduced copies sImage and sImageRoot, the channel views,
// the mask, motif and blend pictures are in core/state_resources.h and above.
// mod_PreparationFinir::LibererTampons releases them all.
extern QImage curImageBlanche, pincImage, dmImage, CalquePinceau, ImageSelection;
extern std::unique_ptr<QPainter> curImageGraphics, curImageTempGraphics, curImageBlancheGraphics;
extern std::unique_ptr<QPainter> pincGraphics, dmGraphics;
extern QBrush AncCurImageTexture, MaskSelection;
extern std::vector<uint8_t> DataRoot, DataSource, DataMask, DataPinceau, PixelSelected, sPixelSelected;
extern std::vector<uint8_t> sData, sDataRoot, DataApercu, DataPlus, DataMoins, DataEqua, sDataEqua;
extern std::vector<uint8_t> Peigne, DataNiveau, TabBrillance, sTabBrillance, TableFiltre, sTableFiltre;
extern std::vector<uint8_t> tabDone;
extern std::vector<int32_t> Topo, TopoPeigne, TopoReduc;
extern std::vector<int32_t> DataHR, DataHG, DataHB, sDataHR, sDataHG, sDataHB;
// Size and scale of the reduced preview copies, and the size of the reduced
// selection mask.
inline int32_t LargeurApercu = 0, HauteurApercu = 0;
inline float EchelleApercu = 1;
inline int32_t LargeurMasqueReduit = 0, HauteurMasqueReduit = 0;
// Picture pixels per displayed unit, and the object's hit region in the
// picture's own space (ImagePositionX... are in canvas/state_canvas.h).
inline float EchelleImageX = 1, EchelleImageY = 1;
extern RegionHandle RegionImage;
// The reduced texture of the working picture for quick view changes
// (TextureImageAJour says it was made since the last full redraw).
extern QBrush TextureImage;
// Entry and leaving: the entry runs; a pixel selection waits to be traced; the
// selection mask limits brushes and filters; a new project is being started
// (leaving then commits nothing; whether the selection was turned into
// objects is ObjetsDepuisSelection of document/state_transformation.h); the
// 3D effect was applied; the empty transparent layer was removed on leaving.
inline vb::Bool16 EntreeModeImageEnCours = vb::False;
inline vb::Bool16 SelectionPixelsEnCours = vb::False, RestreindreSelection = vb::False;
inline vb::Bool16 NouveauProjetEnCours = vb::False;
inline vb::Bool16 Effet3DApplique = vb::False;
inline vb::Bool16 CalqueTransparentRetire = vb::False;
// The transparent layer made on entry, found again by its identity.
inline uint64_t IdentiteCalqueTransparent = 0;
// Gradient-mask handles: centre, its copy, relative extents; a pending resize
// of the current object (scale 0: none, x offset, y offset).
inline QPointF CentreMasqueGradient, CentreMasqueGradientInitial;
inline std::array<float, 2> EtendueMasqueGradient{};
inline std::array<float, 3> RedimensionEnAttente{};

} // namespace mod_Declaration

#endif
