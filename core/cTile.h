// A pattern brush that fills rectangles: the thumbnail views paint one made
// from a small checkerboard behind thumbnails so that transparent areas show.
#ifndef CORE_CTILE_H
#define CORE_CTILE_H

#include <QBrush>
#include <cstdint>
#include <optional>

class QImage;
class QPainter;

class cTile {
public:
    // Hatch styles of CreatePatternFromHatchBrush.
    static constexpr int32_t HS_HORIZONTAL = 0;
    static constexpr int32_t HS_VERTICAL = 1;
    static constexpr int32_t HS_FDIAGONAL = 2;
    static constexpr int32_t HS_BDIAGONAL = 3;
    static constexpr int32_t HS_CROSS = 4;
    static constexpr int32_t HS_DIAGCROSS = 5;

    // A pattern of the picture's pixels (without their alpha); true when made.
    bool CreatePatternFromStdPicture(const QImage& picture);
    // Colours are RGB values (byte 0 red) or system colours (top byte 0x80),
    // resolved with mod_GDI::ResolveColour. True when made.
    bool CreatePatternFromHatchBrush(int32_t hatchStyle, uint32_t colour);
    bool CreatePatternFromSolidColor(uint32_t colour);
    // Fills (x, y, width, height) with the brush; the pattern starts at (x, y)
    // when resetOrigin is true, else at (0, 0). The painter keeps that origin.
    void Tile(QPainter& dc, int32_t x, int32_t y, int32_t width, int32_t height,
              bool resetOrigin = true) const;
    void DestroyPattern() { brush_.reset(); }
    bool HasPattern() const { return brush_.has_value(); }

private:
    std::optional<QBrush> brush_;
};

#endif
