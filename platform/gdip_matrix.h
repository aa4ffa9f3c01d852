// GDI+ matrices are QTransforms: both map (x, y) to
// (m11 x + m21 y + dx, m12 x + m22 y + dy). GDI+ adds a step either after what
// the matrix holds (append) or before it (prepend); QTransform's own
// translate/rotate/scale always prepend. These helpers take the order.
#ifndef PLATFORM_GDIP_MATRIX_H
#define PLATFORM_GDIP_MATRIX_H

#include <QPointF>
#include <QTransform>
#include <array>

namespace qb {

enum class MatrixOrder { Prepend = 0, Append = 1 };

// Combines `step` with `matrix`: append = step acts after the matrix.
void MultiplyMatrix(QTransform& matrix, const QTransform& step, MatrixOrder order);
void TranslateMatrix(QTransform& matrix, double dx, double dy, MatrixOrder order);
void ScaleMatrix(QTransform& matrix, double sx, double sy, MatrixOrder order);
// Degrees; positive turns clockwise on screen (y axis down), as GDI+ does.
void RotateMatrix(QTransform& matrix, double degrees, MatrixOrder order);
void ShearMatrix(QTransform& matrix, double shx, double shy, MatrixOrder order);

// The six elements m11, m12, m21, m22, dx, dy as Singles, and back.
std::array<float, 6> MatrixElements(const QTransform& matrix);
QTransform MatrixFromElements(const std::array<float, 6>& elements);

} // namespace qb

#endif
