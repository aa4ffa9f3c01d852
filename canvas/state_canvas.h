// Canvas redraw, presentation and selection frames.
// Part of the shared module-level state (namespace mod_Declaration), kept
// with the subsystem that gives it its meaning; see docs/NAMES.md before adding one.
#ifndef CANVAS_STATE_CANVAS_H
#define CANVAS_STATE_CANVAS_H

#include "canvas/CanvasGraphics.h"
#include "document/ObjetDessin.h"
#include "document/PointsNoeud.h"
#include "platform/vb_numbers.h"

#include <QImage>
#include <QPoint>
#include <QPointer>
#include <QWidget>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class TransformationEcran;

namespace mod_Declaration {

// Canvas redraw, presentation and selection frames
// The canvas back buffer with its drawing state; its size follows the drawing
// box (frm_SVG.picDraw), which BoiteDessin points to once the window has made it.
extern CanvasGraphics GraphicsCanvas;
extern QPointer<QWidget> BoiteDessin;
// The display colour transform; empty while colour management is off.
extern std::shared_ptr<TransformationEcran> TransformationAffichage;
// Set when the main window starts unloading: nothing is presented any more.
inline vb::Bool16 DechargementEnCours = vb::False;
// Requests of the redraw that the owners of the canvas drop or defer.
inline vb::Bool16 FermetureQRCode = vb::False;
inline vb::Bool16 RedessinSuspendu = vb::False;
inline vb::Bool16 DeplacementCadreObjet = vb::False;
inline vb::Bool16 SelectionRectangleEnCours = vb::False;
inline vb::Bool16 IgnorerRedessin = vb::False;
inline vb::Bool16 TraceGuidePV = vb::False;
inline vb::Bool16 PanneauEnMouvement = vb::False;
inline vb::Bool16 CaptureBezier = vb::False;
inline vb::Bool16 ArcEnCours = vb::False;
// The sweep direction of the pen's arc under construction.
inline vb::Bool16 SensArc = vb::False;
inline vb::Bool16 RotationPVOuverte = vb::False;
inline vb::Bool16 CacheAReconstruire = vb::False;
inline vb::Bool16 BorduresAReconstruire = vb::False;
// Backdrop of every object but the edited text or table (null when absent).
extern QImage CacheFondEdition;
// Tool state the composition reads.
inline int32_t TypeConstructionBezier = 0;
inline vb::Bool16 ConstructionEnCours = vb::False;
// The path that the pen or a stroke tool builds is DernierObjetCree; this is
// the index of its newest node (a freehand stroke keeps here the node upper
// bound of the path it extends, 0 for a new object).
inline int32_t DernierNoeud = 0;
// Set while the pen completes its path: the pen's redraw then draws nothing
// and the last frame stays on screen.
inline vb::Bool16 ConstructionBezierFinie = vb::False;
// The pen's path under construction: the nodes at which each sub-mode change
// and each arc started a construction step (the Delete key of the arc
// sub-mode goes back to the last one), and the radius of each arc, which the
// arc overlay compares the next one with.
extern std::vector<int32_t> NoeudsArcs;
extern std::vector<float> MesuresArcs;
// The next horizontal-or-vertical segment takes its direction from the
// pointer instead of turning (set when that sub-mode is chosen).
inline vb::Bool16 OrthoDirectionLibre = vb::False;
// A pen sub-mode was chosen since the last canvas press: the arc sub-mode's
// hover leaves the pointer position alone meanwhile.
inline vb::Bool16 ModeBezierChange = vb::False;
// The screen position the pen last sent the mouse pointer to.
inline int32_t CurseurEcranX = 0, CurseurEcranY = 0;
// The platform refused to move the pointer there: until the next press the
// pen holds that target (moves and the press start from it) and its overlay
// shows it as a ghost mark.
inline vb::Bool16 CibleCurseurEnAttente = vb::False;
inline vb::Bool16 SourisSurCouleurs = vb::False;
inline vb::Bool16 ApercuPinceauPV = vb::False;
inline int32_t TypeEnveloppePV = 0;
inline vb::Bool16 BasculeMainLevee = vb::False;
inline int32_t CompteurAideArc = 0;
inline vb::Bool16 MarquerPointFixe = vb::False;
inline float PointFixeX = 0, PointFixeY = 0;
// A stroke or drag step was made since the canvas mouse-down.
inline vb::Bool16 TraitCommence = vb::False;
// Object pass: the object under the pointer (hit-test, hover outline), the
// zoom timer's capture without the newest object, the vector-brush stroke in progress
// (kind 0 shape, 1 SVG; outline along the stroke; fill it; the stamped
// shapes, counted from 1), and the Bezier tool's cut hint. Text frames are
// red with DeformerTexte of document/state_transformation.h, outlined while
// the position panel applies a value (ModificationLTWH of vector/state_shapes.h).
inline int32_t IndexSurvol = 0;
inline int32_t ObjetSurvole = 0;
// The rest of the hover answer, each meaningful only with its handle kind
// (TypePoignee): the node (from 0), the character region, the table cell
// (from 0, row by row) and the table border pieces under the pointer. The
// contour-frame handle is PoigneeSurvolee, below; the guide is RepereCourant
// of canvas/state_view.h, which the press and the release act on.
inline int32_t NoeudSurvol = 0;
inline int32_t CaractereSurvol = 0;
inline int32_t CelluleSurvol = 0;
inline int32_t BordColonneSurvol = 0;
inline int32_t BordLigneSurvol = 0;
inline vb::Bool16 OmettreDernierObjet = vb::False;
inline int32_t TypePinceauPV = 0;
extern PathHandle CheminFormePV;
// Outline of the vector-brush result shown and not yet committed.
extern PathHandle CheminApercuPV;
inline vb::Bool16 RemplirFormePV = vb::False;
// Fill mode of the vector brush's paths (0 alternate, 1 winding), from the
// attributes pane's fill-mode box.
inline int32_t ModeRemplissagePV = 0;
extern std::vector<ObjetDessin> FormesPinceauSVG;
extern PathHandle CheminAvantCoupe;
inline int32_t CompteurAideCoupe = 0;
// Selection frame last drawn (document units) and the hit regions of its
// eight handles (slots 1 to 8; 1-4 corners from the upper left clockwise,
// 5-8 the middles of the top, right, bottom and left edges; 0 unused).
inline RectangleF CadreSelection;
extern std::array<RegionHandle, 9> RegionsPoignees;
inline int32_t PoigneeSurvolee = 0;
inline vb::Bool16 ModeRotationCadre = vb::False;
inline vb::Bool16 SelectionAvecImage = vb::False;
inline vb::Bool16 MultiCellules = vb::False;
// Picture-layer view of the 3D effect: picture rectangle (object space), the
// four corners.
inline int32_t ImagePositionX = 0, ImagePositionY = 0;
inline int32_t ImageAffLargeur = 0, ImageAffHauteur = 0;
// The working picture is shown and painted only inside its object's outline
// (the raster views, the brushes and their previews, the fill): the global
// start-up (InitialiserGlobales) turns it on, command 3010 off and on.
inline vb::Bool16 LimiterAuContour = vb::False;
// The plain raster view (no overlay) composed when the colour probe or the
// filter's centre marker is grabbed: the picture the marker drag draws over.
extern QImage ImageInstantanee;
inline std::array<QPoint, 4> Coins3D{};
// Tool state the overlays read. Shape tools (Shift alone at the last mouse
// move or release is ShiftSouris of canvas/input/state_input.h): the library
// shape's outline (its size is TailleFormeOutil; whether it turns with the
// drag direction is FormeOption9902 and FormeOption9905 of
// ui/state_ribbon.h), the shape hint's counter (the redraw shows caption 1088
// while it is below 2; a shape's release sets it to 10).
// The star's branch count is the text of frm_Controles::spinEtoile1.
extern PathHandle CheminFormeOutil;
inline int32_t CompteurAideForme = 0;
// Calligraphy (its nib angle is AngleCalligraphie of brushes/state_brushes.h,
// its nib ModeCalligraphie of canvas/state_view.h): the nib turns with the
// stroke direction (nib 1 chosen), the stroke's last accepted point
// (document units; the freehand stroke's too).
// The stroke from its press to its release, in document units. Its edges
// are mod_ApproximationBezier::PointsContour (the first) and PointsBord2,
// fitted into SegmentsContour and SegmentsBord2, with one point per
// centre-line point; TraitDeplace tells that a move drew the shape. The press
// was refused (a view change waits for its redraw, nibs 2 to 8): the moves
// and the release ignore the stroke. The centre-line points, their normal
// angles and lengths from the start (nibs 2 to 8), the index of the last
// point; every list holds CapacitePointsTrait points.
inline vb::Bool16 PlumeSuitTrait = vb::False;
inline float DernierPointX = 0, DernierPointY = 0;
inline constexpr int32_t CapacitePointsTrait = 10001;
inline vb::Bool16 CalligraphieRefusee = vb::False;
extern std::vector<PointF> PointsTrait;
extern std::vector<float> AnglesTrait, LongueursTrait;
inline int32_t IndexDernierPoint = 0;

} // namespace mod_Declaration

#endif
