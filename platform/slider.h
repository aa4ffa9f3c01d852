// A slider of real values: bounds and position are doubles (the position
// steps in hundredths). The change event is raised whenever the position
// changes, by the user or by the program; the release event when the user
// lets go of the thumb; press, release, double-click and pointer-move events
// for owners that act on them.
#ifndef PLATFORM_SLIDER_H
#define PLATFORM_SLIDER_H

#include <QWidget>
#include <functional>

class QSlider;

namespace qb {

class Slider : public QWidget {
public:
    explicit Slider(QWidget* parent = nullptr, Qt::Orientation orientation = Qt::Horizontal);

    double PositionMin() const { return min_; }
    double PositionMax() const { return max_; }
    void SetRange(double min, double max);
    double Position() const { return position_; }
    // Clamped to the bounds; raises the change event when the value moves.
    void SetPosition(double position);

    std::function<void()> PositionChange_;
    std::function<void()> PositionChangeFinished_;
    // The user pressed the thumb or the track, let go (after
    // PositionChangeFinished_), double-clicked, moved the pointer over it.
    std::function<void()> MouseDown_;
    std::function<void()> MouseUp_;
    std::function<void()> DblClick_;
    std::function<void()> MouseMove_;

    // One notch of the mouse wheel moves the position by this much, 1 unless
    // set (negative: the wheel turns the other way). The arrow keys move it
    // by 1 and a click on the track or the page keys by 10 (a fifth of a
    // range shorter than 50).
    void SetPasMolette(double pas) { pasMolette_ = pas; }

    // The slider inside (for tests that drag it).
    QSlider* Inner() const { return slider_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int ToSteps(double value) const;
    double FromSteps(int steps) const;
    QSlider* slider_;
    double min_ = 0, max_ = 100, position_ = 0;
    bool syncing_ = false;
    double pasMolette_ = 1;
};

} // namespace qb

#endif
