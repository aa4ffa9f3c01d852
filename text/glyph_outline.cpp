/*
 * Turns text into closed outlines that a page object can store. ContourTexte lays the text out as
 * a painter path, DepuisChemin flattens that path into points with types, and Segments turns those
 * into cubic records. The closing flag on the last point of a figure links the last two steps:
 * DepuisChemin sets it, and Segments draws the closing line from it.
 */
#include "text/glyph_outline.h"

#include "platform/vb_numbers.h"
#include "text/text_engine.h"

#include <QFontMetricsF>

namespace glyph_outline {

// The values are separate bits that PoliceGlyph tests one by one: bold with underline gives 5.
int Style(bool gras, bool italique, bool souligne) { return (gras ? 1 : 0) + (italique ? 2 : 0) + (souligne ? 4 : 0); }

bool PoliceGlyph(const QString& famille, int style, QFont& police) {
    const QString face = text_engine::FacePolice(famille);
    // On failure police is left as the caller passed it.
    if (face.isEmpty()) return false;
    police = QFont();
    police.setFamilies({face});
    // A size in pixels does not depend on the screen resolution, and switching hinting off keeps
    // the outline from being fitted to the pixel grid.
    police.setPixelSize(TaillePixels);
    police.setHintingPreference(QFont::PreferNoHinting);
    police.setBold((style & 1) != 0);
    police.setItalic((style & 2) != 0);
    police.setUnderline((style & 4) != 0);
    return true;
}

Contour ContourTexte(const QString& texte, const QString& famille, int style, QPointF haut) {
    QFont police;
    if (texte.isEmpty() || !PoliceGlyph(famille, style, police)) return {};
    QPainterPath chemin;
    // addText expects the baseline, so the ascent is added to the top: a top of 50 and an ascent
    // of 90 put it at 140.
    chemin.addText(haut + QPointF(0, QFontMetricsF(police).ascent()), police, texte);
    return DepuisChemin(chemin);
}

namespace {

uint8_t TypeElement(QPainterPath::ElementType type) {
    switch (type) {
    case QPainterPath::MoveToElement: return TypeDebut;
    case QPainterPath::LineToElement: return TypeLigne;
    // Covers the first control point of a curve and the two data elements after it, so one cubic
    // gives three Bezier points.
    default: return TypeBezier;
    }
}

// Ends the figure that began at index debut: drops the line that closed it
// onto its first point, leaves out a lone point, flags the last point.
void FermerFigure(Contour& c, size_t debut) {
    const size_t taille = c.Points.size();
    // A square drawn as a start and four lines has five points; the last repeats the first and
    // goes, leaving four with the types 0, 1, 1 and 0x81.
    if (taille - debut > 2 && c.Types.back() == TypeLigne && c.Points.back() == c.Points[debut]) {
        c.Points.pop_back();
        c.Types.pop_back();
    }
    if (c.Points.size() - debut < 2) {
        c.Points.resize(debut);
        c.Types.resize(debut);
        return;
    }
    c.Types.back() |= FermeFigure;
}

} // namespace

Contour DepuisChemin(const QPainterPath& chemin) {
    Contour c;
    const int n = chemin.elementCount();
    c.Points.reserve(size_t(n));
    c.Types.reserve(size_t(n));
    size_t debut = 0;
    for (int i = 0; i < n; ++i) {
        const QPainterPath::Element e = chemin.elementAt(i);
        if (e.isMoveTo()) {
            if (c.Points.size() > debut) FermerFigure(c, debut);
            // Read after FermerFigure, which may have removed points.
            debut = c.Points.size();
        }
        c.Points.push_back(PointF{vb::CSng(e.x), vb::CSng(e.y)});
        c.Types.push_back(TypeElement(e.type));
    }
    // No move follows the last figure, so it is ended here.
    if (c.Points.size() > debut) FermerFigure(c, debut);
    return c;
}

std::vector<NoeudChemin> Segments(const Contour& contour) {
    const std::vector<PointF>& p = contour.Points;
    const std::vector<uint8_t>& t = contour.Types;
    const int count = int(std::min(p.size(), t.size()));
    // Sized to the point count once: a contour never gives more segments than points.
    std::vector<NoeudChemin> s(static_cast<size_t>(count));
    int k = -1;
    int debutFigure = 0;
    // Each control point sits on its own end of the line, which makes the cubic straight.
    auto droit = [&](PointF a, PointF b) { s[size_t(++k)].Points = {a, a, b, b}; };
    auto cubique = [&](int i) { s[size_t(++k)].Points = {p[size_t(i)], p[size_t(i + 1)], p[size_t(i + 2)], p[size_t(i + 3)]}; };
    for (int i = 0; i < count; ++i) {
        const int type = t[size_t(i)];
        // A type above 3 carries the closing flag. The point starts no segment of its own except
        // the line back to the start of its figure. The four-point square thus gives three sides
        // and this closing one.
        if (type > TypeBezier) {
            if (k >= 0) droit(p[size_t(i)], s[size_t(debutFigure)].Points[0]);
            continue;
        }
        const int suivant = i == count - 1 ? -1 : t[size_t(i + 1)];
        // A figure cut short by the end of the points takes what is there.
        if (suivant == TypeBezier && i + 3 < count) {
            cubique(i);
            // With the loop's own step this advances three points, onto the end of the curve,
            // where the next segment begins.
            i += 2;
        } else if (i + 1 < count) {
            droit(p[size_t(i)], p[size_t(i + 1)]);
        } else {
            continue;
        }
        if (type == TypeDebut) {
            s[size_t(k)].DebutFigure = vb::True;
            debutFigure = k;
        }
    }
    // Drops the records that were not filled, since a cubic uses three points for one segment.
    s.resize(size_t(k + 1));
    return s;
}

} // namespace glyph_outline
