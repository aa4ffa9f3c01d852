// The document arrays, current tool and colours, and the shared drawing resources (cursors, pens, brushes, surfaces, pictures) that start-up makes and the close frees.
// Part of the shared module-level state (namespace mod_Declaration), kept
// with the subsystem that gives it its meaning; see docs/NAMES.md before adding one.
#ifndef CORE_STATE_RESOURCES_H
#define CORE_STATE_RESOURCES_H

#include "core/drawing_resources.h"
#include "document/ObjetDessin.h"
#include "document/Repere.h"

#include <QBrush>
#include <QCursor>
#include <QFont>
#include <QImage>
#include <QPen>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace mod_Declaration {

// Global initialisation, shared drawing resources and teardown
// (mod_InitialisationDestruction sets them at start and empties them at exit.)
// Working folders under the common app-data root, each ending with '/'.
inline QString DossierPinceaux;    // picture brushes
inline QString DossierMotifsPV;    // vector-brush motifs
inline QString CheminImageTemp;    // stem of temporary pictures: add a number and ".png"
inline QString DossierUndo;        // document undo snapshots
inline QString DossierUndoImage;   // picture undo snapshots
// Object arrays: element 0 is never a drawing object (it stands for the picture).
inline std::vector<ObjetDessin> Objets;
inline std::vector<ObjetDessin> ObjetsToutesPages;
inline std::vector<ObjetDessin> ObjetsCopies;        // internal object clipboard
inline std::vector<ObjetDessin> FormesPinceau;       // shapes of the vector brush
inline std::vector<ObjetDessin> CopiesFormesPinceau; // their transformed copies
inline std::vector<EntreePage> Pages;                // entry 0 holds no page
inline std::vector<Repere> GuidesRegleH;
inline std::vector<Repere> GuidesRegleV;
// Look-up tables.
inline std::array<double, 256> OctetEnFraction{};  // i / 255
inline std::array<uint8_t, 256> TableIdentiteOctets{};
// Cut-out outline colours, each as blue, green, red, 0; IndexCouleurDetourage picks one.
inline std::array<std::array<uint8_t, 4>, 6> CouleursDetourage{};
inline int32_t IndexCouleurDetourage = 0;
inline std::array<uint16_t, 8> FormatsPressePapier{};
// Document, tools and current colours.
inline int32_t NombrePages = 0;
inline int32_t PageCourante = 0;
inline int32_t ObjetCourant = 0;
inline int32_t DernierObjetCree = 0;
inline int32_t ModeOutil = 0;
inline int32_t SousModeOutil = 0;
inline int32_t TailleReduite = 0; // reference size of the reduced working copies
inline int32_t RougeRemplissage = 0;
inline int32_t VertRemplissage = 0;
inline int32_t BleuRemplissage = 0;
inline uint32_t CouleurRemplissage = 0; // RGB value (byte 0 red)
inline uint32_t CouleurFond = 0;        // RGB value (byte 0 red)
inline int32_t RougeFond = 0, VertFond = 0, BleuFond = 0;
inline int32_t Opacite = 0;
inline float EpaisseurBordure = 0;
inline QString PoliceCourante;
// Cursors and icons; empty when their picture could not be read (the system's
// cursor then shows).
inline std::optional<QCursor> CurseurFleche;
inline std::optional<QCursor> CurseurDeplacement;
inline std::optional<QCursor> CurseurFlecheHaut;
inline std::optional<QCursor> CurseurAttente;
// The 24 x 24 icons used as pointers (hot spot at their centre).
inline std::optional<QCursor> IconeCouteau;
inline std::optional<QCursor> IconePipette;
inline std::optional<QCursor> IconeBrosse;
inline std::optional<QCursor> CurseurCrea, CurseurCreaU, CurseurCreaI, CurseurCreaE;
inline std::optional<QCursor> CurseurBezier, CurseurBezierU, CurseurBezierI, CurseurBezierE;
inline std::optional<QCursor> CurseurCrayon, CurseurCrayonU, CurseurCrayonI, CurseurCrayonE;
inline std::optional<QCursor> CurseurCalli, CurseurCalliU, CurseurCalliI, CurseurCalliE;
inline std::optional<QCursor> CurseurGlyph, CurseurOmbre, CurseurFill, CurseurHand, CurseurDrag;
inline std::optional<QCursor> CurseurBalanceCouleurs, CurseurBalance, CurseurContraste;
inline std::optional<QCursor> CurseurDeplacerTexte, CurseurCouperTexte, CurseurCollerTexte;
inline std::optional<QCursor> CurseurFlecheDroite, CurseurFlecheBas;
inline std::optional<QCursor> CurseurRedimH, CurseurRedimV, CurseurIBeam;
// Marker pictures and their handle regions.
inline QImage ImageSonde;
inline QImage ImageCentreRotation;
inline RegionHandle RegionCentreSonde;
inline int32_t CentreSondeX = 0;
inline int32_t CentreSondeY = 0;
inline RegionHandle RegionCentreRotation;
inline int32_t CentreRotationX = 0;
inline int32_t CentreRotationY = 0;
// The scratch pictures of the gradient fills (ui/mod_Fill): the colour layer
// and the transparency layer of the last build, straight (not premultiplied)
// 32-bit ARGB the size of that object's frame. Shared by all objects: only the
// composition that follows the two layer builds of one object reads them, on
// the user-interface thread.
inline QImage oImage;
inline QImage oImageRoot;
// Preview pictures of the thumbnail lists for SVG, PDF, EPS and AI files.
inline mod_InitialisationDestruction::TableApercu ApercuSvg;
inline mod_InitialisationDestruction::TableApercu ApercuPdf;
inline mod_InitialisationDestruction::TableApercu ApercuEps;
inline mod_InitialisationDestruction::TableApercu ApercuAi;
// Drawing surfaces: the canvas back buffer, the brush cursor window's two
// previews, the layers panel, the page list, the gradient and margin bars.
inline mod_InitialisationDestruction::SurfaceDessin SurfaceCanvas;
inline mod_InitialisationDestruction::SurfaceDessin SurfaceCurseur;
inline mod_InitialisationDestruction::SurfaceDessin SurfaceProfil;
inline mod_InitialisationDestruction::SurfaceDessin SurfaceCalques;
inline mod_InitialisationDestruction::SurfaceDessin SurfacePages;
inline mod_InitialisationDestruction::SurfaceDessin SurfaceDegrade;
inline mod_InitialisationDestruction::SurfaceDessin SurfaceMarge;
inline int32_t LargeurCalques = 0, HauteurCalques = 0;
inline int32_t LargeurPages = 0, HauteurPages = 0;
// Composition quality chosen by the user (1 high); the canvas reads it when made.
inline int32_t QualiteComposition = 0;
// Fonts: the Arial family and three sizes in points.
inline QString FamilleArial;
inline std::optional<QFont> PoliceArial8, PoliceArial5, PoliceArial12;
// Image attributes of the brush engines.
inline std::optional<mod_InitialisationDestruction::AttributsImage> AttributsImagePinceau;
inline std::optional<mod_InitialisationDestruction::AttributsImage> AttributsImageBrosseA;
inline std::optional<mod_InitialisationDestruction::AttributsImage> AttributsImageBrosseB;
// Shared pens; Qt::NoPen when not made (drawing with it draws nothing).
inline QPen PenBleuTranslucide1{Qt::NoPen}, PenRougeFonce1{Qt::NoPen}, PenNoir1{Qt::NoPen};
inline QPen PenCyan1{Qt::NoPen}, PenMagenta1{Qt::NoPen}, PenVert1{Qt::NoPen};
inline QPen PenJaune4{Qt::NoPen}, PenBleu4{Qt::NoPen}, PenMagenta4{Qt::NoPen}, PenCyan4{Qt::NoPen};
inline QPen PenBlanc4Apercu{Qt::NoPen}, PenNoir4{Qt::NoPen}, PenBlanc3{Qt::NoPen};
inline QPen PenGrisFin{Qt::NoPen}, PenRouge10{Qt::NoPen}, PenVert10{Qt::NoPen}, PenBleu10{Qt::NoPen};
inline QPen PenNoirTranslucide1{Qt::NoPen}, PenOrange1{Qt::NoPen}, PenOrange3{Qt::NoPen};
inline QPen PenGris1{Qt::NoPen}, PenGris4{Qt::NoPen}, PenNoir8{Qt::NoPen};
inline QPen PenBlanc1{Qt::NoPen}, PenBlanc2{Qt::NoPen}, PenNoir2{Qt::NoPen}, PenBlanc4Page{Qt::NoPen};
inline QPen PenNoirFleche1{Qt::NoPen}, PenNoirTirets1{Qt::NoPen}, PenRougeTirets4{Qt::NoPen};
inline QPen PenDetourage{Qt::NoPen};
inline QPen PenContourGris{Qt::NoPen}, PenContourBleu{Qt::NoPen}, PenContourRouge{Qt::NoPen};
// Shared brushes; Qt::NoBrush when not made.
inline QBrush BrushBleuApercu, BrushJauneApercu, BrushMagenta, BrushCyan, BrushJaune;
inline QBrush BrushRouge, BrushRougeTranslucide, BrushNoirTranslucide, BrushBlanc;
inline QBrush BrushMauveVoile, BrushBleuVoile, BrushVertVoile, BrushBleu, BrushVert;
inline QBrush BrushRougeFonce, BrushGrisBleu, BrushLavandeTranslucide, BrushGrisClair;
inline QBrush BrushNoir, BrushBleuClair, BrushGrisTranslucide;
inline QBrush BrushDamier;        // large checker board, black on white
inline QBrush BrushHachureRouge;  // red backward diagonals on a transparent background
// Pictures of the layers panel.
inline QImage ImageOeil, ImageOeilTrans, ImageReset, ImageCadenas, ImageDossier;
inline QImage ImageTriangleOuvert, ImageTriangleFerme;
// White picture of the reference canvas size: its rectangle filled white at
// 0, 0 clears the canvas (the redraws fill it rather than read its pixels).
inline QImage CacheFondVide;
// Screen and start view (Zoom, offsets: screen = document x zoom + offset).
inline int32_t EcranLargeur = 0, EcranHauteur = 0;
inline int32_t EcranRefLargeur = 0, EcranRefHauteur = 0; // 1920 x 1200 once computed
inline float Zoom = 0;
inline float CentrageX = 0, CentrageY = 0;
inline float DecalageX = 0, DecalageY = 0;
// Marker regions of the gradient bar (7) and of the margin bar (4).
inline std::array<RegionHandle, 7> RegionsMarqueursDegrade{};
inline std::array<RegionHandle, 4> RegionsMarqueursMarge{};
// True while the program itself changes the font box.
inline bool MajPoliceEnCours = false;
// The plug-in host's collection; this platform runs no filter plug-in, so it stays empty.
inline std::vector<mod_InitialisationDestruction::ElementPlugIn> DossierPlugIns;
// Resources of the editing subsystems that the close frees.
inline MatrixHandle MotifMatrix;
inline MatrixHandle MatriceInverse;
inline RegionHandle RegionPaint;
inline QBrush MotifTexture, MotifSelection;
inline QImage MotifImage;
inline QImage curImage, curImageRoot, AncCurImageRoot, curImageTemp;
inline QImage sImage, sImageRoot;
inline QImage curImageRed, curImageGreen, curImageBlue, curImageGrey;
inline QImage MaskImage, sMaskImage;
inline QImage VueEnCache, mImagePartielle, cImageMove;

} // namespace mod_Declaration

#endif
