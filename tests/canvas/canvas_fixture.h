// Shared set-up of the canvas tests: the shared pens and brushes, a back
// buffer of a small size, a view at zoom 1 and an empty page; everything the
// tests change is put back afterwards.
#ifndef TESTS_CANVAS_CANVAS_FIXTURE_H
#define TESTS_CANVAS_CANVAS_FIXTURE_H

#include "canvas/mod_Tracer.h"
#include "canvas/state_canvas.h"
#include "document/ObjetDessin.h"
#include "platform/gdip_path.h"
#include "platform/gdip_region.h"

#include <gtest/gtest.h>

#include <QBrush>
#include <memory>

class CanvasTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A rectangle shape at rank `rang` of the page's array, visible.
    static ObjetDessin Rectangle(const QRectF& rect, int16_t rang);
    // Grows the object array so that index k exists (element 0 stays unused).
    static ObjetDessin& Place(int32_t k, ObjetDessin objet);
    static QRgb Pixel(int x, int y) { return mod_Declaration::GraphicsCanvas.Tampon().pixel(x, y); }
};

#endif
