// RGB colours of the window controls and colour panes, their hue, saturation
// and brightness, the colour texts of SVG documents, and direct pixel access to
// pictures through the program's pixel byte array.
#ifndef CORE_MOD_GDI_H
#define CORE_MOD_GDI_H

#include "core/mGDIPlus.h"

#include <QColor>
#include <QImage>
#include <QString>
#include <cstdint>
#include <vector>

class QWidget;

namespace mod_GDI {

// Hue in degrees, saturation and brightness in percent.
struct CouleurHSB {
    double Teinte = 0;
    double Saturation = 0;
    double Brillance = 0;
};

// ---- RGB values -------------------------------------------------------------

void DecomposerRGB(uint32_t rgb, int32_t& red, int32_t& green, int32_t& blue);
void DecomposerRGBOctets(uint32_t rgb, uint8_t& red, uint8_t& green, uint8_t& blue);
// Bytes 0 and 2 exchanged, byte 3 cleared.
uint32_t InverserRougeBleu(uint32_t value);
// The plain RGB value of a colour: a system colour (top byte 0x80, the low
// bytes its index) takes the current palette's colour; a plain RGB value (top
// byte 0) stays as it is; anything else counts as black.
uint32_t ResolveColour(uint32_t colour);
// The colour of an RGB value (byte 0 red); byte 3 is ignored.
QColor ColourOfRgbValue(uint32_t rgb);

// Hue 0 is red. Components are rounded halves to even and kept within 0..255.
uint32_t ConvertirHSBEnRGB(const CouleurHSB& hsb);
// Hue measured with red and blue exchanged (blue 0, green 120, red 240), to
// match the hue strip of the colour panes. The colour is resolved first
// (ResolveColour).
CouleurHSB ConvertirRGBEnHSB(uint32_t colour);

// ---- SVG colour texts -------------------------------------------------------

// "#rgb" or "#rrggbb"; the first character is skipped whatever it is.
uint32_t ConvertirHexaEnCouleur(const QString& text);
// "rgb(r,g,b)" with numbers or percentages; text is trimmed in place.
uint32_t ConvertirFonctionRGB(QString& text);
// One of the 147 SVG colour keywords; text is trimmed and lower-cased in place.
// Anything else gives black.
uint32_t ConvertirNomEnCouleur(QString& text);

// ---- Pixel byte array -------------------------------------------------------

// Sizes bytes to width x 4 x height + 1 zeroed bytes and copies the area
// (0, 0, width, height) of the bitmap into it, rows from the top, each pixel as
// blue, green, red, alpha. With unlockNow the array is a copy and the lock is
// over; otherwise lock stays open and UnlockBitmapArray writes the array back.
// A size the bitmap does not have leaves the array zeroed and nothing locked.
void VerrouillerBitmapTableau(std::vector<uint8_t>& bytes, QImage& bitmap, mGDIPlus::BitmapData& lock,
                              int32_t width, int32_t height, bool unlockNow);
// Writes the locked array back into the bitmap and ends the lock. False when
// nothing was locked, or the array was resized or freed since the lock.
bool UnlockBitmapArray(QImage& bitmap, mGDIPlus::BitmapData& lock);

// ---- Pictures ---------------------------------------------------------------

// A picture that owns the bitmap's pixels (32-bit pictures need no palette).
QImage CreerPictureBitmap(QImage bitmap);
// The area (x, y, width, height) of the window as a picture: of its client
// area, or (client false) with the origin at the top-left of its frame.
// Parts that cannot be read stay black; no window or an empty size gives a
// null picture.
QImage CapturerFenetre(QWidget* window, bool client, int32_t x, int32_t y, int32_t width, int32_t height);

} // namespace mod_GDI

#endif
