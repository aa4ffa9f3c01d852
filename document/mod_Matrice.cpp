/*
 * Builds and extends affine matrices for turning, resizing and casting shadows, and multiplies 5 x
 * 5 colour matrices. The radian rotations share one pattern: turn about the origin, then append a
 * correcting translation from DecalageRotation, which expects radians while the matrix call gets
 * degrees. Append order matters throughout, since each appended step acts on the result of those
 * before it.
 */
#include "document/mod_Matrice.h"

#include "document/ObjetDessin.h"
#include "platform/gdip_matrix.h"

#include <QTransform>
#include <cmath>

namespace mod_Matrice {

namespace {

// The program's value of pi for turning radians into degrees.
constexpr double PiProgramme = 3.14159265;

float EnDegres(float angle) { return static_cast<float>(static_cast<double>(angle) * 180.0 / PiProgramme); }

// The translation that brings p back to its place after a rotation by t about
// the origin: p minus its image.
QPointF DecalageRotation(float t, float x, float y) {
    // In polar form, p minus its image reduces to a product of half-angle sines. For (10, 0) and a
    // quarter turn, r = 10 and f = 0 give (10, -10), which brings the image (0, 10) back to (10,
    // 0).
    const float r = static_cast<float>(std::hypot(static_cast<double>(x), static_cast<double>(y)));
    const double f = std::atan2(static_cast<double>(y), static_cast<double>(x));
    const double s = std::sin(t / 2.0);
    const float dx = static_cast<float>(2.0 * r * s * std::sin(f + t / 2.0));
    const float dy = static_cast<float>(-2.0 * r * s * std::cos(f + t / 2.0));
    return QPointF(dx, dy);
}

} // namespace

void TournerMatricePoint(QTransform& matrice, float angle, float x, float y) {
    qb::RotateMatrix(matrice, EnDegres(angle), qb::MatrixOrder::Append);
    const QPointF d = DecalageRotation(angle, x, y);
    qb::TranslateMatrix(matrice, d.x(), d.y(), qb::MatrixOrder::Append);
}

void TournerMatriceCadre(QTransform& matrice, float angle, float x, float y, float largeur, float hauteur) {
    // The turn acts before what the matrix already holds and the translation after it, so the
    // frame's centre surely stays put only when the matrix starts as identity.
    qb::RotateMatrix(matrice, EnDegres(angle), qb::MatrixOrder::Prepend);
    const QPointF d = DecalageRotation(angle, x + largeur / 2, y + hauteur / 2);
    qb::TranslateMatrix(matrice, d.x(), d.y(), qb::MatrixOrder::Append);
}

void TournerMatricePointDegres(QTransform& matrice, float angle, float x, float y) {
    qb::TranslateMatrix(matrice, -x, -y, qb::MatrixOrder::Append);
    qb::RotateMatrix(matrice, angle, qb::MatrixOrder::Append);
    qb::TranslateMatrix(matrice, x, y, qb::MatrixOrder::Append);
}

void RedimensionnerMatriceAncre(QTransform& matrice, int32_t ancre, float x, float y, float largeur, float hauteur,
                                float sx, float sy) {
    qb::ScaleMatrix(matrice, sx, sy, qb::MatrixOrder::Append);
    const long double gauche = (1.0L - sx) * x, haut = (1.0L - sy) * y;
    // Equals (1 - sx) times the right edge. With x = 10, largeur = 100 and sx = 2, the edge at 110
    // scales to 220 and droite = -110 returns it.
    const long double droite = gauche + (largeur - static_cast<long double>(sx) * largeur);
    const long double bas = haut + (hauteur - static_cast<long double>(sy) * hauteur);
    long double dx = 0, dy = 0;
    switch (ancre) {
    case 0: dx = gauche; dy = haut; break;
    case 1: dx = droite; dy = haut; break;
    case 3: dx = droite; dy = bas; break;
    case 4: dx = gauche; dy = bas; break;
    // Edge codes correct one axis; the other keeps its scale about the origin.
    case 5: dy = haut; break;
    case 6: dx = droite; break;
    case 7: dy = bas; break;
    case 8: dx = gauche; break;
    default: return; // the scale alone, about the origin
    }
    qb::TranslateMatrix(matrice, static_cast<float>(dx), static_cast<float>(dy), qb::MatrixOrder::Append);
}

void MultiplierMatrices5x5(const MatriceCouleur& a, const MatriceCouleur& b, MatriceCouleur& c) {
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 5; ++j) {
            // Cleared before the sum reads a and b, hence the need for a separate c.
            c[i][j] = 0;
            for (int k = 0; k < 5; ++k) c[i][j] = static_cast<float>(c[i][j] + a[i][k] * b[k][j]);
        }
}

std::optional<QTransform> MatriceOmbre(const ObjetDessin& objet) {
    using qb::MatrixOrder;
    const double g0 = objet.Gauche, t = objet.Haut, w = objet.Largeur, h = objet.Hauteur;
    // Both sizes are divisors below.
    if (w == 0 || h == 0) return std::nullopt;
    const double s = objet.FlouOmbre;
    const double sx = s / w + 1, sy = s / h + 1;
    const double dx = objet.CentreOmbre.X - g0 - w / 2, dy = objet.CentreOmbre.Y - t - h / 2;
    QTransform m;
    if (objet.ModeOmbre == 1) {
        qb::TranslateMatrix(m, -g0, -t, MatrixOrder::Append);
        qb::ScaleMatrix(m, sx, sy, MatrixOrder::Append);
        // Half the growth goes to each side: w = 100 and s = 10 give sx = 1.1 and a shift of -5.
        qb::TranslateMatrix(m, g0 - (sx - 1) * w / 2, t - (sy - 1) * h / 2, MatrixOrder::Append);
        qb::TranslateMatrix(m, dx, dy, MatrixOrder::Append);
    } else if (objet.ModeOmbre == 2) {
        qb::TranslateMatrix(m, 0, -t, MatrixOrder::Append);
        // The bottom edge t + h stays fixed while the top moves by dy, leaving a height of h - dy.
        qb::ScaleMatrix(m, 1, 1 - dy / h, MatrixOrder::Append);
        qb::TranslateMatrix(m, 0, dy + t, MatrixOrder::Append);
        // A shadow as tall as the object's displacement has no slant.
        const double f = (h != dy) ? -dx / (h - dy) : 0.0;
        qb::ShearMatrix(m, f, 0, MatrixOrder::Append);
        // Cancels the shear at the bottom edge, so the top alone slides by the full dx.
        qb::TranslateMatrix(m, -(h + t) * f, 0, MatrixOrder::Append);
        qb::TranslateMatrix(m, -g0, -t, MatrixOrder::Append);
        qb::ScaleMatrix(m, sx, sy, MatrixOrder::Append);
        // Vertical growth is split unevenly: h = 50 and s = 10 add 10, 8 above and 2 below.
        qb::TranslateMatrix(m, g0 - (sx - 1) * w / 2, t - (sy - 1) * h * 0.8, MatrixOrder::Append);
    }
    return m;
}

} // namespace mod_Matrice
