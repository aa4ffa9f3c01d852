// Pages for the hover tests: shapes, texts and tables made of nodes, with
// their outlines, regions and border paths built by the region pass, at
// zoom 1 with no offset; and the hover words put back after each test.
#ifndef TESTS_CANVAS_INPUT_HIT_TESTS_FIXTURE_H
#define TESTS_CANVAS_INPUT_HIT_TESTS_FIXTURE_H

#include "canvas/input/hit_tests.h"
#include "document/ObjetDessin.h"

#include <gtest/gtest.h>

#include <QRectF>
#include <ostream>

namespace hit_tests {
// Readable names in the failure messages.
void PrintTo(Curseur curseur, std::ostream* out);
} // namespace hit_tests

namespace hit_fixture {

// A straight segment as one cubic node (controls at the thirds).
NoeudChemin Segment(float x0, float y0, float x1, float y1, bool debutFigure = false);
// A closed rectangle of four nodes (top, right, bottom, left), visible,
// filled unless `remplissage` is 7, at stacking rank `rang`.
ObjetDessin Rectangle(const QRectF& r, int16_t rang, uint8_t remplissage = 0, uint8_t genre = 1);
// An open path through the points, one node per leg.
ObjetDessin Ligne(std::initializer_list<QPointF> points, int16_t rang);
// A table of nc x nl cells of w x h at (x, y), cells and edge arrays sized.
ObjetDessin Tableau(float x, float y, int32_t nc, int32_t nl, float w, float h, int16_t rang);
// A square region of side `cote` centred on (x, y).
RegionHandle Carre(float x, float y, float cote = 10);
// A guide line path from (x1, y1) to (x2, y2).
PathHandle Droite(float x1, float y1, float x2, float y2);

// Puts the objects on the page after the blank record (indices from 1),
// then builds outlines, regions and border paths.
void Page(std::vector<ObjetDessin> objets);

class HitTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
};

} // namespace hit_fixture

#endif
