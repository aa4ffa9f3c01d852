// The text engine: the only code that shapes, measures and draws the text of
// runs, so that what the layout measures is exactly what the canvas, the page
// thumbnails, the object-to-picture conversion, print and PDF draw.
//
// Units. A run of size T points has an em of T x 4/3 document pixels, at any
// screen scale, zoom or device. Each string is shaped once (QTextLayout,
// HarfBuzz inside Qt) on a reference picture of 72 dots per inch, where a
// point is a pixel, with unhinted outlines and design metrics: advances then
// scale linearly with whatever transform draws them, and no measure depends on
// the screen, the zoom, a printer or a PDF.
//
// The measuring box. A measured string's box is its advance, trailing spaces
// left out, plus Marge() on each side, and one line of the font high. Glyphs
// are drawn Marge() in from the box's left edge, their baseline the font's
// ascent below its top. The layout's constants rely on that padding (see
// Marge()).
//
// Shaped strings are cached by font and text: every keystroke lays the whole
// object out again. The engine may be used from the thread that draws a
// composition while the user-interface thread waits for it.
#ifndef TEXT_TEXT_ENGINE_H
#define TEXT_TEXT_ENGINE_H

#include <QFont>
#include <QGlyphRun>
#include <QList>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <cstdint>
#include <vector>

class QBrush;
class QPainter;

namespace text_engine {

// The program's start size, and the bounds of the sizes that steer fonts.
inline constexpr float TailleDepart = 10.0F;
inline constexpr float TailleMinimale = 1.0F;
inline constexpr float TailleMaximale = 1638.0F;

// The size a run is measured and drawn at: a size of 0 or not a number (as a
// file may hold) is the start size; any other is held within the bounds.
float TailleUtilisable(float taille);

// The face that serves a family name: the family itself when the font
// database knows it, else the metric-compatible face that the font
// configuration answers for it (Arial: Liberation Sans, Times New Roman:
// Liberation Serif, Courier New: Liberation Mono, Calibri: Carlito); empty
// when the name is missing (answered by the default face).
QString FacePolice(const QString& famille);
bool PoliceInstallee(const QString& famille);

// The font a run is shaped with: the face of `famille` (the name itself when
// it has none), an em of TailleUtilisable(taille) x 4/3 pixels given as the
// point size of the 72-dpi reference, unhinted, with the style.
QFont PoliceRun(const QString& famille, float taille, bool gras, bool italique, bool souligne);

// The em of a font made by PoliceRun, in document pixels.
float Em(const QFont& police);

// The padding on each side of a measured string: 0.2 em. The layout places
// the next fragment of a line at X + w - 0.16 h, counts a line's text as
// LT + w - 0.25 h, moves the pen of justified text by w - 0.3 h and pulls each
// line left by 0.18 of its line height (1.5 x the size, 1.125 em), with w
// and h a measured box. With 0.2 em (h is about 1.15 em in these faces):
// fragments of two runs of one size stand about 0.1 em apart after the
// pull-back of 0.1 line height between runs, never overlapping; the pieces of
// a justified word cut by a change of format touch without overlapping; and
// the left bearing puts the first glyph back on the span's left end.
float Marge(const QFont& police);

// The box of a string: advance without trailing spaces plus both paddings,
// one line of the font high; an empty string measures 0 x 0.
QSizeF Mesurer(const QFont& police, const QString& texte);

// How many characters (UTF-16 code units) of the string fit a box of that
// width: the length of the first line of the string wrapped at word
// boundaries, or anywhere when a word is wider than the line, at the width
// less both paddings; spaces at the end of the line hang past it. 0 when not
// even the first character fits.
int32_t CompterTenant(const QFont& police, const QString& texte, float largeur);

// Where character k (0 to the length) starts, from the box's left edge.
float PositionCaractere(const QFont& police, const QString& texte, int32_t k);
// The same for every k from 0 to the length at once (one look-up in the
// cache): the character map measures whole fragments.
std::vector<float> PositionsCaracteres(const QFont& police, const QString& texte);

// The glyph runs drawn for the string, placed from the glyph origin (the
// box's left edge plus Marge, the box's top).
QList<QGlyphRun> Glyphes(const QFont& police, const QString& texte);

// Draws the string whose box has its top-left corner at `coin`, under the
// painter's transform, in the brush (underline as the font says).
void Dessiner(QPainter& painter, const QFont& police, const QString& texte, QPointF coin, const QBrush& brosse);

// Forgets every shaped string (the benchmarks measure a cold layout).
void ViderCache();

} // namespace text_engine

#endif
