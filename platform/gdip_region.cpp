#include "platform/gdip_region.h"

namespace qb {

namespace {

// The rectangle GDI+ reports as the bounds of an infinite region.
const QRectF InfiniteRect(-4194304.0, -4194304.0, 8388608.0, 8388608.0);

} // namespace

GdipRegion::GdipRegion(const QRectF& rect) {
    QPainterPath area;
    area.addRect(rect.normalized());
    SetArea(area);
}

GdipRegion::GdipRegion(const GdipPath& path) { SetArea(path.toQPainterPath()); }

GdipRegion::GdipRegion(const QPainterPath& area) { SetArea(area); }

GdipRegion GdipRegion::Empty() {
    GdipRegion region;
    region.MakeEmpty();
    return region;
}

GdipRegion GdipRegion::Infinite() { return GdipRegion(); }

void GdipRegion::SetArea(QPainterPath area) {
    area_ = std::move(area);
    state_ = area_.isEmpty() ? State::Empty : State::Area;
    if (state_ == State::Empty) area_ = QPainterPath();
}

void GdipRegion::MakeEmpty() {
    state_ = State::Empty;
    area_ = QPainterPath();
}

void GdipRegion::MakeInfinite() {
    state_ = State::Infinite;
    area_ = QPainterPath();
}

void GdipRegion::Union(const GdipRegion& other) {
    if (state_ == State::Infinite || other.state_ == State::Empty) return;
    if (other.state_ == State::Infinite || state_ == State::Empty) {
        *this = other;
        return;
    }
    SetArea(area_.united(other.area_));
}

void GdipRegion::Intersect(const GdipRegion& other) {
    if (state_ == State::Empty || other.state_ == State::Infinite) return;
    if (state_ == State::Infinite || other.state_ == State::Empty) {
        *this = other;
        return;
    }
    SetArea(area_.intersected(other.area_));
}

void GdipRegion::Exclude(const GdipRegion& other) {
    if (state_ == State::Empty || other.state_ == State::Empty) return;
    if (other.state_ == State::Infinite) {
        MakeEmpty();
        return;
    }
    SetArea(toQPainterPath().subtracted(other.area_));
}

void GdipRegion::Xor(const GdipRegion& other) {
    if (other.state_ == State::Empty) return;
    if (state_ == State::Empty) {
        *this = other;
        return;
    }
    const QPainterPath a = toQPainterPath(), b = other.toQPainterPath();
    SetArea(a.subtracted(b).united(b.subtracted(a)));
}

void GdipRegion::Transform(const QTransform& matrix) {
    if (state_ == State::Area) SetArea(matrix.map(area_));
}

void GdipRegion::Translate(float dx, float dy) {
    if (state_ == State::Area) area_.translate(dx, dy);
}

bool GdipRegion::IsEmpty() const {
    return state_ == State::Empty || (state_ == State::Area && area_.boundingRect().isEmpty());
}

QRectF GdipRegion::GetBounds() const {
    switch (state_) {
    case State::Empty: return QRectF();
    case State::Infinite: return InfiniteRect;
    case State::Area: break;
    }
    return area_.boundingRect();
}

bool GdipRegion::IsVisible(QPointF point) const {
    switch (state_) {
    case State::Empty: return false;
    case State::Infinite: return true;
    case State::Area: break;
    }
    return area_.contains(point);
}

QPainterPath GdipRegion::toQPainterPath() const {
    if (state_ == State::Infinite) {
        QPainterPath all;
        all.addRect(InfiniteRect);
        return all;
    }
    return area_;
}

} // namespace qb
