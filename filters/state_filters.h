// Parameters of the picture filters, set by the ribbon's sliders and spin
// edits on the user-interface thread and read by the filter passes, which
// may run on the worker: every one is an atomic, so a pass reads whole
// values and can tell whether they moved since it read them.
#ifndef FILTERS_STATE_FILTERS_H
#define FILTERS_STATE_FILTERS_H

#include "platform/vb_numbers.h"

#include <QImage>
#include <QPoint>
#include <QPointF>

#include <array>
#include <atomic>
#include <cstdint>
#include <vector>

namespace mod_Declaration {

// Light/dark correction: lightening, darkening, detail, vibrance (the slope
// is PenteClairFonce of ui/state_containers.h).
// The curve editors' sampled curve: y at each whole x (index 0 to 257); the
// last editor that drew owns it.
inline std::array<int32_t, 258> ValeursCourbe{};
// The next filter pass reads the working picture's pixels again.
inline vb::Bool16 RelireImageTravail = vb::False;
inline std::atomic<int32_t> NiveauClair{0};
inline std::atomic<int32_t> NiveauFonce{0};
inline std::atomic<int32_t> DetailClairFonce{50};
inline std::atomic<int32_t> VibranceClairFonce{0};
// One slider each: threshold, equaliser, histogram stretch, lens, blur (0
// below 4), detail, Rock, emboss, mosaic tile size, vibrance.
inline std::atomic<int32_t> NiveauSeuillage{0};
inline std::atomic<int32_t> NiveauEgaliseur{0};
inline std::atomic<int32_t> NiveauEtirement{0};
inline std::atomic<int32_t> NiveauLentille{0};
inline std::atomic<int16_t> NiveauFlou{0};
inline std::atomic<int32_t> NiveauDetail{0};
inline std::atomic<int32_t> NiveauRock{0};
inline std::atomic<int32_t> NiveauEmboss{0};
inline std::atomic<int32_t> TailleMosaique{0};
inline std::atomic<int32_t> NiveauVibrance{0};

// Spin-edit parameters: flat-area filter, noise reduction, sharpening,
// high-pass (box-blur radius, Gaussian setting, level), blend-layer variant
// (1 to 4) and blend-brush level, dust removal (kernel 1 to 3, sensitivity
// 0 to 255), contour threshold (255 minus the spin edit), painting effect.
inline std::atomic<int32_t> RayonFiltre{1};
inline std::atomic<int32_t> SenseFiltre{10};
inline std::atomic<int32_t> RayonNoise{3};
inline std::atomic<int32_t> SenseNoise{40};
inline std::atomic<int32_t> NiveauNet{30};
inline std::atomic<int32_t> RayonFlouHP{4};
inline std::atomic<int32_t> RayonFlouHPG{6};
inline std::atomic<int32_t> NiveauHP{5};
inline std::atomic<int32_t> NiveauFusion{1};
inline std::atomic<int32_t> NiveauPinceauFusion{128};
inline std::atomic<int32_t> RayonDepous{1};
inline std::atomic<int32_t> SenseDepous{1};
inline std::atomic<int32_t> SeuilContour{155};
inline std::atomic<int32_t> PeintureSize{4};
inline std::atomic<int32_t> PeintureDoux{40};

// Bevel of shapes: size, strength, light angle in degrees.
inline std::atomic<int32_t> TailleBevel{1};
inline std::atomic<int32_t> ForceBevel{1};
inline std::atomic<int32_t> AngleBevel{0};

// Colour adjustments of the tool-options bar's strips: brightness,
// contrast, gamma, saturation, the red, green and blue corrections and the
// three CIELAB shifts; the colour-conversion level (never below 3).
inline std::atomic<int32_t> Brillance{0};
inline std::atomic<int32_t> Contraste{0};
inline std::atomic<int32_t> Gamma{0};
inline std::atomic<int32_t> Saturation{0};
inline std::atomic<int32_t> CorrectionRouge{0};
inline std::atomic<int32_t> CorrectionVert{0};
inline std::atomic<int32_t> CorrectionBleu{0};
inline std::atomic<int32_t> DeltaL{0};
inline std::atomic<int32_t> DeltaA{0};
inline std::atomic<int32_t> DeltaB{0};
// Set by the load of a colour-balance preset: the next reset of the preset
// list keeps the preset's name (and clears the flag).
inline vb::Bool16 GarderNomBalance = vb::False;
inline std::atomic<int32_t> NiveauConversion{20};
// The gamma strip is being adjusted (the brightness and contrast strips are
// then held at 0, and the brightness/contrast pass applies the gamma);
// cleared once the final pass has run.
inline std::atomic<bool> GammaEnCours{false};
// A filter's final pass has changed the working picture (cancel clears it);
// user-interface thread only.
inline vb::Bool16 FiltreApplique = vb::False;

// Filter preparation (user-interface thread only): the family prepared
// last; the curves and levels windows are open. Three picture slots hand the
// working picture to the colour reduction: slot 0 the working picture, slot 2
// its copy at LargeurApercu x HauteurApercu, slot 1 the reduction's scratch.
inline int32_t FamilleFiltrePrecedente = 0;
inline bool CourbesOuvert = false, NiveauxOuvert = false;
extern std::array<QImage, 3> ImagesImagerie;

// The filter preview: the next preview only clears SauterApercu and draws
// nothing (the canvas drag sets it when it moves the pointer itself; a job
// ending on the worker may clear it); no gizmo while the drag's gesture ends;
// the CIELAB shifts kept at the end of the last drag; a probe drag sampled
// a colour.
inline std::atomic<bool> SauterApercu{false};
inline vb::Bool16 MasquerGizmo = vb::False;
inline int32_t DeltaLPrecedent = 0, DeltaAPrecedent = 0, DeltaBPrecedent = 0;
inline vb::Bool16 SondeLue = vb::False;
// The canvas drags of the colour filters that have a Ctrl variant (CIELAB
// balance, colour and gamma, colour and saturation): where the pointer was
// when each mode was last left, and which mode must first bring the pointer
// back (the one not active). The positions are those of the drag's pointer
// (canvas pixels plus DecalagePointeurFiltre): the system pointer cannot be
// moved on every window system, so a mode switch shifts the pointer the
// drag reads instead. Kept between gestures; each press overwrites them.
struct EtatGesteFiltre {
    QPoint PositionNormale, PositionCtrl;
    bool BasculerVersNormal = false, BasculerVersCtrl = false;
};
inline EtatGesteFiltre GesteLab, GesteGamma, GesteSaturation;
inline QPointF DecalagePointeurFiltre;
// The box blur's scratch array, kept from one pass to the next of an edit
// (a fresh one of the working picture's size would cost its page faults at
// every pass); released with the edit's reduced copies.
extern std::vector<uint8_t> TravailFlou;
// The light/dark filter's detail layer of the reduced copy (the working
// picture's is DataSource), built when the filter is prepared.
extern std::vector<uint8_t> sDataSource;
// The levels filter's gamma exponents by middle position (CalculerTableGamma).
inline std::array<double, 256> TableGamma{};

// The tone dialogs (curves, levels), user-interface thread unless told: the
// channel shown (0 all three, 1 red, 2 green, 3 blue); the curves work on
// L*, a*, b* instead of red, green, blue; each channel's curve as a table of
// box ordinates (0 at the top = output 255) by input level, 0 to 257. The
// curves pass reads the tables and the mode on the dialog's worker: both are
// written and copied under mod_Filtre::VerrouCourbes().
inline int32_t CoucheCourante = 0;
inline bool ModeCIELAB = false;
inline std::array<int32_t, 258> TableCourbeRGB{}, TableCourbeR{}, TableCourbeG{}, TableCourbeB{};
// The levels of each channel: input black, middle, white, output black,
// white.
using Niveaux = std::array<int32_t, 5>;
inline Niveaux NiveauRGB{0, 128, 255, 0, 255}, NiveauRouge{0, 128, 255, 0, 255};
inline Niveaux NiveauVert{0, 128, 255, 0, 255}, NiveauBleu{0, 128, 255, 0, 255};
// The selective correction's tolerance (0 to 100); its red, green and blue
// changes are CorrectionRouge, CorrectionVert and CorrectionBleu.
inline std::atomic<int32_t> NiveauCorrection{10};

// A full-size copy of the working picture's pixels (W x 4 x H bytes): the
// morphology operations keep the picture as it was when the operation began
// there until the next operation; the mask panel takes the filtered pixels
// into it when it opens, and the mask pass mixes them through the mask.
extern std::vector<uint8_t> DataCopie;
// Settings of the morphology workbench, which its controls show and write and
// which their readers take from here even before the window exists: the
// hysteresis thresholds as typed (the run clamps them into 0 to 255) and its
// local-maxima-only mode, the freehand snap's doubled radius, the blur pass of
// the watershed gradient.
inline std::atomic<int32_t> SeuilBas{50};
inline std::atomic<int32_t> SeuilHaut{200};
inline std::atomic<bool> SansHysteresis{false};
inline std::atomic<bool> Rayon2{false};
inline std::atomic<bool> AvecFlou{false};

} // namespace mod_Declaration

#endif
