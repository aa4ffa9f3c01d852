/*
 * Each step helper builds one elementary QTransform and passes it to MultiplyMatrix, which alone
 * turns the order into a side of the product and updates the caller's matrix in place.
 */
#include "platform/gdip_matrix.h"

#include <cmath>

namespace qb {

// With a matrix that moves x by 10 and a step that doubles it, x = 1 becomes 22 when appended, 12
// when prepended.
void MultiplyMatrix(QTransform& matrix, const QTransform& step, MatrixOrder order) {
    // In QTransform's products the left factor acts first.
    matrix = order == MatrixOrder::Append ? matrix * step : step * matrix;
}

void TranslateMatrix(QTransform& matrix, double dx, double dy, MatrixOrder order) {
    MultiplyMatrix(matrix, QTransform::fromTranslate(dx, dy), order);
}

void ScaleMatrix(QTransform& matrix, double sx, double sy, MatrixOrder order) {
    MultiplyMatrix(matrix, QTransform::fromScale(sx, sy), order);
}

void RotateMatrix(QTransform& matrix, double degrees, MatrixOrder order) {
    const double radians = degrees * 3.14159265358979323846 / 180.0;
    const double c = std::cos(radians), s = std::sin(radians);
    MultiplyMatrix(matrix, QTransform(c, s, -s, c, 0, 0), order);
}

void ShearMatrix(QTransform& matrix, double shx, double shy, MatrixOrder order) {
    // shy comes first because it is m12: with shx 2 and shy 0, (0, 1) maps to (2, 1).
    MultiplyMatrix(matrix, QTransform(1, shy, shx, 1, 0, 0), order);
}

// Narrowing rounds each element, and the projective column is dropped.
std::array<float, 6> MatrixElements(const QTransform& matrix) {
    return {static_cast<float>(matrix.m11()), static_cast<float>(matrix.m12()),
            static_cast<float>(matrix.m21()), static_cast<float>(matrix.m22()),
            static_cast<float>(matrix.dx()),  static_cast<float>(matrix.dy())};
}

QTransform MatrixFromElements(const std::array<float, 6>& e) {
    return QTransform(e[0], e[1], e[2], e[3], e[4], e[5]);
}

} // namespace qb
