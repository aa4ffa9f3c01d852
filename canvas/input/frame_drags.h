// Dragging the eight handles of the contour frame around the current object
// or the selection: in resize mode (CadreRotation off) the frame scales about
// the side or corner opposite the handle, corners keeping its proportions; in
// rotate mode the corners turn the content about the frame's centre and the
// edge handles skew it about its middle line or column.
//
// Each mouse move builds one matrix taking the frame from the previous pointer
// position (SourisPixelX, SourisPixelY) to the current one and applies it to
// the objects at once; nothing is accumulated over the gesture. The frame is
// the one the last redraw drew (CadreSelection, document units). Nothing is
// redrawn and no undo state is taken here: the mouse-move handler redraws and
// the release takes the snapshot.
#ifndef CANVAS_INPUT_FRAME_DRAGS_H
#define CANVAS_INPUT_FRAME_DRAGS_H

#include "document/PointsNoeud.h"

#include <QPointF>
#include <cstdint>

class QTransform;

namespace frame_drags {

// The anchor code (mod_Matrice::RedimensionnerMatriceAncre) kept fixed while
// handle 1 to 8 is dragged; -1 for any other number.
int32_t AncrePoignee(int32_t poignee);

// One resize step of handle `poignee` on the frame: (dx, dy) the pointer's
// step, (px, py) the pointer and qx the previous pointer's x, all in document
// units. False when the step is ignored: it would shrink a side already below
// 5 units, or the frame is flat along a side the handle scales (no ratio can
// be taken of a zero side).
bool MatriceRedimensionnement(int32_t poignee, const RectangleF& cadre, float dx, float dy, float px, float py,
                              float qx, QTransform& m);

// The point the corners turn about: the frame's centre less 0.52 in each
// direction, or, on the blend layer of picture mode, the centre marker's
// reference point.
QPointF CentreRotation(const RectangleF& cadre);
// The direction of (px, py) seen from (cx, cy), counter-clockwise on the
// screen: 0 to the left, pi/2 below, pi to the right, -pi/2 above.
double AnglePoint(double px, double py, double cx, double cy);
// The turn from angle a0 to a1, brought into (-pi, pi]: a pointer crossing
// the line through the centre never turns the content half a turn.
double EcartAngle(double a1, double a0);

// One rotate or skew step of handle `poignee`: corners turn by the pointer's
// turn about `centre` from (qx, qy) to (px, py); edges skew by the pointer's
// step (dx, dy). False when the step changes nothing it can compute (a flat
// frame along the skew's side).
bool MatriceRotation(int32_t poignee, const RectangleF& cadre, QPointF centre, float px, float py, float qx,
                     float qy, float dx, float dy, QTransform& m);

// The mouse-move steps of the two modes, on the shared state: x, y the
// pointer in canvas pixels. Nothing happens without a current object or
// when the handle kind is not PoigneeContour. With a multi-selection every
// selected object gets the same matrix, otherwise the current object.
void IsInBezierCadreElargirMove(float& x, float& y);
void IsInBezierCadreRotateMove(float& x, float& y);

} // namespace frame_drags

#endif
