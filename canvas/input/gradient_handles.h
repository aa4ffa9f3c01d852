// The gradient handles of the current object on the canvas: the fill
// gradient (fill tool), the mask gradient of a picture (picture mode, filter
// through a mask) and the transparency gradient (transparency tool). Each
// gradient has an axis end A, a centre C, a cross-axis end T and a focus F,
// in document units, with one hit area for each of A, C and T.
//
// A drag step moves the points by the pointer's step since the previous move
// (SourisPixelX, SourisPixelY) according to the handle found by the hover
// test: A turns T with it, T turns A, C carries everything. With no handle
// under the press (kind 0) the step pulls A away from C, the press point.
// Only the hit areas of the points the step moves directly are moved; the
// release rebuilds them all.
#ifndef CANVAS_INPUT_GRADIENT_HANDLES_H
#define CANVAS_INPUT_GRADIENT_HANDLES_H

#include "document/ObjetDessin.h"

namespace gradient_handles {

// T placed a quarter turn counter-clockwise on the screen from the direction
// C->A, at distance r from C; straight above C when A lies on C.
PointF PlacerTDepuisA(PointF a, PointF c, float r);
// A placed a quarter turn clockwise on the screen from the direction C->T,
// at distance r from C; straight below C when T lies on C.
PointF PlacerADepuisT(PointF t, PointF c, float r);

// The hover tests: the handle kind under the pointer (x, y canvas pixels) is
// stored in TypePoignee. True when a handle was found (the window shows the
// handle cursor for the fill handles; the transparency handles keep the arrow).
bool WhatRegionOverFill(float x, float y);
bool WhatRegionOverTransparence(float x, float y);

// One drag step on each gradient (x, y canvas pixels).
void IsInFillRegionMove(float& x, float& y);
void IsInFillMaskRegionMove(float& x, float& y);
void IsInTransparenceRegionMove(float& x, float& y);

} // namespace gradient_handles

#endif
