// Filters of picture retouching: the dispatcher of the current filter, the
// wrappers around the pixel engine's routines, their look-up tables and the
// preview on the canvas.
#ifndef FILTERS_MOD_FILTRE_H
#define FILTERS_MOD_FILTRE_H

#include <QColor>
#include <QImage>
#include <QPointF>

#include <cstdint>
#include <mutex>
#include <optional>
#include <vector>

class CanvasGraphics;

namespace mod_Filtre {

// The preparations of the tone filters, once per filter edit, for the
// reduced copy and the working picture: the red, green and blue histograms
// of the untouched pixels (every pixel counts); the light/dark filter's
// tables and bar markers (both at the middle, 128), with its detail layers
// (sDataSource, DataSource: the untouched pixels' high pass against their
// blur of radius 40 at full size, shifted by 130 and stretched) when
// WindowsVistaOuPlus; the equalised pictures (DataEqua, sDataEqua), blended
// in at the equaliser's level and previewed unless it is 0.
void CalculerHistogramme();
void PreparerClairFonce();
void AppliquerContrasteLocal();
void CalculerEgaliseur();
void FlouterTampon();
void DefinirGammasFixes();
// The levels filter's gamma exponent of each middle position: 10 at 0, 1
// at 127, about 0.9613 at 128 and 0.0794 at 255.
void CalculerTableGamma();
// Light/dark contrast: about 49.95 (neutral) for slope and dark amount 0.
float ContrasteClairFonce(int32_t pente, int32_t fonce);
// The vibrance routine's base: 255 - vibrance x 150 / 255 (whole part) above
// 0, else 255.
int32_t BaseVibrance(int32_t vibrance);
// The detail layer's blur radius on the reduced copy: 40 scaled to its width.
int32_t RayonDetailApercu(int32_t largeurApercu, int32_t largeurImage);

// The filter passes the ribbon's sliders start (each reads the parameters of
// filters/state_filters.h): box blur, detail; light/dark correction,
// equaliser, histogram stretch, lens. The last four run again while the
// values they read moved, and stop after a preview pass made once the slider
// was released (its full pass follows); a table or prepared picture they
// need that is missing leaves the picture as it was.
void AppliquerFlou();
void AppliquerClairFonce();
void AppliquerEgaliseur();
void AppliquerDetail();
void AppliquerEtirement();
void AppliquerLentille();

// The automatic-correction chooser.
void AfficherChance();

// The wrappers of the tone and colour filters (each reads the parameters
// of filters/state_filters.h, works on the set ApercuRapide chooses, runs
// again while the values it read moved during its pass, and ends with the
// preview drawn and the busy flag lowered on the user-interface thread).
void AppliquerBrillanceContraste();
void AppliquerSaturation();
void AppliquerHSB();
void AppliquerNoirBlanc();
// The strong Gaussian blur's fast variant: FlouterBitmap on the working picture.
void AppliquerFlouRapide();

// Blurs a whole 32-bit picture in place with a separable Gaussian of the
// radius (clamped to 0 to 255; standard deviation a third of it).
void FlouterBitmap(QImage& image, int32_t rayon);
double SigmaFlou(int32_t rayon);

// Routine parameters derived from the controls' values.
// Contrast factor of brightness/contrast: 0 at -100, 49.95 at 0, 207.9 at 100.
float FacteurContraste(int32_t contraste);
// Colour factor of hue/saturation/brightness: 0.1 at -50, 1 at 0, 10 at 50.
float FacteurCouleurHSB(int32_t valeur);
// Grey offset of the Gaussian high pass: 127 at radius 1 down to 120 at 12.
int32_t DecalagePasseHaut(int32_t rayon);
// Box-blur radius on the reduced copy: scale x value, halves to even.
int32_t RayonApercuFlou(float echelle, int32_t valeur);

// Pre-blurs of the working pixels into DataSource: the Gaussian one of the
// sharpening filter, and the high pass's (Gaussian passes or one box blur).
void CreerSourceFloue();
// Byte offsets of the pixels of a W x H picture, (W + 1) x (H + 1) entries,
// x fastest: (x, y) = 4 (y W + x), (0, H) = 4 W H, the rest 0.
std::vector<int32_t> ConstruireTopo(int32_t largeur, int32_t hauteur);
// The comb brush's offsets: 0, 5, 10... cell by cell in row order while
// they do not exceed 4 W H; the rest 0.
std::vector<int32_t> ConstruireTopoPeigne(int32_t largeur, int32_t hauteur);

// Runs the current filter (directly or on the worker) with the progress bar.
void AppliquerFiltre();
// Black-and-white cut-out of the working picture: its light pixels (blue
// 100 or more) become transparent, the others take the colour the picture
// had when its edit began (SAVDAT0.dat of the picture undo folder) and
// become opaque. Without that dump it refuses with a message.
void AppliquerDetourNB();
// Refreshes the filter preview after a change of channel view: the untouched
// picture is no longer shown; the channel view (cleared first with
// ReinitialiserVueCanal) is drawn at once, else the filter timer redraws.
void RafraichirApercuFiltre(bool ReinitialiserVueCanal);
// The preview: the cached view, the previewed picture (the untouched one
// while ApercuDesactive, the reduced copy while ApercuRapide unless
// ImageTravailForcee, else the working picture) clipped to the object, the
// selection outline, the gizmo of the filter being dragged and, unless
// SansSonde, the CIELAB balance's probe; presented. A call made while
// SauterApercu is set only clears it.
void DessinerApercuFiltre(bool SansSonde, bool ImageTravailForcee);
// The gizmo the button held on the canvas shows: 0 none, 1 brightness and
// contrast cross, 2 CIELAB balance, 3 colour triad, 4 triad and gamma,
// 5 triad and saturation.
int32_t GizmoFiltre();
// Draws that gizmo around the press point (canvas pixels), unless MasquerGizmo.
void DessinerGizmo(CanvasGraphics& g);
// The triad's swatch colour; none when a channel leaves 0..255 (then the
// swatch's right half stays unfilled).
std::optional<QColor> CouleurPastille(int32_t rouge, int32_t vert, int32_t bleu);
// The colour the preview's probe shows for the fresh sample, keeping the
// sample while the reduced copy is previewed.
QRgb CouleurSondeApercu(QRgb fraiche);
// The probe dragged: the cached view, and the probe over the frozen frame's
// colour, which it keeps (SondeLue); presented.
void DessinerPipette();
// The centre marker dragged: the cached view, and with the rotation handles
// shown the marker and its two guide lines; presented.
void DessinerMarqueurCentre();
// The filter-drag cursor while on-canvas adjustment is on, else the arrow.
void DefinirCurseurFiltre();
// The probe dragged (canvas pixels): its hit region follows the pointer's
// move since the last event, its top-left becomes the pointer minus
// (20, 30), and it is drawn over the frozen frame.
void DeplacerPipette();
// The centre marker dragged: its hit region follows the pointer's move over
// the zoom, its centre becomes the pointer in document coordinates, drawn.
void DeplacerMarqueurCentre();

// The colour filters tuned by a drag on the picture (filter sub-mode): the
// press (Shift: its modifier mask) starts the reduced-copy preview and puts
// the dragged group's values back at 0; each move with no modifier, or with
// Ctrl alone, sets the values from the pointer's displacement from the press
// point and previews them unless a pass is running; the release moves the
// sliders to the values and starts the full pass (nothing more after a
// probe drag, or for a filter without a canvas drag).
void DebuterReglageFiltre(int16_t Shift);
void ReglerFiltreSouris();
void ReglerFiltreSourisCtrl();
void TerminerReglageFiltre();
// A displacement d scaled by a slider: half its width reaches its maximum,
// held in its range (whole numbers, halves to even).
int32_t EchelleCurseur(double d, double maximum, double minimum, double largeur);
// The triad's values for a displacement (right, up): twice its projections
// on green (up), red (lower left) and blue (lower right), at most limite
// and, with borneBasse, at least 0.
struct Triade {
    int32_t rouge, vert, bleu;
};
Triade CalculerTriade(QPointF deplacement, int32_t limite, bool borneBasse);

// The passes of the worker's job table (each reads the parameters of
// filters/state_filters.h, shows its preview and lowers its busy flag):
// Gaussian blurs, sharpening, dust removal, flattening, painting effect,
// contour, colour balance in CIELAB, vibrance, CIELAB gamma, noise
// reduction, sharpness, high pass. The blurs, sharpening, flattening,
// painting, contour and noise reduction are one pass on the whole working
// picture whatever the preview flag says.
void AppliquerFlouGaussien();
void AppliquerFlouGaussien99();
void AppliquerAccentuer();
void AppliquerDepoussierage();
void AppliquerAPlat();
void AppliquerPeinture();
void AppliquerContour();
void AppliquerBalanceCouleurs();
void AppliquerVibrance();
void AppliquerGammaLab();
void AppliquerReductionBruit();
void AppliquerNettete();
void AppliquerPasseHaut();
// Direct filters: threshold, the morphology filters (erosion, dilation,
// thinning of the fill colour's shapes and of the background's, colour
// inversion: one pass each on the working picture), mosaic, rock, emboss
// (run again while their slider moved, from the untouched pixels), colour
// reduction (the whole picture reduced to NiveauConversion colours), levels.
void AppliquerSeuil();
void AppliquerErosion();
void AppliquerDilatation();
void AppliquerAmincissement();
void AppliquerAmincissementInverse();
void AppliquerInversion();
void AppliquerMosaique();
void AppliquerRoche();
void AppliquerRelief();
void AppliquerReductionCouleurs();
// The tone dialogs' passes, one each call on the set ApercuRapide chooses:
// the curves (the dialog's tables and mode as they stand when the pass
// starts; on its worker or inline), the levels (nothing while its dialog is
// hidden), the selective correction around the fill colour (again while
// its red, green or blue change moved during the pass).
void AppliquerCourbes();
// The lock under which the curves dialog writes its tables and mode and
// the curves pass copies them.
std::mutex& VerrouCourbes();
void AppliquerNiveaux();
void AppliquerCorrectionSelective();

// The route of a filter: its routine, the worker reason (-1: direct), and
// for a worker route what it disables first and whether it clears the stop
// flag. Null for a family and selector without a routine.
struct Route {
    int32_t famille, selecteur, commande;
    void (*routine)();
    int32_t raison;
    // The holder's spin edits the route disables: 1 noise, 2 flat areas,
    // 3 contour, 4 painting; 0 none.
    int32_t saisies;
    bool arret;
};
const Route* TrouverRoute(int32_t famille, int32_t selecteur);
// Enables or disables the holder's spin edits of a route's group (the
// numbers of Route::saisies; 0 touches nothing).
void ActiverSaisies(int32_t saisies, bool actif);
// The route of the current filter choice.
const Route* RouteCourante();

// The look-up tables (filters/state_filter_tables.h), each read from its
// cache file or computed and written: bell, gamma family, curve powers,
// saturation, simple gamma family, the four fixed gammas (DefinirGammasFixes:
// 1, 2 and 5), the CIELAB set and the RGB set.
void DefinirDonneesCloche();
void DefinirDonneesGamma();
void DefinirDonneesCourbe();
void DefinirDonneesSaturation();
void DefinirDonneesGammaSimple();
void DefinirGammaFixe06();
void DefinirGammaFixe1();
void DefinirGammaFixe2();
void DefinirGammaFixe5();
void DefinirDonneesLab();
void DefinirDonneesRGB();
// The ten big tables of the filter sub-mode, loaded once (with the progress
// bar) until released.
void PreparerTablesFiltre();
void ChargerTablesFiltre();
// What a load of the tables gives back on the user-interface thread: bar
// hidden, progress timer off, canvas no longer frozen.
void TerminerChargementTables();
// The ending of the CIELAB tables computed as a worker job: the wait window
// unloaded, the load's ending, then the busy flag down.
void TerminerDonneesLab();

// Releases of the filter tables: fixed gammas, filter pictures, histogram,
// equaliser, and the look-up tables of the current filter.
void LibererGammasFixes();
void LibererImagesFiltre();
void LibererHistogramme();
void LibererEgaliseur();
void LibererTablesFiltre();

} // namespace mod_Filtre

#endif
