/*
 * Keeps a region in one of three states (empty, infinite, or an area held as a path) and turns to
 * Qt's path operations only when the states alone do not decide a combination. An affine transform
 * is composed into a pending matrix, and a flag tells whether the path still has to be mapped.
 * Code that reads or combines paths calls Resolve first, and results stored through SetArea,
 * MakeEmpty or MakeInfinite clear the flag. Only the mapping is locked, so changing a region while
 * another thread uses it needs synchronisation by the caller.
 */
#include "platform/gdip_region.h"

#include <mutex>

namespace qb {

namespace {

// The rectangle GDI+ reports as the bounds of an infinite region.
const QRectF InfiniteRect(-4194304.0, -4194304.0, 8388608.0, 8388608.0);

// One mutex serves all regions, so none carries its own; it is taken only when a matrix is
// waiting.
std::mutex& ResolveLock() {
    static std::mutex lock;
    return lock;
}

} // namespace

GdipRegion::GdipRegion(const GdipRegion& other) { CopyFrom(other); }

// The matrix moves along unapplied, so a move costs no mapping.
GdipRegion::GdipRegion(GdipRegion&& other) noexcept
    : state_(other.state_), hasPending_(other.hasPending_.load(std::memory_order_relaxed)),
      area_(std::move(other.area_)), pending_(other.pending_) {}

GdipRegion& GdipRegion::operator=(const GdipRegion& other) {
    if (this != &other) CopyFrom(other);
    return *this;
}

GdipRegion& GdipRegion::operator=(GdipRegion&& other) noexcept {
    if (this == &other) return *this;
    state_ = other.state_;
    area_ = std::move(other.area_);
    pending_ = other.pending_;
    hasPending_.store(other.hasPending_.load(std::memory_order_relaxed), std::memory_order_relaxed);
    return *this;
}

// Resolving the source first means its later copies start from the mapped path instead of each
// mapping it again. The old pending_ may stay, as the cleared flag keeps it from being read.
void GdipRegion::CopyFrom(const GdipRegion& other) {
    other.Resolve();
    state_ = other.state_;
    area_ = other.area_;
    hasPending_.store(false, std::memory_order_relaxed);
}

void GdipRegion::Resolve() const {
    if (!hasPending_.load(std::memory_order_acquire)) return;
    std::lock_guard lock(ResolveLock());
    // Another thread may have mapped the path while this one waited; mapping again would apply the
    // matrix twice.
    if (!hasPending_.load(std::memory_order_relaxed)) return;
    // Mapping keeps every element, so an area stays an area.
    const Affine& m = pending_;
    area_ = QTransform(m.m11, m.m12, m.m21, m.m22, m.dx, m.dy).map(area_);
    // Cleared last, with release: a reader whose acquire load sees false also sees the finished
    // area_.
    hasPending_.store(false, std::memory_order_release);
}

GdipRegion::GdipRegion(const QRectF& rect) {
    QPainterPath area;
    // A negative size is turned round: x 10 with width -4 becomes x 6 with width 4.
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
    // The new area is already in final coordinates, so a matrix left pending would wrongly move
    // it.
    hasPending_.store(false, std::memory_order_relaxed);
    area_ = std::move(area);
    state_ = area_.isEmpty() ? State::Empty : State::Area;
    if (state_ == State::Empty) area_ = QPainterPath();
}

void GdipRegion::MakeEmpty() {
    hasPending_.store(false, std::memory_order_relaxed);
    state_ = State::Empty;
    area_ = QPainterPath();
}

void GdipRegion::MakeInfinite() {
    hasPending_.store(false, std::memory_order_relaxed);
    state_ = State::Infinite;
    area_ = QPainterPath();
}

void GdipRegion::Union(const GdipRegion& other) {
    Resolve();
    other.Resolve();
    if (state_ == State::Infinite || other.state_ == State::Empty) return;
    if (other.state_ == State::Infinite || state_ == State::Empty) {
        *this = other;
        return;
    }
    SetArea(area_.united(other.area_));
}

void GdipRegion::Intersect(const GdipRegion& other) {
    Resolve();
    other.Resolve();
    if (state_ == State::Empty || other.state_ == State::Infinite) return;
    if (state_ == State::Infinite || other.state_ == State::Empty) {
        *this = other;
        return;
    }
    SetArea(area_.intersected(other.area_));
}

void GdipRegion::Exclude(const GdipRegion& other) {
    Resolve();
    other.Resolve();
    if (state_ == State::Empty || other.state_ == State::Empty) return;
    if (other.state_ == State::Infinite) {
        MakeEmpty();
        return;
    }
    // An infinite region enters as its finite rectangle, so the result is an ordinary area with a
    // hole, no longer infinite.
    SetArea(toQPainterPath().subtracted(other.area_));
}

void GdipRegion::Xor(const GdipRegion& other) {
    Resolve();
    other.Resolve();
    if (other.state_ == State::Empty) return;
    if (state_ == State::Empty) {
        *this = other;
        return;
    }
    const QPainterPath a = toQPainterPath(), b = other.toQPainterPath();
    SetArea(a.subtracted(b).united(b.subtracted(a)));
}

// Inlined into Transform, so that the composed terms go straight into the
// kept matrix: a call returned them through the stack, where reading them back
// stalled each step of a run.
[[gnu::always_inline]] inline GdipRegion::Affine GdipRegion::Then(const Affine& a, const Affine& b) {
    // Applies a first, then b. Scaling by 2 and then moving by 10 gives dx 10; moving first gives
    // dx 20, as b's scale also acts on a's offset.
    return {a.m11 * b.m11 + a.m12 * b.m21,        a.m11 * b.m12 + a.m12 * b.m22,
            a.m21 * b.m11 + a.m22 * b.m21,        a.m21 * b.m12 + a.m22 * b.m22,
            a.dx * b.m11 + a.dy * b.m21 + b.dx,   a.dx * b.m12 + a.dy * b.m22 + b.dy};
}

void GdipRegion::Transform(const QTransform& matrix) {
    if (state_ != State::Area) return;
    // A perspective matrix turns curves into lines: it is applied at once.
    if (!matrix.isAffine()) {
        // The earlier affine steps must reach the path before this matrix does.
        Resolve();
        SetArea(matrix.map(area_));
        return;
    }
    const Affine m{matrix.m11(), matrix.m12(), matrix.m21(), matrix.m22(), matrix.dx(), matrix.dy()};
    if (hasPending_.load(std::memory_order_relaxed)) {
        pending_ = Then(pending_, m);
        return;
    }
    pending_ = m;
    hasPending_.store(true, std::memory_order_relaxed);
}

void GdipRegion::Translate(float dx, float dy) {
    if (state_ != State::Area) return;
    if (hasPending_.load(std::memory_order_relaxed)) {
        // Same result as Then with a pure translation: the move comes last, so the scale terms
        // leave it alone.
        pending_.dx += dx;
        pending_.dy += dy;
        return;
    }
    area_.translate(dx, dy);
}

bool GdipRegion::IsEmpty() const {
    Resolve();
    // A path can have elements yet no surface: a rectangle 5 wide and 0 high is stored as an area
    // but counts as empty here.
    return state_ == State::Empty || (state_ == State::Area && area_.boundingRect().isEmpty());
}

QRectF GdipRegion::GetBounds() const {
    Resolve();
    switch (state_) {
    case State::Empty: return QRectF();
    case State::Infinite: return InfiniteRect;
    case State::Area: break;
    }
    return area_.boundingRect();
}

bool GdipRegion::IsVisible(QPointF point) const {
    Resolve();
    switch (state_) {
    case State::Empty: return false;
    case State::Infinite: return true;
    case State::Area: break;
    }
    return area_.contains(point);
}

QPainterPath GdipRegion::toQPainterPath() const {
    Resolve();
    if (state_ == State::Infinite) {
        QPainterPath all;
        all.addRect(InfiniteRect);
        return all;
    }
    return area_;
}

} // namespace qb
