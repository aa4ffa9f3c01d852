// Filters of picture retouching: the dispatcher of the current filter, the
// wrappers around the pixel engine's routines, their look-up tables and the
// preview on the canvas.
#ifndef FILTERS_MOD_FILTRE_H
#define FILTERS_MOD_FILTRE_H

#include <QColor>
#include <QImage>

#include <cstdint>
#include <optional>
#include <vector>

class CanvasGraphics;

namespace mod_Filtre {

void CalculerHistogramme();
void AppliquerContrasteLocal();
void CalculerEgaliseur();
void FlouterTampon();
void DefinirGammasFixes();

// The filter passes the ribbon's sliders start (each reads the parameters of
// filters/state_filters.h): box blur, detail; light/dark correction,
// equaliser, histogram stretch, lens (these four not built yet).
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
// Black-and-white outline filter of the working picture, then its preview.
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
// The filter-drag cursor while on-canvas adjustment is on, else the normal one.
void DefinirCurseurFiltre();

// The passes of the worker's job table (each reads the parameters of
// filters/state_filters.h, shows its preview and lowers its busy flag):
// Gaussian blurs, sharpening, dust removal, flattening, painting effect,
// contour, colour balance in CIELAB, vibrance, CIELAB gamma, noise
// reduction, sharpness, high pass. Sharpening, dust removal, colour balance,
// CIELAB gamma and high pass are built; the others wait for their wrappers.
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
// Direct filters of other wrappers: threshold, the morphology filters,
// mosaic, rock, emboss, colour reduction, levels. Not built.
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
void AppliquerNiveaux();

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

// Releases of the filter tables: fixed gammas, filter pictures, histogram,
// equaliser, and the look-up tables of the current filter.
void LibererGammasFixes();
void LibererImagesFiltre();
void LibererHistogramme();
void LibererEgaliseur();
void LibererTablesFiltre();
// Starts the progress display and freezes the canvas for a long preparation.
void DemarrerProgression();

} // namespace mod_Filtre

#endif
