// A region as GDI+ keeps it: a float area, which can also be empty or
// infinite, combined by union, intersection, exclusion and exclusive or,
// transformed by a matrix and hit-tested. QRegion (whole pixels) does not fit:
// the area is kept as a QPainterPath.
#ifndef PLATFORM_GDIP_REGION_H
#define PLATFORM_GDIP_REGION_H

#include "platform/gdip_path.h"

#include <QPainterPath>
#include <QRectF>
#include <QTransform>

namespace qb {

class GdipRegion {
public:
    // A new region is infinite, as in GDI+.
    GdipRegion() = default;
    explicit GdipRegion(const QRectF& rect);
    explicit GdipRegion(const GdipPath& path);
    explicit GdipRegion(const QPainterPath& area);

    static GdipRegion Empty();
    static GdipRegion Infinite();

    void MakeEmpty();
    void MakeInfinite();

    void Union(const GdipRegion& other);
    void Intersect(const GdipRegion& other);
    // Removes the other region from this one.
    void Exclude(const GdipRegion& other);
    void Xor(const GdipRegion& other);

    void Transform(const QTransform& matrix);
    void Translate(float dx, float dy);

    bool IsEmpty() const;
    bool IsInfinite() const { return state_ == State::Infinite; }
    // Empty: a null rectangle; infinite: GDI+'s infinite rectangle.
    QRectF GetBounds() const;
    bool IsVisible(QPointF point) const;

    // The area as a path (GDI+'s infinite rectangle for an infinite region).
    QPainterPath toQPainterPath() const;

private:
    enum class State { Empty, Infinite, Area };
    void SetArea(QPainterPath area);

    State state_ = State::Infinite;
    QPainterPath area_;
};

} // namespace qb

#endif
