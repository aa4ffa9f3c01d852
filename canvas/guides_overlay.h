// Guides drawn over the page: the layout guides (equal rows and columns,
// gutter cells, a frame), the guides pulled from the rulers, and the
// document size label shown while page numbering is edited.
#ifndef CANVAS_GUIDES_OVERLAY_H
#define CANVAS_GUIDES_OVERLAY_H

#include <QLineF>
#include <QRectF>
#include <QString>
#include <cstdint>
#include <vector>

class CanvasGraphics;

namespace guides_overlay {

// The layout guides of a page rectangle (document pixels) with n vertical
// and m horizontal division lines and a gutter of g percent.
struct Reperes {
    std::vector<QRectF> cellules; // gutter cells, row by row (none when g is 0)
    std::vector<QLineF> verticales;
    std::vector<QLineF> horizontales;
};
Reperes CalculerReperes(const QRectF& page, int32_t n, int32_t m, int32_t gouttiere, bool proportionnelles);

// The line of a ruler guide across the whole visible canvas (document units).
QLineF LigneGuideVertical(int32_t x);
QLineF LigneGuideHorizontal(int32_t y);

// The layout guides as the text and table editing backdrop shows them.
void DessinerReperesCache(CanvasGraphics& g);

} // namespace guides_overlay

#endif
