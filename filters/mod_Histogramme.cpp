// The live histogram: the counts of the previewed pixels drawn as filled
// curves with a drop shadow in a box over the lower left corner of the canvas.
#include "filters/mod_Histogramme.h"

#include "canvas/state_canvas.h"
#include "core/state_resources.h"
#include "document/state_project.h"
#include "document/state_retouche.h"
#include "document/state_transformation.h"
#include "document/tool_modes.h"
#include "tarnwick/tarnwick.h"
#include "ui/state_ribbon.h"

#include <QColor>
#include <QPainterPath>
#include <QPen>

namespace mod_Histogramme {

namespace D = mod_Declaration;

namespace {

// Colours are 0xAARRGGBB. The Plein shades fill and the Trait shades draw lines, while kRouge does
// both. The shadow is black at alpha 80 of 255 and the grid grey at alpha 20.
constexpr QRgb kRouge = 0xFFF00000, kVertPlein = 0xFF009600, kVertTrait = 0xFF00FF00, kBleuPlein = 0xFF0000FF,
               kBleuTrait = 0xB40000FF, kJaune = 0xFFFFFF00, kMagenta = 0xFFFF00FF, kCyan = 0xFF00FFFF,
               kGris = 0xFFC8C8C8, kOmbre = 0x50000000, kGrille = 0x14C8C8C8;

// The y coordinates in the box of the mean-level, red, green and blue curves,
// for levels 0 to 255, refilled at each drawing.
std::array<float, 256> CourbeL{}, CourbeR{}, CourbeV{}, CourbeB{};

// fromRgba keeps the alpha byte; building a QColor straight from the QRgb would drop it and make
// the shadow and grid opaque.
QColor Argb(QRgb c) { return QColor::fromRgba(c); }

bool ADessiner() {
    // Widened to 64 bits before multiplying so that large sizes cannot overflow. The buffer length
    // is checked here because FA_HistoRelatif receives only a bare pointer: a 100 x 50 preview
    // needs at least 20000 bytes.
    const int64_t pixels = int64_t(D::LargeurApercu) * D::HauteurApercu;
    return D::SousModeOutil == tool_modes::RetoucheFiltre && !vb::IsTrue(D::FiltreMasqueOuvert) &&
           !vb::IsTrue(D::EditionMasque) && vb::IsTrue(D::HistogrammeVisible) && !D::sImage.isNull() &&
           !D::sData.empty() && pixels > 0 && int64_t(D::sData.size()) >= pixels * 4;
}

// The path is left open. Both ends lie on the baseline, so a fill closes along it, while a stroke
// draws no line back across the box.
QPainterPath Chemin(const std::array<float, 256>& courbe) {
    const std::array<QPointF, 258> points = PointsCourbe(courbe);
    QPainterPath chemin(points[0]);
    for (size_t i = 1; i < points.size(); ++i) chemin.lineTo(points[i]);
    return chemin;
}

void Grille(CanvasGraphics& g) {
    const QPen stylo(Argb(kGrille), 0.1);
    for (int k = 0; k <= 10; ++k) g.DrawLine(stylo, UniteStylo::Pixel, {38.3 * k, 0}, {38.3 * k, kHauteurBoite});
    for (int k = 0; k <= 6; ++k) {
        // kHauteurBoite is a double, so the division keeps its fraction and the rows lie about
        // 26.67 apart.
        const double y = kHauteurBoite / 6 * k;
        g.DrawLine(stylo, UniteStylo::Pixel, {0, y}, {kLargeurBoite, y});
    }
}

// The shadow lies 3 pixels up and left of the fill.
void RemplirOmbre(CanvasGraphics& g, const QPainterPath& chemin, QRgb couleur) {
    g.TranslateTransform(-3, -3, qb::MatrixOrder::Prepend);
    g.FillPath(QBrush(Argb(kOmbre)), chemin);
    // Undoes the first shift exactly, so the next curve starts from the same transform. The fill
    // comes second to cover its own shadow.
    g.TranslateTransform(3, 3, qb::MatrixOrder::Prepend);
    g.FillPath(QBrush(Argb(couleur)), chemin);
}

void Tracer(CanvasGraphics& g) {
    // Must run before the paths are built, since it refills the four shared arrays they read. The
    // canvas lock held by DessinerHistogramme covers this.
    FA_HistoRelatif(D::sData.data(), D::LargeurApercu, D::HauteurApercu, CourbeL.data(),
                    CourbeR.data(), CourbeV.data(), CourbeB.data(), float(kHauteurBoite), 40.0f);
    const QPainterPath l = Chemin(CourbeL), r = Chemin(CourbeR), v = Chemin(CourbeV), b = Chemin(CourbeB);
    Grille(g);
    switch (D::StyleHistogramme) {
    case 0: {
        RemplirOmbre(g, b, kBleuPlein);
        RemplirOmbre(g, v, kVertPlein);
        RemplirOmbre(g, r, kRouge);
        // Overlaps are painted after the single channels, in the additive mix of their colours.
        // The grey area common to all three comes last, or the pairs would hide it.
        const QPainterPath rv = r.intersected(v);
        RemplirOmbre(g, rv, kJaune);
        RemplirOmbre(g, r.intersected(b), kMagenta);
        RemplirOmbre(g, v.intersected(b), kCyan);
        RemplirOmbre(g, rv.intersected(b), kGris);
        break;
    }
    case 1:
        RemplirOmbre(g, l, kGris);
        g.DrawPath(QPen(Argb(kRouge), 1), UniteStylo::Pixel, r);
        g.DrawPath(QPen(Argb(kVertTrait), 1), UniteStylo::Pixel, v);
        g.DrawPath(QPen(Argb(kBleuTrait), 1), UniteStylo::Pixel, b);
        break;
    case 2: RemplirOmbre(g, r, kRouge); break;
    case 3: RemplirOmbre(g, v, kVertPlein); break;
    case 4: RemplirOmbre(g, b, kBleuPlein); break;
    // An unlisted style still shows the grid, which is already drawn by now.
    default: break;
    }
}

} // namespace

std::array<QPointF, 258> PointsCourbe(const std::array<float, 256>& courbe) {
    std::array<QPointF, 258> points;
    points[0] = QPointF(0, kHauteurBoite);
    // Level i - 1 sits at i x 380 / 255, so level 0 is at about 1.49 and level 127 at about 190.7.
    for (int i = 1; i <= 256; ++i) points[i] = QPointF(float(i * 380.0f / 255.0f), courbe[i - 1]);
    points[257] = QPointF(kLargeurBoite, kHauteurBoite);
    // Indices 1 to 3 are levels 0 to 2, and 254 to 256 are levels 253 to 255. Their counts never
    // show, however high.
    for (const int i : {1, 2, 3, 254, 255, 256}) points[i].setY(kHauteurBoite);
    return points;
}

void DessinerHistogramme() {
    if (!ADessiner()) return;
    CanvasGraphics& g = D::GraphicsCanvas;
    // Taken before EstPret so that the readiness test, the drawing and the final Restore all
    // happen under one lock.
    auto verrou = g.Verrouiller();
    if (!g.EstPret()) return;
    // Saved before the clip and transform are reset, so that Restore brings back the caller's.
    const int32_t jeton = g.Save();
    g.ResetClip();
    g.ResetTransform();
    // On a canvas 600 pixels high the box runs from y 410 to 570, leaving 30 pixels below it.
    g.TranslateTransform(10, g.Taille().height() - 190, qb::MatrixOrder::Append);
    Tracer(g);
    g.Restore(jeton);
}

} // namespace mod_Histogramme
