// Parameters of the painting tools set from the ribbon's sliders and spin
// edits. Those that a worker job reads (the correction tip's angle, the
// vector brush's thickness) are atomics.
#ifndef BRUSHES_STATE_BRUSHES_H
#define BRUSHES_STATE_BRUSHES_H

#include "platform/vb_numbers.h"

#include <QBrush>
#include <QImage>
#include <QPainterPath>
#include <QSize>
#include <QString>
#include <QTransform>
#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

namespace mod_Declaration {

// Correction brush: tip angle in radians, opacity 1 to 255.
inline std::atomic<float> AngleCorrecteur{0.0f};
inline std::atomic<uint8_t> OpaciteCorrecteur{80};
// Comb-brush level; transparency 0 to 255 handed to the tint and red-eye brushes.
inline std::atomic<int32_t> NiveauPeigne{60};
inline std::atomic<int32_t> TransparencePinceau{0};
// Thickness of calligraphic and vector-brush strokes.
inline std::atomic<float> EpaisseurCalligraphie{20.0f};
// Calligraphy nib angle in radians (45 degrees) and trail.
inline std::atomic<float> AngleCalligraphie{0.785398163397448f};
inline std::atomic<int16_t> TraineCalligraphie{10};

// Raster brush tip beyond its diameter (TaillePinceau): the ellipse's height
// in percent of its width, its angle in radians, and the tip's texture (the
// eraser stamps it; no texture stamps a plain opaque disc).
inline int32_t RapportEllipsePinceau = 100;
inline float AnglePinceau = 0;
extern QBrush TexturePointe;
// Dynamics of the brush pane: scatter (level in picture pixels), rotation
// (level in percent of a half turn), size jitter (level in percent), random
// mirrors; each "...Pression" scales its option by the pen's pressure.
inline int32_t NiveauDispersion = 0, NiveauRotation = 0, NiveauTaille = 0;
inline vb::Bool16 DispersionActive = vb::False, DispersionPression = vb::False;
inline vb::Bool16 RotationActive = vb::False, RotationPression = vb::False, RotationAleatoire = vb::False;
inline vb::Bool16 RotationPinceau = vb::False;
inline vb::Bool16 TailleActive = vb::False, TaillePression = vb::False, TailleAleatoire = vb::False;
inline vb::Bool16 PinceauFlipX = vb::False, PinceauFlipY = vb::False;

// One stroke: the engines' first dab is laid, their dab counter, the pointer
// at the previous step (canvas pixels, rounded); the backup copy already
// holds the validated picture (the next stroke start keeps it once).
inline vb::Bool16 PremierPointFait = vb::False;
inline int32_t CompteurTrait = 0;
inline int32_t SourisPrecedenteX = 0, SourisPrecedenteY = 0;
inline vb::Bool16 RacineAJour = vb::False;

// Warp brush. The working picture's pixels at the last capture (bytes blue,
// green, red, alpha, W x H x 4 and one spare byte) and the displacement
// fields (picture pixels; pixel (x, y) shows the captured pixel at (x + dx,
// y + dy), index y * W + x, W x H and one spare). The buffer tables of the
// last preparation, bufH rows of bufW cells (TailleTamponWarp): the disc
// mask (1 where a kernel acts), the two coordinate or per-step displacement
// tables and the push or restore weight. The reference point the buffer is
// centred on (picture-frame units), the strength 0 to 10 of the ribbon strip
// and whether the stroke's first step has drawn the picture.
extern std::vector<uint8_t> DataWarp;
extern std::vector<float> DeplacementX, DeplacementY;
extern std::vector<uint8_t> MasqueWarp;
extern std::vector<double> ChampWarpX, ChampWarpY, PoidsWarp;
inline QSize TailleTamponWarp;
inline float PointWarpX = 0, PointWarpY = 0;
inline int32_t ForceWarp = 3;
inline vb::Bool16 AngleInitialise = vb::False;

// Water-colour passes at a stroke's end (the brush pane's passes slider).
inline int32_t PassesAquarelle = 4;

// Mix brush: the raw direction of the previous step and the smoothed one
// its strength by direction last used (radians); both last from stroke to
// stroke.
inline double AngleTraitPrecedent = 0, AngleRefletPrecedent = 0;

// Marking brush of the seam-carving tool: tip size in document units (even,
// at least 2), mode 0 keep (green) or 1 remove (red), alpha at the tip's
// centre. The brush tip picture (ARGB32, not premultiplied) that every raster
// tool stamps, the marks stroke included; the tip build makes it.
inline int32_t DiametreMarquage = 100;
inline int32_t ModeMarquage = 0;
inline int32_t OpaciteMarques = 255;
extern QImage ImagePointe;

// What the tip build leaves for the stroke engines: the outline circle of the
// tip square (without the tip's flattening and turn), the tip's width and
// height (picture pixels for the correction, mix and motif tips, document
// units otherwise), the side of the engines' square tip buffers and the mix
// brush's zeroed work buffer of that side.
extern QPainterPath CheminCurseur;
inline int32_t LargeurCurseur = 0, HauteurCurseur = 0, TailleTamponPinceau = 0;
extern std::vector<uint8_t> TamponCurseur;
// Profile table: the tone curve from a tip pixel's coverage to the brush
// effect (identity at start-up); the coverage mask of the last tip (same
// layout as the tip, 255 no effect); the two speckle layers; the edge picture
// of the last picture tip; the picture file of the picture tip.
inline std::array<uint8_t, 256> TableProfil = [] {
    std::array<uint8_t, 256> t{};
    for (int i = 0; i < 256; ++i) t[static_cast<size_t>(i)] = static_cast<uint8_t>(i);
    return t;
}();
extern std::vector<uint8_t> MasqueCurseur;
extern QImage ImageTachesOmbre, ImageTachesCouleur, ImageContourCurseur;
extern QString FichierPinceau;
// A tip slider is set by code: its next position change only clears this.
inline vb::Bool16 IgnorerChangementPosition = vb::False;

// What a brush preset keeps beyond the tip, its dynamics and the water-colour
// passes: the motif picture and the motif effect (the index of the ribbon's
// motif list, the inverted toggle and the three exclusive modes), and a
// texture matrix kept for the next save.
extern QString CheminMotif;
inline int32_t ModeMotif = 0;
inline vb::Bool16 MotifInverser = vb::False, MotifMoins = vb::True, MotifMoinsPlus = vb::False, MotifPlus = vb::False;
extern std::shared_ptr<QTransform> MatricePreset;
// The motif picture's reduction when its texture was last built, and the
// size of the reduced motif.
inline float FacteurMotif = 1;
inline float MotifLargeur = 0, MotifHauteur = 0;

// The mixing palette (its tool is OutilPalette... of canvas/input): the
// "no reload" option and the 40-pixel comb (both kept while the program
// runs; PaletteOuverte is in document/state_retouche.h). One stroke on it
// keeps the comb's trail (five int32 a record: x, y, red, green, blue; 200
// rows of LargeurPeigne bristles); its accepted steps are CompteurTrait and
// whether the previous step's direction (AnglePrecedent) is set yet is
// AngleInitialise, the stroke state every brush shares.
inline vb::Bool16 PaletteSansRecharge = vb::False, PaletteGrandPeigne = vb::False;
extern std::vector<int32_t> TracePeigne;

} // namespace mod_Declaration

#endif
