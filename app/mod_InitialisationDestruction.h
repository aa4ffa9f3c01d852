// Start values of the shared state, the shared drawing resources (pens,
// brushes, fonts, drawing surfaces, cursors, marker pictures, preview
// tables), the screen scale and the sample strips of the main window, and the
// teardown of all of them at exit. Everything is owned by values: a "free"
// below is a reset of the variable to its empty value.
#ifndef APP_MOD_INITIALISATIONDESTRUCTION_H
#define APP_MOD_INITIALISATIONDESTRUCTION_H

#include "core/drawing_resources.h"

#include <QBrush>
#include <QCursor>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QRect>
#include <QSize>
#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class QComboBox;
class QFontComboBox;

namespace mod_InitialisationDestruction {

// ---- Global initialisation -------------------------------------------------

// Brings the shared state to its start values and builds the shared cursors,
// icons, marker pictures and tables. The first form finds out itself whether
// the Calibri face (or its metric-compatible stand-in) is installed.
void InitialiserGlobales();
void InitialiserGlobales(bool calibriInstallee);
// True when "Calibri", or the face that the font configuration puts in its
// place with the same metrics, is installed.
bool CalibriInstallee();
// Entry i of mod_Declaration::OctetEnFraction = i / 255.
void RemplirTableFractions();
// Builds the tool cursor of that name (table of tool cursors) from
// "StartIcones/<name>.ico" of the program folder. An unknown name, or a
// picture that cannot be read, stores nothing.
void CreerCurseur(const QString& name);
// The picture file (relative to the program folder) at that size; a null
// pixmap when it cannot be read.
QPixmap ChargerIcone(const QString& name, int32_t width, int32_t height);
// Always true: callers that choose between an older and a newer folder
// layout by the system's version take the newer one.
bool TesterVersionWindows();
// The temporary project folder that the main window's project list shows.
QString DossierProjetTemporaire();
// A cursor whose hot spot is (hot) in the picture's coordinates, even outside
// it: the picture is then padded so that it keeps its place about the pointer.
QCursor CurseurDepuisImage(const QImage& image, QPoint hot);

// ---- Start-up loaders, handle markers and preview tables -------------------

void ChargerImageSonde();
void ChargerImageCentreRotation();
void ChargerTableApercuSvg();
void ChargerTableApercuPdf();
void ChargerTableApercuEps();
void ChargerTableApercuAi();
// Reads one preview table file; a missing or unusable file gives the
// one-byte table of size 0 x 0, a short file leaves the missing pixels 0.
TableApercu LireTableApercu(const QString& path);
// The table as a picture, top row first; a null picture for an empty table.
QImage ImageTableApercu(const TableApercu& table);

// 48 x 48 cursors.
void CreerCurseurContraste();
void CreerCurseurBalanceCouleurs();
void CreerCurseurBalance();
void CreerCurseurDeplacerTexte();
void CreerCurseurCouperTexte();
void CreerCurseurCollerTexte();
// Cursors rotated by the angle (radians) about their centre, which is their
// hot spot; a rebuild replaces the previous cursor.
void CreerCurseurFlecheDroite(float angle);
void CreerCurseurFlecheBas(float angle);
void CreerCurseurRedimH(float angle);
void CreerCurseurRedimV(float angle);
void CreerCurseurIBeam(float angle);

// Places the filter probe at the middle of the drawing area of that size.
void InitialiserCentreSonde(float largeurZone, float hauteurZone);
// Places the rotation centre at the middle of the current object's hit region.
void PlacerCentreRotation();

// ---- Shared graphics resources ---------------------------------------------

// Makes the surfaces, fonts, image attributes, pens, brushes and layers-panel
// pictures. The two sizes are those of the brush cursor window's tip and
// profile previews; an empty size leaves that surface empty.
void CreerRessourcesGraphiques(QSize tailleCurseur = QSize(), QSize tailleProfil = QSize());
void CreerHachureRouge();
// The white backdrop of the whole reference canvas.
void CreerCacheVide();

// ---- Screen scale and sample strips of the main window ----------------------

// From the primary screen (logical pixels and dots per inch).
void CalculerEchelleEcran();
// From a screen of that many pixels at that many twips per pixel.
void CalculerEchelleEcran(int32_t largeurPixels, int32_t hauteurPixels, float twipsParPixel);
// Twips per pixel of a screen with that many logical dots per inch (15 at 96).
float TwipsParPixel(double pointsParPouce);
// Twips per pixel of the screen measured at start-up (15 x
// mod_Declaration::EchelleEcran; 15 before the measure).
float TwipsParPixelEcran();
// A window's design place, given in twips, in pixels of that screen (each
// value truncated): the fixed layouts of the small dialogs use it.
QRect EnPixels(int gauche, int haut, int largeur, int hauteur);
// Paints the hue strip (hues 0 to 239) onto the picture of the strip.
void DessinerBandeTeinte(QImage& picTeinte, float twipsParPixel);
// The sheet of hatch samples: 390 x 120, styles 0 to 51 in four rows of 13
// squares of 25 pixels, white on black.
QImage DessinerMotifsHachures();
// The gradient bar surface of that size and its 7 marker regions.
void PreparerBarreDegrade(QSize taille, float facteurAffichage);
// The margin bar surface of that size and its 4 marker regions.
void PreparerBarreMarges(QSize taille);
// Selects the current font in the font box; its change handler does nothing
// meanwhile (mod_Declaration::MajPoliceEnCours).
void RemplirComboPolices(QFontComboBox* fontCombo);
// Lists the filter plug-ins of mod_Declaration::DossierPlugIns in the combo.
void RemplirListePlugIns(QComboBox* combo);

// ---- Teardown -----------------------------------------------------------------

// Frees every shared drawing resource and the resources held by the objects,
// and empties the undo and page-store folders. Safe to call again.
void DetruireGlobales();
// Part of DetruireGlobales: pictures, caches, cursors and icons.
void DetruireIconesEtCaches();
// Makes and frees a surface.
void CreerSurface(SurfaceDessin& surface, int32_t largeur, int32_t hauteur);
void LibererSurface(SurfaceDessin& surface);

// ---- Language ----------------------------------------------------------------

// The language name stored in the preferences (PreferencesFichier::FichierLangue)
// with every ".txt" removed (case-sensitive) and the surrounding blanks
// trimmed: "English.txt   " gives "English".
QString LireNomLangue();

// Services later work builds; each does nothing yet.
// Places the rotation-centre handle region (40 by 60) at the centre of the canvas.
void InitialiserCentreRotation();

} // namespace mod_InitialisationDestruction

#endif
