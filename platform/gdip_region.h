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
#include <atomic>

namespace qb {

class GdipRegion {
public:
    // A new region is infinite, as in GDI+.
    GdipRegion() = default;
    GdipRegion(const GdipRegion& other);
    GdipRegion(GdipRegion&& other) noexcept;
    GdipRegion& operator=(const GdipRegion& other);
    GdipRegion& operator=(GdipRegion&& other) noexcept;
    ~GdipRegion() = default;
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

    // An affine matrix is kept and applied at the next read: a selection
    // moved by many small steps carries the hit and handle regions of every
    // node, which are mostly rebuilt before anyone reads them.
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
    // Applies the kept matrix. Readers on other threads (a composition on the
    // worker, hit tests on the interface thread) may call it at once.
    void Resolve() const;
    void CopyFrom(const GdipRegion& other);

    // The kept matrix as QTransform's six affine terms, next to the area so
    // that a step touches one cache line.
    struct Affine {
        double m11, m12, m21, m22, dx, dy;
    };
    static Affine Then(const Affine& first, const Affine& second);

    State state_ = State::Infinite;
    mutable std::atomic<bool> hasPending_{false};
    mutable QPainterPath area_;
    mutable Affine pending_{1, 0, 0, 1, 0, 0};
};

} // namespace qb

#endif
