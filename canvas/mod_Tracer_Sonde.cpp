// The colour probe of the filter preview: three bars of the sampled colour's
// channels, the marker picture, a line at the mean when the channels spread,
// and the spread's value. It samples the frame last presented (what the user
// sees), never the screen, so other windows over the canvas do not count.
#include "canvas/mod_Tracer.h"

#include "canvas/CanvasGraphics.h"
#include "canvas/state_canvas.h"
#include "canvas/state_view.h"
#include "core/state_resources.h"
#include "core/state_startup.h"
#include "platform/gdip_matrix.h"

#include <QLocale>
#include <cfenv>
#include <cmath>

namespace mod_Tracer {

namespace D = mod_Declaration;

namespace {

constexpr int32_t kLargeurSonde = 40;
constexpr int32_t kHauteurSonde = 60;
// Below this many pixels between the probe's top and the canvas bottom its
// bars would leave the canvas: it is drawn upside down.
constexpr int32_t kMargeRetournement = 320;

QTransform RotationDemiTour(int32_t x, int32_t y) {
    const QPointF centre(x + kLargeurSonde / 2.0, y + kHauteurSonde / 2.0);
    return QTransform::fromTranslate(-centre.x(), -centre.y()) * QTransform().rotate(-180) *
           QTransform::fromTranslate(centre.x(), centre.y());
}

// The presented frame's colour at p; black off the frame or before any frame.
void CouleurPresentee(QPoint p, int32_t& r, int32_t& v, int32_t& b) {
    const QImage image = ImagePresentee();
    const QRgb c = image.valid(p) ? image.pixel(p) : qRgb(0, 0, 0);
    r = qRed(c);
    v = qGreen(c);
    b = qBlue(c);
}

} // namespace

bool SondeRetournee(int32_t hauteurCanvas, int32_t sondeY) { return hauteurCanvas - sondeY < kMargeRetournement; }

QPoint PointEchantillonSonde(int32_t hauteurCanvas, int32_t sondeX, int32_t sondeY) {
    return QPoint(sondeX + 20, sondeY + (SondeRetournee(hauteurCanvas, sondeY) ? 49 : 11));
}

float EcartSonde(int32_t rouge, int32_t vert, int32_t bleu) {
    const float m = float(rouge + vert + bleu) / 3.0f;
    const float s = std::sqrt(((m - rouge) * (m - rouge) + (m - vert) * (m - vert) + (m - bleu) * (m - bleu)) / 3.0f);
    const int arrondi = std::fegetround();
    std::fesetround(FE_TONEAREST); // half to even
    const float d = std::nearbyint(s * 10.0f) / 10.0f;
    std::fesetround(arrondi);
    return d;
}

TraitsSonde TraitsPourEcart(float d) {
    TraitsSonde t;
    t.ligneBlanche = d > 1.0f;
    t.ligneNoire = d > 0.5f;
    t.valeur = t.ligneNoire ? d : 0.0f;
    return t;
}

void DessinerSonde(std::optional<QRgb> couleur) {
    CanvasGraphics& g = D::GraphicsCanvas;
    const int32_t x = D::CentreSondeX, y = D::CentreSondeY;
    const int32_t hauteurCanvas = g.Taille().height();
    g.ResetClip();
    const bool retournee = SondeRetournee(hauteurCanvas, y);
    const QTransform m = retournee ? RotationDemiTour(x, y) : QTransform();
    if (retournee) g.MultiplyTransform(m, qb::MatrixOrder::Prepend);

    int32_t r = 0, v = 0, b = 0;
    if (couleur) {
        r = qRed(*couleur);
        v = qGreen(*couleur);
        b = qBlue(*couleur);
    } else if (vb::IsTrue(D::SondeMemorisee)) {
        r = D::SondeRouge;
        v = D::SondeVert;
        b = D::SondeBleu;
    } else {
        CouleurPresentee(PointEchantillonSonde(hauteurCanvas, x, y), r, v, b);
    }

    const double haut = y + 40;
    g.DrawLine(D::PenRouge10, UniteStylo::Pixel, {x + 10.0, haut}, {x + 10.0, haut + r});
    g.DrawLine(D::PenVert10, UniteStylo::Pixel, {x + 20.0, haut}, {x + 20.0, haut + v});
    g.DrawLine(D::PenBleu10, UniteStylo::Pixel, {x + 30.0, haut}, {x + 30.0, haut + b});
    if (!D::ImageSonde.isNull()) g.DrawImage(D::ImageSonde, QRectF(x, y, kLargeurSonde, kHauteurSonde));

    const float moyenne = float(r + v + b) / 3.0f;
    const TraitsSonde traits = TraitsPourEcart(EcartSonde(r, v, b));
    const QPointF gauche(x, haut + moyenne), droite(x + kLargeurSonde, haut + moyenne);
    if (traits.ligneBlanche) g.DrawLine(QPen(QColor(255, 255, 255), 2), UniteStylo::Pixel, gauche, droite);
    if (traits.ligneNoire) g.DrawLine(D::PenNoir1, UniteStylo::Pixel, gauche, droite);

    g.ResetTransform();
    const double h = D::VarianteRuban15 ? 17 : 19;
    const double bx = x + 45;
    const double by = retournee ? m.map(QPointF(bx, haut + moyenne + h / 2)).y() : haut + moyenne - h / 2;
    g.FillRectangle(D::BrushBlanc, QRectF(bx - 2, by - 2, 34, h));
    if (D::PoliceArial8)
        g.DrawString(QLocale().toString(std::round(double(traits.valeur) * 10.0) / 10.0, 'g',
                                        QLocale::FloatingPointShortest),
                     *D::PoliceArial8, D::BrushNoir, QRectF(bx, by, 200, 20));
}

} // namespace mod_Tracer
