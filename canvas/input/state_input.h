// Canvas input: the pointer constraints of a drag, the magnetised move and
// the position panel closed for a while by a tool.
// Part of the shared module-level state (namespace mod_Declaration), kept
// with the subsystem that gives it its meaning; see docs/NAMES.md before adding one.
#ifndef CANVAS_INPUT_STATE_INPUT_H
#define CANVAS_INPUT_STATE_INPUT_H

#include "document/ObjetDessin.h"
#include "platform/vb_numbers.h"

#include <QPointF>
#include <QString>
#include <QSizeF>
#include <cstdint>
#include <vector>

namespace mod_Declaration {

// Canvas input
// The drags' aspect ratio (RatioTrace) and the library shape's options
// (FormeOption9902, FormeOption9905) are the ribbon's, in ui/state_ribbon.h.
// Width and height of the library shape chosen for the shape tool.
inline QSizeF TailleFormeOutil;
// The pen's last node was released: the next segment follows the pointer.
inline vb::Bool16 NoeudRelache = vb::False;
// The pen is building an arc (cleared with NoeudRelache at key-up).
inline vb::Bool16 EtatArc = vb::False;
// Pointer minus the moved frame's top-left corner (canvas pixels) plus one,
// taken at the press that starts a magnetised move.
inline float DecalageSaisieX = 0, DecalageSaisieY = 0;
// The position panel was closed by a tool and is to be reopened by the next
// selection or path tool.
inline vb::Bool16 PanneauLTWHFerme = vb::False;
// The focus reset through the blank window was done for the text tool.
inline vb::Bool16 FocusRetabli = vb::False;
// Focus mode of the fill gradient: a drag places the focus (the off-centre
// point) instead of moving handles. The transparency gradient's is
// DeplacerFoyerTransparence (ui/state_ribbon.h).
inline vb::Bool16 DeplacerFoyerGradient = vb::False;
// Transparency gradient of a picture object: 1 linear, 2 radial.
inline int32_t ModeTransparenceCourant = 0;
// The current object's fill kind and transparency reversal, as the ribbon's
// lists last showed them.
inline int32_t TypeRemplissageCourant = 0;
inline vb::Bool16 ParametreTransparenceCourant = vb::False;
// Gesture words of the press: a modifier was held at the press; the release
// after a double-click only clears its flag; middle-button panning.
inline vb::Bool16 ModificateurAuClic = vb::False;
inline vb::Bool16 DoubleClicEnCours = vb::False;
inline vb::Bool16 PanMilieu = vb::False;
inline vb::Bool16 FocusCanevas = vb::False;
inline vb::Bool16 ClicTexteTableau = vb::False;
inline int32_t NombreFrappes = 0;
// Stroke recording of the raster brush (document units; on while
// EnregistrementSouris of document/state_retouche.h is set): every recorded
// point with its pen pressure, strokes one after another; per finished stroke
// the index of its last point (element 0 the start, 0); the points of the
// stroke under way. A stroke records at most TailleMaxTrait points. While
// RejeuTrace is set the selection outline follows the pointer, the first
// recorded point under it.
inline constexpr int32_t TailleMaxTrait = 10000;
extern std::vector<QPointF> PointsTraits;
extern std::vector<float> PressionsTraits;
extern std::vector<int32_t> FinsTraits;
inline int32_t NombrePointsTrait = 0;
inline float PressionStylet = 1;
// Ctrl alone was held at the last key-down on the canvas (cleared at key-up);
// the modifiers of the last pointer move (whole mask: Ctrl alone, Alt alone,
// Shift alone).
inline vb::Bool16 CtrlEnfonce = vb::False;
inline vb::Bool16 CtrlSouris = vb::False, AltSouris = vb::False, ShiftSouris = vb::False;
// Drags from the move and cut tabs of a text frame (the redraw then shows the
// other frames' tabs as drop targets); a text selection is dragged.
inline vb::Bool16 TexteDeplacerEnCours = vb::False, TexteCouperEnCours = vb::False;
inline vb::Bool16 SelectionTexteEnCours = vb::False;
// Brush-cursor gestures armed by a press with a modifier in picture mode:
// diameter, hardness, tip roundness, tip angle, rotation of the correction brush.
inline vb::Bool16 ChangementDiametre = vb::False, ChangementDurete = vb::False, ChangementEllipse = vb::False;
inline vb::Bool16 ChangementRotation = vb::False, RotationCorrecteur = vb::False;
// The colour sampler of the filter preview, or the blend layer's centre
// marker, is dragged.
inline vb::Bool16 ReglageFiltreEnCours = vb::False, DeplacementFusionEnCours = vb::False;
// The eyedropper follows the pointer while a button is held.
inline vb::Bool16 PipetteTrace = vb::False;
// The pipettes of the curves and levels dialogs (white, grey and black
// points, colour balance): they sample the working picture itself.
inline vb::Bool16 PipetteCourbesBlanc = vb::False, PipetteCourbesGris = vb::False;
inline vb::Bool16 PipetteCourbesNoir = vb::False, PipetteCourbesCouleur = vb::False;
inline vb::Bool16 PipetteNiveauxBlanc = vb::False, PipetteNiveauxGris = vb::False;
inline vb::Bool16 PipetteNiveauxNoir = vb::False, PipetteNiveauxCouleur = vb::False;
// The colour a colour-balance pipette took.
inline uint8_t RougeBalance = 0, VertBalance = 0, BleuBalance = 0;
// A left release asks that the next paste go where it was (the point is
// DernierClicX/Y of document/state_clipboard.h). The object paste places the
// objects there on every paste, so nothing tests the request.
inline vb::Bool16 CollerALaPosition = vb::False;
// The pen's construction is redrawn whole after a pan.
inline vb::Bool16 RedessinBezierComplet = vb::False;
// The view is being moved (a pan redraws the pen's construction quickly).
inline vb::Bool16 VueEnMouvement = vb::False;
// The canvas context menu is being built or shown: the blend layer's
// entries (30315 to 30320) are enabled meanwhile.
inline vb::Bool16 MenuContextuelOuvert = vb::False;
// The tool of the painter's mixing palette: knife, brush or eyedropper.
inline vb::Bool16 OutilPaletteCouteau = vb::False, OutilPalettePinceau = vb::True, OutilPalettePipette = vb::False;

// Canvas keyboard (CtrlEnfonce is above). The typing rules of text objects and cells: a dead key waits for
// its vowel; the last characters typed were o (or O), then e, for the
// automatic ligature; the guillemet key opens or closes by what came before
// (a word under way, a paragraph start, a deletion).
inline vb::Bool16 AccentCirconflexe = vb::False, AccentTrema = vb::False;
inline vb::Bool16 LigatureO = vb::False, LigatureOMajuscule = vb::False;
inline vb::Bool16 LigatureOe = vb::False, LigatureOeMajuscule = vb::False;
inline vb::Bool16 MotEnCours = vb::False, DebutParagraphe = vb::False, ApresEffacement = vb::False;
// The pen tablet's maximum normal pressure (1024 without a tablet).
inline int32_t PressionMax = 1024;
// The last pressure level the pen sent (|normal pressure| + 10); 0 before any.
inline double DernierePression = 0;
// The full-screen viewer is open (the pane keys do nothing meanwhile).
inline vb::Bool16 PleinEcran = vb::False;
// Key-up: the mask each key went down with (by virtual-key code), and whether
// the release being handled is one of the keyboard's auto-repeat.
inline int16_t MasqueEnfoncement[256] = {};
inline bool RelachementRepete = false;

} // namespace mod_Declaration

#endif
