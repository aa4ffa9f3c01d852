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
extern QString DossierPinceaux;    // picture brushes
extern QString DossierMotifsPV;    // vector-brush motifs
extern QString CheminImageTemp;    // stem of temporary pictures: add a number and ".png"
extern QString DossierUndo;        // document undo snapshots
extern QString DossierUndoImage;   // picture undo snapshots
// Object arrays: element 0 is never a drawing object (it stands for the picture).
extern std::vector<ObjetDessin> Objets;
extern std::vector<ObjetDessin> ObjetsToutesPages;
extern std::vector<ObjetDessin> ObjetsCopies;        // internal object clipboard
extern std::vector<ObjetDessin> FormesPinceau;       // shapes of the vector brush
extern std::vector<ObjetDessin> CopiesFormesPinceau; // their transformed copies
extern std::vector<EntreePage> Pages;                // entry 0 holds no page
extern std::vector<Repere> GuidesRegleH;
extern std::vector<Repere> GuidesRegleV;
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
extern QString PoliceCourante;
// Cursors and icons; empty when their picture could not be read (the system's
// cursor then shows).
extern std::optional<QCursor> CurseurFleche;
extern std::optional<QCursor> CurseurDeplacement;
extern std::optional<QCursor> CurseurFlecheHaut;
extern std::optional<QCursor> CurseurAttente;
// The 24 x 24 icons used as pointers (hot spot at their centre).
extern std::optional<QCursor> IconeCouteau;
extern std::optional<QCursor> IconePipette;
extern std::optional<QCursor> IconeBrosse;
extern std::optional<QCursor> CurseurCrea, CurseurCreaU, CurseurCreaI, CurseurCreaE;
extern std::optional<QCursor> CurseurBezier, CurseurBezierU, CurseurBezierI, CurseurBezierE;
extern std::optional<QCursor> CurseurCrayon, CurseurCrayonU, CurseurCrayonI, CurseurCrayonE;
extern std::optional<QCursor> CurseurCalli, CurseurCalliU, CurseurCalliI, CurseurCalliE;
extern std::optional<QCursor> CurseurGlyph, CurseurOmbre, CurseurFill, CurseurHand, CurseurDrag;
extern std::optional<QCursor> CurseurBalanceCouleurs, CurseurBalance, CurseurContraste;
extern std::optional<QCursor> CurseurDeplacerTexte, CurseurCouperTexte, CurseurCollerTexte;
extern std::optional<QCursor> CurseurFlecheDroite, CurseurFlecheBas;
extern std::optional<QCursor> CurseurRedimH, CurseurRedimV, CurseurIBeam;
// Marker pictures and their handle regions.
extern QImage ImageSonde;
extern QImage ImageCentreRotation;
extern RegionHandle RegionCentreSonde;
inline int32_t CentreSondeX = 0;
inline int32_t CentreSondeY = 0;
extern RegionHandle RegionCentreRotation;
inline int32_t CentreRotationX = 0;
inline int32_t CentreRotationY = 0;
// The scratch pictures of the gradient fills (ui/mod_Fill): the colour layer
// and the transparency layer of the last build, straight (not premultiplied)
// 32-bit ARGB the size of that object's frame. Shared by all objects: only the
// composition that follows the two layer builds of one object reads them, on
// the user-interface thread.
extern QImage oImage;
extern QImage oImageRoot;
// Preview pictures of the thumbnail lists for SVG, PDF, EPS and AI files.
extern mod_InitialisationDestruction::TableApercu ApercuSvg;
extern mod_InitialisationDestruction::TableApercu ApercuPdf;
extern mod_InitialisationDestruction::TableApercu ApercuEps;
extern mod_InitialisationDestruction::TableApercu ApercuAi;
// Drawing surfaces: the canvas back buffer, the brush cursor window's two
// previews, the layers panel, the page list, the gradient and margin bars.
extern mod_InitialisationDestruction::SurfaceDessin SurfaceCanvas;
extern mod_InitialisationDestruction::SurfaceDessin SurfaceCurseur;
extern mod_InitialisationDestruction::SurfaceDessin SurfaceProfil;
extern mod_InitialisationDestruction::SurfaceDessin SurfaceCalques;
extern mod_InitialisationDestruction::SurfaceDessin SurfacePages;
extern mod_InitialisationDestruction::SurfaceDessin SurfaceDegrade;
extern mod_InitialisationDestruction::SurfaceDessin SurfaceMarge;
inline int32_t LargeurCalques = 0, HauteurCalques = 0;
inline int32_t LargeurPages = 0, HauteurPages = 0;
// Composition quality chosen by the user (1 high); the canvas reads it when made.
inline int32_t QualiteComposition = 0;
// Fonts: the Arial family and three sizes in points.
extern QString FamilleArial;
extern std::optional<QFont> PoliceArial8, PoliceArial5, PoliceArial12;
// Image attributes of the brush engines.
inline std::optional<mod_InitialisationDestruction::AttributsImage> AttributsImagePinceau;
inline std::optional<mod_InitialisationDestruction::AttributsImage> AttributsImageBrosseA;
inline std::optional<mod_InitialisationDestruction::AttributsImage> AttributsImageBrosseB;
// Shared pens; Qt::NoPen when not made (drawing with it draws nothing).
extern QPen PenBleuTranslucide1, PenRougeFonce1, PenNoir1;
extern QPen PenCyan1, PenMagenta1, PenVert1;
extern QPen PenJaune4, PenBleu4, PenMagenta4, PenCyan4;
extern QPen PenBlanc4Apercu, PenNoir4, PenBlanc3;
extern QPen PenGrisFin, PenRouge10, PenVert10, PenBleu10;
extern QPen PenNoirTranslucide1, PenOrange1, PenOrange3;
extern QPen PenGris1, PenGris4, PenNoir8;
extern QPen PenBlanc1, PenBlanc2, PenNoir2, PenBlanc4Page;
extern QPen PenNoirFleche1, PenNoirTirets1, PenRougeTirets4;
extern QPen PenDetourage;
extern QPen PenContourGris, PenContourBleu, PenContourRouge;
// Shared brushes; Qt::NoBrush when not made.
extern QBrush BrushBleuApercu, BrushJauneApercu, BrushMagenta, BrushCyan, BrushJaune;
extern QBrush BrushRouge, BrushRougeTranslucide, BrushNoirTranslucide, BrushBlanc;
extern QBrush BrushMauveVoile, BrushBleuVoile, BrushVertVoile, BrushBleu, BrushVert;
extern QBrush BrushRougeFonce, BrushGrisBleu, BrushLavandeTranslucide, BrushGrisClair;
extern QBrush BrushNoir, BrushBleuClair, BrushGrisTranslucide;
extern QBrush BrushDamier;        // large checker board, black on white
extern QBrush BrushHachureRouge;  // red backward diagonals on a transparent background
// Pictures of the layers panel.
extern QImage ImageOeil, ImageOeilTrans, ImageReset, ImageCadenas, ImageDossier;
extern QImage ImageTriangleOuvert, ImageTriangleFerme;
// White picture of the reference canvas size: its rectangle filled white at
// 0, 0 clears the canvas (the redraws fill it rather than read its pixels).
extern QImage CacheFondVide;
// Screen and start view (Zoom, offsets: screen = document x zoom + offset).
inline int32_t EcranLargeur = 0, EcranHauteur = 0;
inline int32_t EcranRefLargeur = 0, EcranRefHauteur = 0; // 1920 x 1200 once computed
inline float Zoom = 0;
inline float CentrageX = 0, CentrageY = 0;
inline float DecalageX = 0, DecalageY = 0;
// Marker regions of the gradient bar (7) and of the margin bar (4).
extern std::array<RegionHandle, 7> RegionsMarqueursDegrade;
extern std::array<RegionHandle, 4> RegionsMarqueursMarge;
// True while the program itself changes the font box.
inline bool MajPoliceEnCours = false;
// The plug-in host's collection; this platform runs no filter plug-in, so it stays empty.
extern std::vector<mod_InitialisationDestruction::ElementPlugIn> DossierPlugIns;
// Resources of the editing subsystems that the close frees.
extern MatrixHandle MotifMatrix;
extern MatrixHandle MatriceInverse;
extern RegionHandle RegionPaint;
extern QBrush MotifTexture, MotifSelection;
extern QImage MotifImage;
extern QImage curImage, curImageRoot, AncCurImageRoot, curImageTemp;
extern QImage sImage, sImageRoot;
extern QImage curImageRed, curImageGreen, curImageBlue, curImageGrey;
extern QImage MaskImage, sMaskImage;
extern QImage VueEnCache, mImagePartielle, cImageMove;

} // namespace mod_Declaration

#endif
