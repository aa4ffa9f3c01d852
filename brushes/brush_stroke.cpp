/*
 * Holds the arithmetic of a raster stroke. A segment yields a number of dabs and a smoothed
 * direction, pressure yields each dab's side and strength, and the touched area is worked out in
 * picture pixels. Frame units and picture pixels are linked by the shared ImagePosition and
 * EchelleImage values: RectangleTouche goes one way, RectangleCadre the other, and the scales must
 * not be zero because the latter divides by them.
 */
#include "brushes/brush_stroke.h"

#include "brushes/state_brushes.h"
#include "brushes/state_stroke.h"
#include "canvas/input/state_input.h"
#include "canvas/state_canvas.h"
#include "core/mGDIPlus.h"
#include "document/state_clipboard.h"
#include "document/state_retouche.h"
#include "platform/vb_numbers.h"
#include "ui/state_dialogs.h"

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace brush_stroke {

namespace D = mod_Declaration;

namespace {

constexpr double Pi = 3.14159265358979323846;

// Nearest whole number, halves to even.
double N(double v) { return std::nearbyint(v); }

} // namespace

Pressions FacteursPression() {
    const double p = D::PressionStylet;
    Pressions f;
    if (vb::IsTrue(D::DispersionPression)) f.dispersion = p;
    if (vb::IsTrue(D::RotationPression)) f.rotation = p;
    if (vb::IsTrue(D::TaillePression) || vb::IsTrue(D::RejeuTrace)) f.taille = p;
    if (vb::IsTrue(D::OpacitePression)) f.opacite = p;
    return f;
}

int32_t NombreTampons(QPointF d, int32_t diametre, int32_t type) {
    const double dx = std::fabs(d.x()), dy = std::fabs(d.y());
    // A segment of (30, -50) with diameter 40 gives 50 * 10 / 40 = 12.5, rounded to 12 dabs, or 24
    // for type 4. A diameter of zero skips the division and gives one.
    int32_t n = diametre > 0 ? int32_t(N((dy >= dx ? dy : dx) * 10 / diametre)) : 1;
    if (n <= 0) n = 1;
    if (type == 4) n *= 2;
    return n;
}

double AngleSegment(QPointF u) {
    double a = mGDIPlus::CalculerAngle(u.x(), u.y());
    // Upward segments, and level ones to the right, get half a turn more than CalculerAngle
    // returns; a zero-length one does not.
    if (u.y() < 0 || (u.y() == 0 && u.x() > 0)) a += Pi;
    return a;
}

double LisserAngle(double precedent, double angle) {
    const double lisse = (4 * precedent + angle) / 5;
    // The step is a fifth of the turn, so a turn beyond pi / 2 is refused. From 1, an angle of 2
    // gives 1.2, while 3 would give 1.4, a move of 0.4 above 0.314, and 1 is kept.
    return std::fabs(lisse - precedent) > Pi / 10 ? precedent : lisse;
}

double AlphaDirection(double angleLisse) {
    // Doubling the angle puts the peak in mid-quadrant: pi / 4 gives sin(pi / 2) = 1, and the
    // strength falls to 0 at both ends.
    if (angleLisse > 0 && angleLisse < Pi / 2) return std::sin(2 * angleLisse);
    if (angleLisse > Pi && angleLisse < 3 * Pi / 2) return std::sin(2 * (angleLisse - Pi));
    return 0;
}

void PoserGrains(QPainter& g, const QRectF& cible, double ombre, double lumiere) {
    const QRectF source(0, 0, D::TaillePinceau, D::TaillePinceau);
    g.setOpacity(ombre);
    if (!D::ImageTachesOmbre.isNull()) g.drawImage(cible, D::ImageTachesOmbre, source);
    g.setOpacity(lumiere);
    if (!D::ImageTachesCouleur.isNull()) g.drawImage(cible, D::ImageTachesCouleur, source);
    // The painter is left at full opacity, not at the opacity it came with.
    g.setOpacity(1);
}

double CoteVariable(double d0, double pt, double variation, bool aleatoire, double rho) {
    // With d0 = 40, pt = 0.5 and variation 50, the plain side is (0.25 + 0.5) * 40 = 30; a random
    // one with rho = 0.2 is (1 - 0.25 + 0.05) * 40 = 32.
    const double t = variation / 100;
    if (aleatoire) return (1 - pt * t + pt * rho * t) * d0;
    return (pt * (1 - t) + t) * d0;
}

QRect RectangleTouche(QPointF p0, QPointF p1, double marge) {
    const double ex = D::EchelleImageX, ey = D::EchelleImageY;
    const double xl = std::min(p0.x(), p1.x()), xr = std::max(p0.x(), p1.x());
    const double yt = std::min(p0.y(), p1.y()), yb = std::max(p0.y(), p1.y());
    const int32_t gauche = int32_t(N(N((xl - D::ImagePositionX) * ex) - marge));
    const int32_t droite = int32_t(N(N((xr - D::ImagePositionX) * ex) + marge));
    const int32_t haut = int32_t(N(N((yt - D::ImagePositionY) * ey) - marge));
    const int32_t bas = int32_t(N(N((yb - D::ImagePositionY) * ey) + marge));
    // QRect corners are inclusive, hence the - 1. At scale 1 and position 0, x from 10 to 20 with
    // margin 5 covers columns 5 to 24.
    const QRect r(QPoint(gauche, haut), QPoint(droite - 1, bas - 1));
    return r.intersected(QRect(0, 0, D::ImageLargeur, D::ImageHauteur));
}

QRectF RectangleCadre(const QRect& pixels) {
    const double ex = D::EchelleImageX, ey = D::EchelleImageY;
    return QRectF(pixels.left() / ex + D::ImagePositionX, pixels.top() / ey + D::ImagePositionY,
                  pixels.width() / ex, pixels.height() / ey);
}

void DessinerPixels(QPainter& p, const QImage& image, const QRect& pixels) {
    if (pixels.isEmpty() || image.isNull()) return;
    // Canvas pixels a picture pixel spans; the margin covers one canvas
    // pixel and the smoothing's reach beyond it.
    const QTransform& t = p.worldTransform();
    const double parPixel =
        std::min(std::hypot(t.m11(), t.m12()) / D::EchelleImageX, std::hypot(t.m21(), t.m22()) / D::EchelleImageY);
    // A picture pixel spanning a quarter of a canvas pixel gives 2 + 4 = 6. The cap keeps the
    // conversion to int in range when the scale is tiny.
    const int marge = 2 + (parPixel > 0 ? int(std::min(std::ceil(1 / parPixel), 1e6)) : 0);
    const QRect large = pixels.adjusted(-marge, -marge, marge, marge).intersected(image.rect());
    p.drawImage(RectangleCadre(large), image, QRectF(large));
}

const std::array<float, 256>& TableNormalisation() {
    // Built once, on the first call; the returned reference stays valid until the program ends.
    static const std::array<float, 256> table = [] {
        std::array<float, 256> t{};
        for (size_t i = 0; i < t.size(); ++i) t[i] = float(double(i) / 255.0);
        return t;
    }();
    return table;
}

} // namespace brush_stroke
