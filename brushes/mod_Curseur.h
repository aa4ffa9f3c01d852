// The raster brush tip: its bitmap and what the stroke engines read of it,
// its profile table and coverage mask, the tip effects, the canvas cursor of
// every tool (the tip outline in picture editing) and the Alt / Shift+Alt
// drags that change the tip's diameter and hardness on the canvas.
#ifndef BRUSHES_MOD_CURSEUR_H
#define BRUSHES_MOD_CURSEUR_H

#include <QCursor>
#include <QImage>
#include <QPainterPath>
#include <QTransform>

#include <cstdint>
#include <optional>
#include <vector>

namespace mod_Curseur {

// ---- Tip bitmap ----
// Rebuilds the tip picture and everything derived from it (outline, texture,
// sizes, coverage mask, speckle layers, canvas cursor, tip icons) from the
// current settings; does nothing outside picture editing.
void CreerBitmapCurseur();
// The side of the tip square for the current sub-mode and brush, at least 2
// (a small diameter on a reduced picture would otherwise give an empty tip).
int32_t CoteCurseur();
// The tip transform: the flattening, the turn about the ellipse's centre and
// the vertical centring in the square of side cote.
QTransform MatriceCurseur(int32_t cote);
// Makes TamponCurseur n x n x 4 zero bytes.
void DimensionnerTamponCurseur(int32_t n);
// The edges of the brush cursor from the tip sliders. Not built.
void CalculerBordsCurseur();
// Shows the tip in the tip editor's view and as the ribbon's tip image (3020).
void ActualiserIconeCurseur(const QImage& image);
// The ribbon's tip image as last composed (null before the first build).
const QImage& IconeRuban();

// ---- Profile, coverage mask and tip effects (pixels: S x S x 4 bytes,
// blue, green, red, alpha, rows from the top) ----
// The value at t of the natural cubic spline through (0, y0), (255, y1),
// (510, y2).
double ValeurProfil(double y0, double y1, double y2, double t);
// TableProfil from the curve through the edge, centre and edge values.
void CalculerTableProfil(double bord, double centre);
// TableProfil from the brush opacity (the correction brush's own in its mode).
void CalculerProfilOpacite();
void CalculerMasqueCurseur(const std::vector<uint8_t>& pixels, int32_t w, int32_t h);
void AppliquerGrainAleatoire(std::vector<uint8_t>& pixels, int32_t S);
// p and m: the comb slider's position and maximum.
void AppliquerGrainSinus(std::vector<uint8_t>& pixels, int32_t S, double p, double m);
void AppliquerGrainDegrade(std::vector<uint8_t>& pixels, int32_t S);
void CreerTaches(int32_t n);
// The picture tip: FichierPinceau modulates the tip's alpha; a file that
// cannot be read leaves a transparent tip and is named once to the user.
void AppliquerImagePinceau(std::vector<uint8_t>& pixels, std::vector<uint8_t>& masque, int32_t S,
                           const QTransform& M);
void CreerMasqueForme(std::vector<uint8_t>& pixels, std::vector<uint8_t>& masque, int32_t S, const QTransform& M);

// ---- Canvas cursor ----
// The outline cursor (the correction brush's with its direction mark).
void CreerCurseurContour();
void CreerCurseurCorrecteur();
// The picture tip's edge from its mask (w x h x 4 bytes).
void CreerCurseurImage(const std::vector<uint8_t>& masque, int32_t w, int32_t h);
// Makes the picture the canvas cursor with its hot spot at its centre. Above
// the size that X11 and Wayland cursors take the outline is drawn over the
// canvas, following the pointer, under a blank cursor.
void AppliquerCurseurBitmap(const QImage& image);
// Largest cursor side the platform cursors take.
inline constexpr int32_t kTailleCurseurMax = 256;
// The last tip cursor made (its picture, hot spot at the centre).
const QImage& ImageCurseurCanevas();
// The outline is drawn over the canvas instead of as the cursor.
bool ContourEnSurcouche();
// Makes the icon the canvas's own cursor (the drawing box's); nothing when
// either is missing.
void AppliquerCurseurDessin(const std::optional<QCursor>& icone);

// ---- Cursor choice and canvas drags ----
void ChoisirCurseur();
// Builds the handles, the editor preview and the tip, then the cursor.
void InitialiserCurseur();
void DebuterChangementDiametre();
void DessinerChangementDiametre();
// Draws a path of tip units (the tip square 0..diameter) over the cached
// canvas view, flattened and turned as the tip and centred on the press point.
void DessinerFormeCurseur(QPainterPath chemin);
// Draws the hardness bar over the cached canvas view (canvas pixels): the
// rectangle white, its left part red in proportion to the hardness, a thin
// black outline; presented.
void DessinerBarreDurete(const QRectF& barre);
void ChangerDiametre();
void DebuterChangementDurete();
void DessinerChangementDurete();
void ChangerDurete();

// ---- Radius slider scale and the even-diameter rule ----
int32_t DiametreDePosition(double position);
double PositionDeDiametre(int32_t diametre);
// Sets TaillePinceau even (0 becomes 2) and RayonPinceau, at least 2.
void NormaliserDiametre();

} // namespace mod_Curseur

#endif
