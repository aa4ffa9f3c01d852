// The outline of a typed character as the glyph tool turns it into a shape:
// the path of the character at an em of 100 pixels, walked into points and
// point types (0 figure start, 1 line end, 3 Bezier point, 0x80 added on the
// last point of each figure), and those points turned into the segment
// records of a page object, every figure closed by a straight segment.
#ifndef TEXT_GLYPH_OUTLINE_H
#define TEXT_GLYPH_OUTLINE_H

#include "document/ObjetDessin.h"

#include <QFont>
#include <QPainterPath>
#include <QPointF>
#include <QString>
#include <cstdint>
#include <vector>

namespace glyph_outline {

inline constexpr uint8_t TypeDebut = 0, TypeLigne = 1, TypeBezier = 3, FermeFigure = 0x80;
inline constexpr int TaillePixels = 100;

struct Contour {
    std::vector<PointF> Points;
    std::vector<uint8_t> Types;
};

// The style sum of the glyph font: bold 1, italic 2, underline 4.
int Style(bool gras, bool italique, bool souligne);
// The font of the outline: the face that serves famille (text_engine's
// resolution), an em of 100 pixels, the style sum's attributes. False when
// no face serves the family.
bool PoliceGlyph(const QString& famille, int style, QFont& police);
// The outline of texte with the top of its layout box at haut (the baseline
// one ascent lower); empty when the family is not found or the text has no
// outline.
Contour ContourTexte(const QString& texte, const QString& famille, int style, QPointF haut);
// The points and types of a path. A figure of one point is left out, and a
// line back onto a figure's first point (how a closed subpath ends) is
// dropped: the closing flag stands for it.
Contour DepuisChemin(const QPainterPath& chemin);
// The segment records of a contour: one per point taken, a cubic taking
// three points, a straight segment stored as a degenerate cubic, and a
// straight segment from each figure's last point back to its first point.
std::vector<NoeudChemin> Segments(const Contour& contour);

} // namespace glyph_outline

#endif
