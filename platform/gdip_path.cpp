#include "platform/gdip_path.h"

#include <QPainterPathStroker>
#include <QPolygonF>
#include <algorithm>
#include <array>
#include <cmath>

namespace qb {

namespace {

constexpr double Pi = 3.14159265358979323846;

QPointF SinglePoint(double x, double y) {
    return QPointF(static_cast<float>(x), static_cast<float>(y));
}

// Ellipse parameter of a polar angle (radians), on the same turn as the angle,
// so that arcs of a flattened ellipse start and end on the angle's ray.
double UnstretchAngle(double angle, double radiusX, double radiusY) {
    if (std::fabs(std::cos(angle)) < 0.00001 || std::fabs(std::sin(angle)) < 0.00001) return angle;
    double stretched = std::atan2(std::sin(angle) / std::fabs(radiusY), std::cos(angle) / std::fabs(radiusX));
    const double turns = std::round(angle / (2 * Pi)) - std::round(stretched / (2 * Pi));
    return stretched + turns * 2 * Pi;
}

// Whether the chord p0-p3 stands for the cubic: both control points within
// `flatness` of it (of p0 when the chord is a point). Comparing squares
// settles nearly every step without a square root or a division; a step too
// close to call under rounding, or with a value out of range, is measured in
// full, so the steps taken (and the points out) are those of the distance test.
bool FlatEnough(QPointF p0, QPointF p1, QPointF p2, QPointF p3, double flatness) {
    constexpr double margin = 1e-9, smallest = 1e-200, largest = 1e300;
    const double dx = p3.x() - p0.x(), dy = p3.y() - p0.y();
    auto cross = [&](QPointF p) { return (p.x() - p0.x()) * dy - (p.y() - p0.y()) * dx; };
    const double c1 = cross(p1), c2 = cross(p2);
    const double limit = flatness * flatness * (dx * dx + dy * dy);
    if (limit >= smallest && limit <= largest) {
        const double s1 = c1 * c1, s2 = c2 * c2;
        if (s1 <= limit * (1 - margin) && s2 <= limit * (1 - margin)) return true;
        if (s1 >= limit * (1 + margin) || s2 >= limit * (1 + margin)) return false;
    }
    const double length = std::hypot(dx, dy);
    auto distance = [&](QPointF p, double c) {
        if (length == 0) return std::hypot(p.x() - p0.x(), p.y() - p0.y());
        return std::fabs(c) / length;
    };
    return std::max(distance(p1, c1), distance(p2, c2)) <= flatness;
}

// Adds the lines that approximate one cubic, within `flatness`: the cubic is
// halved until each half is flat enough, 16 times at most, and the halves'
// ends are added first to last, as single-precision points.
void FlattenCubic(std::vector<QPointF>& out, QPointF p0, QPointF p1, QPointF p2, QPointF p3, double flatness) {
    // Plain numbers, so that the waiting list is not cleared at each call.
    struct Piece {
        double x0, y0, x1, y1, x2, y2, x3, y3;
        int depth;
    };
    constexpr int maxDepth = 16;
    // A piece that is split keeps its place for its right half, and its left
    // half, taken next, goes on top: one piece waits per level.
    std::array<Piece, maxDepth + 1> pending;
    int top = 0;
    pending[0] = {p0.x(), p0.y(), p1.x(), p1.y(), p2.x(), p2.y(), p3.x(), p3.y(), 0};
    while (top >= 0) {
        Piece& q = pending[size_t(top)];
        if (q.depth >= maxDepth || FlatEnough({q.x0, q.y0}, {q.x1, q.y1}, {q.x2, q.y2}, {q.x3, q.y3}, flatness)) {
            out.push_back(SinglePoint(q.x3, q.y3));
            --top;
            continue;
        }
        const double ax = (q.x0 + q.x1) / 2, ay = (q.y0 + q.y1) / 2, bx = (q.x1 + q.x2) / 2, by = (q.y1 + q.y2) / 2;
        const double cx = (q.x2 + q.x3) / 2, cy = (q.y2 + q.y3) / 2;
        const double dx = (ax + bx) / 2, dy = (ay + by) / 2, ex = (bx + cx) / 2, ey = (by + cy) / 2;
        const double mx = (dx + ex) / 2, my = (dy + ey) / 2;
        const int depth = q.depth + 1;
        pending[size_t(top + 1)] = {q.x0, q.y0, ax, ay, dx, dy, mx, my, depth};
        q = {mx, my, ex, ey, cx, cy, q.x3, q.y3, depth};
        ++top;
    }
}

// The two ends of a path that is one straight piece: a line, or a cubic whose
// control points lie on the chord between its ends (as the nodes of
// straight-sided shapes are made). Such a piece strokes to a rectangle.
bool StraightPiece(const std::vector<QPointF>& points, const std::vector<uint8_t>& types, QPointF& a, QPointF& b) {
    auto kind = [&](size_t i) { return types[i] & PathPointTypePathTypeMask; };
    if (types.empty() || (types.back() & PathPointTypeCloseSubpath)) return false;
    const bool line = points.size() == 2 && kind(1) == PathPointTypeLine;
    const bool cubic = points.size() == 4 && kind(1) == PathPointTypeBezier && kind(2) == PathPointTypeBezier &&
                       kind(3) == PathPointTypeBezier;
    if (!line && !cubic) return false;
    a = points.front();
    b = points.back();
    const double dx = b.x() - a.x(), dy = b.y() - a.y(), length2 = dx * dx + dy * dy;
    if (length2 == 0) return false;
    if (line) return true;
    for (size_t i = 1; i <= 2; ++i) {
        const double px = points[i].x() - a.x(), py = points[i].y() - a.y();
        const double along = (px * dx + py * dy) / length2;
        const double across = (px * dy - py * dx) / std::sqrt(length2);
        if (along < 0 || along > 1 || std::fabs(across) > 1e-4) return false;
    }
    return true;
}

} // namespace

void GdipPath::Reset() {
    points_.clear();
    types_.clear();
    newFigure_ = true;
    Changed();
}

// The public calls that add points drop the kept stroke once, not per point:
// outlines are rebuilt point by point at every step of a drag.
void GdipPath::AppendPoint(QPointF point, uint8_t type) {
    points_.push_back(SinglePoint(point.x(), point.y()));
    types_.push_back(type);
}

void GdipPath::AddFirstPoint(QPointF point) {
    const QPointF p = SinglePoint(point.x(), point.y());
    if (newFigure_ || points_.empty()) {
        AppendPoint(p, PathPointTypeStart);
        newFigure_ = false;
    } else if (points_.back() != p) {
        AppendPoint(p, PathPointTypeLine);
    }
}

void GdipPath::CloseFigure() {
    if (!points_.empty() && !newFigure_) types_.back() |= PathPointTypeCloseSubpath;
    newFigure_ = true;
    Changed();
}

void GdipPath::SetMarker() {
    if (!types_.empty()) types_.back() |= PathPointTypePathMarker;
}

void GdipPath::AddLine(float x1, float y1, float x2, float y2) {
    AddFirstPoint(QPointF(x1, y1));
    AppendPoint(QPointF(x2, y2), PathPointTypeLine);
    Changed();
}

void GdipPath::AddLines(const std::vector<QPointF>& points) {
    if (points.empty()) return;
    AddFirstPoint(points.front());
    for (size_t i = 1; i < points.size(); ++i) AppendPoint(points[i], PathPointTypeLine);
    Changed();
}

void GdipPath::AddBezier(QPointF start, QPointF control1, QPointF control2, QPointF end) {
    AddFirstPoint(start);
    AppendPoint(control1, PathPointTypeBezier);
    AppendPoint(control2, PathPointTypeBezier);
    AppendPoint(end, PathPointTypeBezier);
    Changed();
}

void GdipPath::AddArcSegments(QRectF rect, double startAngle, double sweepAngle) {
    sweepAngle = std::clamp(sweepAngle, -360.0, 360.0);
    const double rx = rect.width() / 2, ry = rect.height() / 2;
    const double cx = rect.x() + rx, cy = rect.y() + ry;
    auto at = [&](double t) { return SinglePoint(cx + std::cos(t) * rx, cy + std::sin(t) * ry); };
    double start = UnstretchAngle(startAngle * Pi / 180, rx, ry);
    const double end = UnstretchAngle((startAngle + sweepAngle) * Pi / 180, rx, ry);
    const double step = sweepAngle < 0 ? -Pi / 2 : Pi / 2;
    bool first = true;
    for (int quarter = 0; quarter < 4; ++quarter) {
        if (sweepAngle > 0 ? start >= end : start <= end) break;
        const double stop = sweepAngle > 0 ? std::min(start + step, end) : std::max(start + step, end);
        const double half = (stop - start) / 2;
        const double a = 4.0 / 3.0 * (1 - std::cos(half)) / std::sin(half);
        const double c0 = std::cos(start), s0 = std::sin(start), c1 = std::cos(stop), s1 = std::sin(stop);
        if (first) AddFirstPoint(at(start));
        first = false;
        AppendPoint(SinglePoint(cx + (c0 - a * s0) * rx, cy + (s0 + a * c0) * ry), PathPointTypeBezier);
        AppendPoint(SinglePoint(cx + (c1 + a * s1) * rx, cy + (s1 - a * c1) * ry), PathPointTypeBezier);
        AppendPoint(at(stop), PathPointTypeBezier);
        start += step;
    }
    if (first) AddFirstPoint(at(start)); // a sweep of 0 still adds its point
    Changed();
}

void GdipPath::AddArc(float x, float y, float width, float height, float startAngle, float sweepAngle) {
    if (width <= 0 || height <= 0) return;
    AddArcSegments(QRectF(x, y, width, height), startAngle, sweepAngle);
}

void GdipPath::AddEllipse(float x, float y, float width, float height) {
    StartFigure();
    AddArcSegments(QRectF(x, y, width, height), 0, 360);
    CloseFigure();
}

void GdipPath::AddRectangle(const QRectF& rect) {
    StartFigure();
    AddFirstPoint(rect.topLeft());
    AppendPoint(rect.topRight(), PathPointTypeLine);
    AppendPoint(rect.bottomRight(), PathPointTypeLine);
    AppendPoint(rect.bottomLeft(), PathPointTypeLine);
    CloseFigure();
}

void GdipPath::AddPolygon(const std::vector<QPointF>& points) {
    if (points.size() < 2) return;
    StartFigure();
    AddLines(points);
    CloseFigure();
}

void GdipPath::AddPath(const GdipPath& other, bool connect) {
    if (other.points_.empty()) return;
    for (size_t i = 0; i < other.points_.size(); ++i) {
        const uint8_t type = other.types_[i];
        if (i == 0 && connect && !newFigure_) {
            AddFirstPoint(other.points_[0]);
        } else if ((type & PathPointTypePathTypeMask) == PathPointTypeStart) {
            StartFigure();
            AddFirstPoint(other.points_[i]);
        } else {
            AppendPoint(other.points_[i], type & ~PathPointTypeCloseSubpath);
        }
        if (type & PathPointTypeCloseSubpath) CloseFigure();
    }
    newFigure_ = other.newFigure_;
    Changed();
}

std::vector<GdipPath::Figure> GdipPath::Figures() const {
    std::vector<Figure> figures;
    for (int32_t i = 0; i < PointCount(); ++i) {
        if ((types_[i] & PathPointTypePathTypeMask) == PathPointTypeStart || figures.empty())
            figures.push_back({i, i, false});
        figures.back().last = i;
        if (types_[i] & PathPointTypeCloseSubpath) figures.back().closed = true;
    }
    return figures;
}

void GdipPath::Transform(const QTransform& matrix) {
    // The identity leaves every point as it is (they are single-precision already).
    if (matrix.isIdentity()) {
        Changed();
        return;
    }
    for (QPointF& p : points_) {
        const QPointF q = matrix.map(p);
        p = SinglePoint(q.x(), q.y());
    }
    Changed();
}

QRectF GdipPath::GetBounds() const {
    if (points_.empty()) return QRectF();
    double left = points_[0].x(), right = left, top = points_[0].y(), bottom = top;
    for (const QPointF& p : points_) {
        left = std::min(left, p.x());
        right = std::max(right, p.x());
        top = std::min(top, p.y());
        bottom = std::max(bottom, p.y());
    }
    return QRectF(QPointF(left, top), QPointF(right, bottom));
}

void GdipPath::Flatten(float flatness) {
    GdipPath flat(fillMode_);
    flat.points_.reserve(points_.size());
    flat.types_.reserve(points_.size());
    const double tolerance = flatness > 0 ? flatness : 0.25;
    for (const Figure& figure : Figures()) {
        flat.StartFigure();
        flat.AddFirstPoint(points_[figure.first]);
        for (int32_t i = figure.first + 1; i <= figure.last; ++i) {
            if ((types_[i] & PathPointTypePathTypeMask) == PathPointTypeBezier && i + 2 <= figure.last) {
                FlattenCubic(flat.points_, points_[i - 1], points_[i], points_[i + 1], points_[i + 2], tolerance);
                i += 2;
            } else {
                flat.points_.push_back(SinglePoint(points_[i].x(), points_[i].y()));
            }
        }
        flat.types_.resize(flat.points_.size(), PathPointTypeLine);
        if (figure.closed) flat.CloseFigure();
    }
    flat.newFigure_ = newFigure_;
    *this = std::move(flat);
}

void GdipPath::Widen(float penWidth) {
    QPainterPathStroker stroker;
    stroker.setWidth(std::max(penWidth, 0.001f));
    stroker.setCapStyle(Qt::FlatCap);
    stroker.setJoinStyle(Qt::MiterJoin);
    GdipPath widened = fromQPainterPath(stroker.createStroke(toQPainterPath()));
    widened.fillMode_ = FillMode::Winding;
    *this = widened;
}

bool GdipPath::IsVisible(QPointF point) const {
    return toQPainterPath().contains(point);
}

void GdipPath::PrepareOutline(float penWidth) const {
    if (penWidth == outlineWidth_) return;
    QPointF a, b;
    if (StraightPiece(points_, types_, a, b)) {
        // The stroke of a straight piece with flat caps: its band.
        const double half = std::max(penWidth, 0.001f) / 2.0;
        const double dx = b.x() - a.x(), dy = b.y() - a.y(), length = std::hypot(dx, dy);
        const QPointF n(-dy / length * half, dx / length * half);
        outline_ = QPainterPath();
        outline_.setFillRule(Qt::WindingFill);
        outline_.addPolygon(QPolygonF({a + n, b + n, b - n, a - n, a + n}));
        outline_.controlPointRect();
        outlineWidth_ = penWidth;
        return;
    }
    QPainterPathStroker stroker;
    stroker.setWidth(std::max(penWidth, 0.001f));
    stroker.setCapStyle(Qt::FlatCap);
    stroker.setJoinStyle(Qt::MiterJoin);
    outline_ = stroker.createStroke(toQPainterPath());
    outline_.controlPointRect(); // computed now: the tests reject on it first
    outlineWidth_ = penWidth;
}

const QPainterPath& GdipPath::Outline(float penWidth) const {
    PrepareOutline(penWidth);
    return outline_;
}

bool GdipPath::IsOutlineVisible(QPointF point, float penWidth) const {
    PrepareOutline(penWidth);
    return outline_.contains(point);
}

QPainterPath GdipPath::toQPainterPath() const {
    QPainterPath path;
    path.reserve(static_cast<int>(points_.size()));
    path.setFillRule(fillMode_ == FillMode::Winding ? Qt::WindingFill : Qt::OddEvenFill);
    for (const Figure& figure : Figures()) {
        path.moveTo(points_[figure.first]);
        for (int32_t i = figure.first + 1; i <= figure.last; ++i) {
            if ((types_[i] & PathPointTypePathTypeMask) == PathPointTypeBezier && i + 2 <= figure.last) {
                path.cubicTo(points_[i], points_[i + 1], points_[i + 2]);
                i += 2;
            } else {
                path.lineTo(points_[i]);
            }
        }
        if (figure.closed) path.closeSubpath();
    }
    return path;
}

GdipPath GdipPath::fromQPainterPath(const QPainterPath& path) {
    GdipPath result(path.fillRule() == Qt::WindingFill ? FillMode::Winding : FillMode::Alternate);
    int32_t figureStart = -1;
    // Qt closes a figure with a line back to its start: that line becomes the close flag.
    auto endFigure = [&]() {
        if (figureStart < 0 || result.PointCount() - figureStart < 3) return;
        if (result.points_.back() != result.points_[figureStart]) return;
        if ((result.types_.back() & PathPointTypePathTypeMask) == PathPointTypeLine) {
            result.points_.pop_back();
            result.types_.pop_back();
        }
        result.types_.back() |= PathPointTypeCloseSubpath;
    };
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.isMoveTo()) {
            endFigure();
            result.StartFigure();
            figureStart = result.PointCount();
            result.AddFirstPoint(e);
        } else if (e.isLineTo()) {
            result.AppendPoint(e, PathPointTypeLine);
        } else if (e.isCurveTo() && i + 2 < path.elementCount()) {
            result.AppendPoint(e, PathPointTypeBezier);
            result.AppendPoint(path.elementAt(i + 1), PathPointTypeBezier);
            result.AppendPoint(path.elementAt(i + 2), PathPointTypeBezier);
            i += 2;
        }
    }
    endFigure();
    result.newFigure_ = true;
    return result;
}

QPainterPath CheminEllipse(const QRectF& rect) {
    const double x = rect.x(), y = rect.y(), w = rect.width(), h = rect.height();
    // Rectangles addEllipse refuses or leaves empty go through it.
    auto valide = [](double v) { return std::isfinite(v) && std::abs(v) < 1e100; };
    if (!valide(x) || !valide(y) || !valide(w) || !valide(h) || rect.isNull()) {
        QPainterPath chemin;
        chemin.addEllipse(rect);
        return chemin;
    }
    static const QPainterPath modele = [] {
        QPainterPath chemin;
        chemin.addEllipse(QRectF(0, 0, 1, 1));
        return chemin;
    }();
    // Qt's four quarter curves, from the right end clockwise on screen.
    constexpr double Kappa = 0.5522847498;
    const double w2 = w / 2, w2k = w2 * Kappa, h2 = h / 2, h2k = h2 * Kappa;
    const QPointF points[13] = {
        {x + w, y + h2},        {x + w, y + h2 + h2k}, {x + w2 + w2k, y + h}, {x + w2, y + h},
        {x + w2 - w2k, y + h},  {x, y + h2 + h2k},     {x, y + h2},           {x, y + h2 - h2k},
        {x + w2 - w2k, y},      {x + w2, y},           {x + w2 + w2k, y},     {x + w, y + h2 - h2k},
        {x + w, y + h2},
    };
    QPainterPath chemin = modele;
    for (int i = 0; i < 13; ++i) chemin.setElementPositionAt(i, points[i].x(), points[i].y());
    return chemin;
}

QPainterPath CopieDetachee(const QPainterPath& chemin) {
    QPainterPath copie = chemin;
    if (copie.elementCount() > 0) {
        const QPainterPath::Element e = copie.elementAt(0);
        copie.setElementPositionAt(0, e.x, e.y);
    }
    return copie;
}

} // namespace qb
