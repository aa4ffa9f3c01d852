// A path as GDI+ keeps it: a list of points, each with a type byte (start,
// line or Bezier, plus close and marker flags), split into figures. The
// program counts and addresses the points of its paths (a full circle is 13
// points, a rounded rectangle 25), so QPainterPath alone does not fit; paths
// convert to QPainterPath for painting and for hit tests.
//
// A path keeps the stroke of its last outline test: the hover tests run on
// every pointer move, so stroking is done once (PrepareOutline, when the
// geometry is rebuilt) and not at each test. Any change of the path drops it.
// Like a GDI+ path, one path is not tested from two threads at once.
#ifndef PLATFORM_GDIP_PATH_H
#define PLATFORM_GDIP_PATH_H

#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QTransform>
#include <cstdint>
#include <vector>

namespace qb {

// Point types, as GDI+ numbers them.
enum PathPointType : uint8_t {
    PathPointTypeStart = 0,
    PathPointTypeLine = 1,
    PathPointTypeBezier = 3,
    PathPointTypePathTypeMask = 0x07,
    PathPointTypePathMarker = 0x20,
    PathPointTypeCloseSubpath = 0x80,
};

// Fill modes, as GDI+ numbers them.
enum class FillMode : int32_t { Alternate = 0, Winding = 1 };

class GdipPath {
public:
    // One figure: points first to last (inclusive) and whether it is closed.
    struct Figure {
        int32_t first = 0;
        int32_t last = 0;
        bool closed = false;
    };

    explicit GdipPath(FillMode mode = FillMode::Alternate) : fillMode_(mode) {}

    FillMode fillMode() const { return fillMode_; }
    void SetFillMode(FillMode mode) {
        fillMode_ = mode;
        Changed();
    }

    // The next point added starts a new figure; the current one stays open.
    void StartFigure() { newFigure_ = true; }
    // Closes the current figure (when it has points) and starts a new one.
    void CloseFigure();
    // Marks the last point as the end of a marked section.
    void SetMarker();
    void Reset();

    // Lines and curves extend the current figure; their first point is not
    // repeated when it equals the figure's last point.
    void AddLine(float x1, float y1, float x2, float y2);
    void AddLines(const std::vector<QPointF>& points);
    void AddBezier(QPointF start, QPointF control1, QPointF control2, QPointF end);
    // Arc of the ellipse inscribed in (x, y, width, height), angles in degrees,
    // 0 at the right end of the horizontal axis, positive clockwise on screen.
    // Each quarter turn (or less) is one Bezier segment.
    void AddArc(float x, float y, float width, float height, float startAngle, float sweepAngle);
    // Closed figures of their own.
    void AddEllipse(float x, float y, float width, float height);
    void AddRectangle(const QRectF& rect);
    void AddPolygon(const std::vector<QPointF>& points);
    void AddPath(const GdipPath& other, bool connect);

    // Room for `points` more points, for callers that add many figures.
    void Reserve(size_t points) {
        points_.reserve(points_.size() + points);
        types_.reserve(types_.size() + points);
    }
    int32_t PointCount() const { return static_cast<int32_t>(points_.size()); }
    const std::vector<QPointF>& Points() const { return points_; }
    const std::vector<uint8_t>& Types() const { return types_; }
    std::vector<Figure> Figures() const;

    void Transform(const QTransform& matrix);
    // Bounds of the points (control points included), or an empty rectangle.
    QRectF GetBounds() const;
    // The figures flattened to lines, no point farther than flatness from the curve.
    void Flatten(float flatness = 0.25f);
    // Replaces the path by the outline of its stroke with the given pen width.
    void Widen(float penWidth);

    // Fill hit test, under the path's fill mode.
    bool IsVisible(QPointF point) const;
    // Outline hit test: the point lies on the stroke of the given pen width.
    bool IsOutlineVisible(QPointF point, float penWidth) const;
    // Strokes the outline for that pen width ahead of the outline tests.
    void PrepareOutline(float penWidth) const;
    // The stroke the outline tests of that pen width read.
    const QPainterPath& Outline(float penWidth) const;

    QPainterPath toQPainterPath() const;
    static GdipPath fromQPainterPath(const QPainterPath& path);

    // Same points, types and fill mode (the kept stroke does not count).
    bool operator==(const GdipPath& other) const {
        return points_ == other.points_ && types_ == other.types_ && fillMode_ == other.fillMode_ &&
               newFigure_ == other.newFigure_;
    }

private:
    void AddFirstPoint(QPointF point);
    void AppendPoint(QPointF point, uint8_t type);
    void AddArcSegments(QRectF rect, double startAngle, double sweepAngle);
    void Changed() {
        outlineWidth_ = -1;
        outline_ = QPainterPath();
    }

    std::vector<QPointF> points_;
    std::vector<uint8_t> types_;
    FillMode fillMode_ = FillMode::Alternate;
    bool newFigure_ = true;
    // The stroke of the last outline test and its pen width (-1: none).
    mutable float outlineWidth_ = -1;
    mutable QPainterPath outline_;
};

// A copy of a QPainterPath that shares no data with it, for another thread
// to read: a path fills its lazily built caches (its bounds) in data its
// copies share, and two threads must not fill them at once. Making it only
// reads the shared path.
QPainterPath CopieDetachee(const QPainterPath& chemin);

// The ellipse inscribed in a rectangle: the same elements and fill rule as
// QPainterPath::addEllipse gives an empty path, and the same pixels when
// painted, built from a copy of one such path with its points moved. Every
// node of an outline carries two handle circles, rebuilt with its regions.
QPainterPath CheminEllipse(const QRectF& rect);

} // namespace qb

#endif
