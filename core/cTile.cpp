/*
 * Builds a QBrush from a picture, a hatch style or a single colour, keeps it in brush_ and paints
 * rectangles with it. A successful Create call replaces the brush held; Tile needs one to have
 * succeeded first and otherwise draws nothing.
 */
#include "core/cTile.h"

#include "core/mod_GDI.h"

#include <QColor>
#include <QImage>
#include <QPainter>

namespace {

// System colours are resolved first, so that a brush of one paints the
// current palette's colour.
QColor BrushColour(uint32_t colour) {
    return mod_GDI::ColourOfRgbValue(mod_GDI::ResolveColour(colour));
}

std::optional<Qt::BrushStyle> HatchPattern(int32_t hatchStyle) {
    switch (hatchStyle) {
    case cTile::HS_HORIZONTAL: return Qt::HorPattern;
    case cTile::HS_VERTICAL: return Qt::VerPattern;
    case cTile::HS_FDIAGONAL: return Qt::FDiagPattern;
    case cTile::HS_BDIAGONAL: return Qt::BDiagPattern;
    case cTile::HS_CROSS: return Qt::CrossPattern;
    case cTile::HS_DIAGCROSS: return Qt::DiagCrossPattern;
    default: return std::nullopt;
    }
}

} // namespace

bool cTile::CreatePatternFromStdPicture(const QImage& picture) {
    if (picture.isNull()) return false;
    brush_.reset();
    // The pattern holds 24-bit colour: the picture's alpha is dropped.
    brush_ = QBrush(picture.convertToFormat(QImage::Format_RGB888).convertToFormat(QImage::Format_RGB32));
    return true;
}

bool cTile::CreatePatternFromHatchBrush(int32_t hatchStyle, uint32_t colour) {
    // The old brush goes before the style is checked, so an unknown style leaves no pattern,
    // whereas a null picture returns early above and keeps the previous one.
    brush_.reset();
    const std::optional<Qt::BrushStyle> pattern = HatchPattern(hatchStyle);
    if (!pattern) return false;
    brush_ = QBrush(BrushColour(colour), *pattern);
    return true;
}

bool cTile::CreatePatternFromSolidColor(uint32_t colour) {
    brush_ = QBrush(BrushColour(colour));
    return true;
}

void cTile::Tile(QPainter& dc, int32_t x, int32_t y, int32_t width, int32_t height,
                 bool resetOrigin) const {
    if (!brush_ || !dc.isActive()) return;
    // With x = 10 the pattern's first column falls on 10 when the origin is reset; otherwise
    // separate fills share one grid counted from (0, 0).
    dc.setBrushOrigin(resetOrigin ? QPoint(x, y) : QPoint(0, 0));
    dc.fillRect(QRect(x, y, width, height), *brush_);
}
