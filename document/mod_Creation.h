// Adding drawing objects to the current page: shapes from a drawing gesture
// (rectangles, rounded rectangles, ellipses, stars and polygons), text frames,
// and the insert-file command.
#ifndef DOCUMENT_MOD_CREATION_H
#define DOCUMENT_MOD_CREATION_H

#include <cstdint>

struct ObjetDessin;

namespace mod_Creation {

// The current fill, second fill and border colours (RGB) as a new shape's
// ARGB colours, each with the current opacity as its alpha.
void Couleurs(ObjetDessin& objet);

// Asks the user for a picture, vector or document file and inserts it by its
// extension; sets mod_Declaration::InsertionAnnulee when the user cancels.
void InsererFichier();

// The gesture creators take the dragged rectangle in document pixels (left,
// top, width, height; width and height not negative). Each adds one object
// in the last free slot or a new one, puts it on top of the current layer,
// combines it with the current object when a combination mode is on (or
// makes it current) and redraws.

// A rectangle, or a rounded rectangle while mod_Declaration::RectangleArrondi
// is on. A zero width or height still gives an object.
void CreerRectangle(int32_t x, int32_t y, int32_t w, int32_t h);
// Eight segments: four corners of radius one sixth of the shorter side and
// four straight edges, clockwise from the right end of the top edge.
void CreerRectangleArrondi(int32_t x, int32_t y, int32_t w, int32_t h);
// The ellipse inscribed in the rectangle; nothing when w or h is 0.
void CreerEllipse(int32_t x, int32_t y, int32_t w, int32_t h);
// A star around the press point of the drag (mod_Declaration::SourisDepartX/Y,
// canvas pixels) reaching the current pointer, with the branch count, twist
// and curvature of the ribbon's star edits. The rectangle (document pixels,
// not rounded) places the gradient reference points only.
void CreerEtoile(float x, float y, float w, float h);
// An empty text frame on the rectangle, made current with the caret at its
// start; nothing when w or h is 0.
void CreerTexte(int32_t x, int32_t y, int32_t w, int32_t h);
// A new object fits: the last slot is free (and not slot 0), or the array
// can still grow.
bool PlaceObjetLibre();
// The record of an empty text frame on the rectangle (one empty run without
// fonts, no outline, identity matrix, current colours, opacity, border width
// and line spacing, the default name), on top of the current layer. Its
// index, or -1 when no slot is free. The caret, fonts, current object,
// redraw and undo are the caller's.
int32_t PoserCadreTexte(int32_t x, int32_t y, int32_t w, int32_t h);

// Gives object index (its current object) the picture file as its fill. Not built.
void RemplirObjetImage(const QString& path);

} // namespace mod_Creation

// Pictures: filling the current object with a picture file, converting an
// object into a picture object, and pictures from a scanner. A picture object
// owns its picture file, a numbered PNG of the temporary project folder.
// Each of them changes the object only once its picture is in hand: a picture
// that cannot be read or stored leaves the object as it was, and no object
// ever names a picture file that was not written.
#include "platform/vb_numbers.h"

#include <QSize>
#include <QString>
#include <array>
#include <cstdint>

namespace mod_Creation {

// Makes the picture in the file the fill of the current object (a text
// object keeps its kind; any other becomes a picture object). An empty path
// asks for a file and receives the chosen name. A file that gives no picture
// shows caption 181 with the file's ending and changes nothing.
void CreerObjetImage(QString& path);
// Asks for a picture file in the photos folder; the chosen name, which also
// becomes the next folder asked in, or an empty text when cancelled.
QString DemanderFichierImage();
// The same for a TIFF file, stored as PNG.
void CreerObjetImageTIFF(const QString& path);
// The same for the formats read through the imaging layer's other readers
// (camera raw, PSD, PCX, TGA...), stored as PNG.
void CreerObjetImageConvertie(const QString& path);

// Turns the current object (a shape or a text) into a picture object of what
// it shows, at the document's output resolution; leaves tool mode 14, or 18
// for the retouch variant.
void ConvertirObjetEnImage();
void ConvertirObjetEnImageRetouche();

// Adds one picture from the scanner as a new picture object fitted to the
// page; with sansRedessiner the canvas is left for the caller to redraw.
void CreerObjetScanner(vb::Bool16 sansRedessiner);

// Size in pixels of the picture that a conversion renders for an object of
// the given width and height (document units), by the page setup.
QSize TailleImageConversion(float largeur, float hauteur);
// Left, top, width and height of a scanned picture of IL x IH pixels fitted
// to the page on the reference canvas.
std::array<int32_t, 4> PlacementScanner(int32_t largeurImage, int32_t hauteurImage);

} // namespace mod_Creation

#endif
