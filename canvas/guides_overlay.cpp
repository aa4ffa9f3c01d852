/*
 * Turns the guide settings into lines and cells in document coordinates and draws them over the
 * page, and also composes and draws the document size label. The layout guides are computed afresh
 * at each drawing by one function without side effects, which both the canvas and the editing
 * backdrop use with their own pens. Ruler guides take another path: each stored position is
 * stretched to the edges of the visible canvas. The drawing functions that take a graphics object
 * can serve a target other than the canvas.
 */
#include "canvas/guides_overlay.h"

#include "canvas/CanvasGraphics.h"
#include "canvas/mod_Tracer.h"
#include "canvas/state_canvas.h"
#include "canvas/state_view.h"
#include "core/state_preferences.h"
#include "core/state_resources.h"
#include "document/ReglagesDocument.h"
#include "document/state_transformation.h"
#include "i18n/mod_Caption.h"

#include <QLocale>
#include <algorithm>

namespace D = mod_Declaration;

namespace guides_overlay {
namespace {

QRectF Page() { return QRectF(D::PageGauche, D::PageHaut, D::PageLargeur, D::PageHauteur); }

} // namespace

// Division lines split the page into n + 1 columns and m + 1 rows, and the gutter cells sit
// centred in these. With L = 0, W = 300, n = 2 and a proportional gutter of 10, cw is 100, gx is
// 9.5 and w is 90.5; cells start at 4.75, 104.75 and 204.75, leaving 4.75 on either side of the
// lines at 100 and 200.
Reperes CalculerReperes(const QRectF& page, int32_t n, int32_t m, int32_t gouttiere, bool proportionnelles) {
    Reperes r;
    const double L = page.x(), T = page.y(), W = page.width(), H = page.height();
    // A count past what the program draws (only a damaged setting holds
    // one) is drawn at that bound: n + 1 stays far from overflow and the
    // cells of the gutter grid stay a bounded list.
    n = std::clamp(n, 0, LignesRepereMax);
    m = std::clamp(m, 0, LignesRepereMax);
    if (gouttiere != 0) {
        const double cw = W / (n + 1), ch = H / (m + 1);
        double gx = 0, gy = 0;
        // Proportional gutters take their percentage from the column width and the row height
        // separately; otherwise the smaller of the two sets one gutter for both directions.
        if (proportionnelles) {
            gx = cw * gouttiere / 100.0 - 0.5;
            gy = ch * gouttiere / 100.0 - 0.5;
        } else {
            const double s = cw < ch ? cw : ch;
            gx = gy = s * gouttiere / 100.0 - 0.5;
        }
        // Taking off 0.5 can push a small gutter below zero: 1 percent of a 40-unit column gives
        // -0.1. At zero the cells simply touch on the division lines.
        gx = std::max(gx, 0.0);
        gy = std::max(gy, 0.0);
        const double w = (W - gx * (n + 1)) / (n + 1), h = (H - gy * (m + 1)) / (m + 1);
        for (int32_t ligne = 0; ligne <= m; ++ligne)
            for (int32_t colonne = 0; colonne <= n; ++colonne)
                r.cellules.emplace_back(L + colonne * (gx + w) + gx / 2, T + ligne * (gy + h) + gy / 2, w, h);
    }
    // Starting at 1 and ending at n leaves out the page edges, so a count of 0 gives no line.
    for (int32_t k = 1; k <= n; ++k) {
        const double x = L + k * W / (n + 1);
        r.verticales.emplace_back(x, T, x, T + H);
    }
    for (int32_t k = 1; k <= m; ++k) {
        const double y = T + k * H / (m + 1);
        r.horizontales.emplace_back(L, y, L + W, y);
    }
    return r;
}

// Undoes the view transform, screen = document * zoom + offset, for the top and bottom of the
// canvas. With an offset of 100, zoom 2 and a height of 800, the line runs from -50 to 350. The
// zoom must not be zero.
QLineF LigneGuideVertical(int32_t x) {
    return QLineF(x, -D::DecalageY / D::Zoom, x, (D::EcranRefHauteur - D::DecalageY) / D::Zoom);
}

QLineF LigneGuideHorizontal(int32_t y) {
    return QLineF(-D::DecalageX / D::Zoom, y, (D::EcranRefLargeur - D::DecalageX) / D::Zoom, y);
}

void DessinerReperesCache(CanvasGraphics& g) {
    // No gutter cells here, horizontal lines first, each with a white line
    // one pixel before it.
    const Reperes r = CalculerReperes(Page(), D::RepereLignesV, D::RepereLignesH, 0, false);
    for (const QLineF& l : r.horizontales) g.DrawLine(D::PenGris1, UniteStylo::Pixel, l.p1(), l.p2());
    for (const QLineF& l : r.horizontales) g.DrawLine(D::PenBlanc1, UniteStylo::Pixel, l.p1() - QPointF(0, 1), l.p2() - QPointF(0, 1));
    for (const QLineF& l : r.verticales) g.DrawLine(D::PenGris1, UniteStylo::Pixel, l.p1(), l.p2());
    for (const QLineF& l : r.verticales) g.DrawLine(D::PenBlanc1, UniteStylo::Pixel, l.p1() - QPointF(1, 0), l.p2() - QPointF(1, 0));
    // The white frame is one unit larger on each side, so it lies outside the black one instead of
    // covering it.
    if (D::RepereCadre) {
        const QRectF page = Page();
        g.DrawRectangle(D::PenNoir1, UniteStylo::Pixel, page);
        g.DrawRectangle(D::PenBlanc1, UniteStylo::Pixel, page.adjusted(-1, -1, 1, 1));
    }
}

} // namespace guides_overlay

namespace mod_Tracer {

void DessinerReperes(CanvasGraphics& g) {
    const guides_overlay::Reperes r = guides_overlay::CalculerReperes(
        guides_overlay::Page(), D::RepereLignesV, D::RepereLignesH, D::RepereGouttiere, vb::IsTrue(D::RepereProportions));
    // Each line twice: black (magenta for the cells) over a 2-pixel white line.
    for (const QRectF& c : r.cellules) {
        // The wider white pen has to come first, since drawn second it would hide the coloured
        // line.
        g.DrawRectangle(D::PenBlanc2, UniteStylo::Pixel, c);
        g.DrawRectangle(D::PenMagenta1, UniteStylo::Pixel, c);
    }
    for (const auto* lignes : {&r.verticales, &r.horizontales})
        for (const QLineF& l : *lignes) {
            g.DrawLine(D::PenBlanc2, UniteStylo::Pixel, l.p1(), l.p2());
            g.DrawLine(D::PenNoir1, UniteStylo::Pixel, l.p1(), l.p2());
        }
    if (D::RepereCadre) {
        g.DrawRectangle(D::PenBlanc2, UniteStylo::Pixel, guides_overlay::Page());
        g.DrawRectangle(D::PenNoir1, UniteStylo::Pixel, guides_overlay::Page());
    }
}

void DessinerGrillePage() { DessinerReperes(D::GraphicsCanvas); }

void DessinerGuides() {
    auto& g = D::GraphicsCanvas;
    // Element 0 of either array holds no guide.
    for (size_t i = 1; i < D::GuidesRegleV.size(); ++i) {
        const QLineF l = guides_overlay::LigneGuideVertical(D::GuidesRegleV[i].Position);
        g.DrawLine(D::PenBlanc2, UniteStylo::Pixel, l.p1(), l.p2());
        g.DrawLine(D::PenCyan1, UniteStylo::Pixel, l.p1(), l.p2());
    }
    for (size_t i = 1; i < D::GuidesRegleH.size(); ++i) {
        const QLineF l = guides_overlay::LigneGuideHorizontal(D::GuidesRegleH[i].Position);
        g.DrawLine(D::PenCyan1, UniteStylo::Pixel, l.p1(), l.p2());
    }
}

// Seven significant digits hide the noise of float values, so 210.1 does not show as 210.1000061,
// and 1200 gets no group separator. A physical page of 210 by 297 with GenrePage 1, FormatPapier 2
// and IndexDPI 3 reads "210 X 297 mm A4 / 300 dpi" below the caption.
QString ComposerTexteTaille() {
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    const auto nombre = [&locale](float v) { return locale.toString(double(v), 'g', 7); };
    QString texte = mod_Caption::CaptionOuVide(166) + QStringLiteral("\r\n") + nombre(D::DocLargeur) +
                    QStringLiteral(" X ") + nombre(D::DocHauteur);
    // Pixel documents end here and carry neither paper name nor resolution.
    if (!vb::IsTrue(D::FormatPhysique)) return texte + QStringLiteral(" Pixel");
    texte += QStringLiteral(" mm");
    static const char* const papiers[] = {" A6", " A5", " A4", " A3", " A2", " A1", " A0"};
    // The index is checked before the table is read; a value outside it adds no paper name, and
    // the resolution below follows the same rule.
    if (D::GenrePage == 1 && D::FormatPapier >= 0 && D::FormatPapier <= 6) texte += QLatin1String(papiers[D::FormatPapier]);
    static const char* const dpi[] = {" / 72 dpi", " / 96 dpi", " / 150 dpi", " / 300 dpi", " / 600 dpi"};
    if (D::IndexDPI >= 0 && D::IndexDPI <= 4) texte += QLatin1String(dpi[D::IndexDPI]);
    return texte;
}

void DessinerTailleDocument() {
    // Without the font there is nothing to draw with, so the label is left out.
    if (!D::PoliceArial8) return;
    QString texte = mod_Caption::CaptionOuVide(1109) + QStringLiteral("\r\n\r\n") + ComposerTexteTaille();
    texte.replace(QStringLiteral("\r\n"), QStringLiteral("\n")); // the painter breaks lines at line feeds only
    auto& g = D::GraphicsCanvas;
    // The transform is reset so that the label keeps its place and size whatever the zoom and
    // scroll; restoring the saved state gives later drawing its document coordinates back.
    const int32_t etat = g.Save();
    g.ResetTransform();
    g.DrawString(texte, *D::PoliceArial8, D::BrushNoir, QRectF(40, 40, 400, 100));
    g.Restore(etat);
}

void DessinerInfoPagination() { DessinerTailleDocument(); }

} // namespace mod_Tracer
