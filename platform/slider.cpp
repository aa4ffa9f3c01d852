#include "platform/slider.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QWheelEvent>
#include <QSlider>
#include <algorithm>
#include <cmath>

namespace qb {

namespace {
constexpr double kSteps = 100.0; // resolution: hundredths
}

Slider::Slider(QWidget* parent, Qt::Orientation orientation) : QWidget(parent), slider_(new QSlider(orientation, this)) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(slider_);
    // Whole units: the inner slider counts hundredths, and its own steps
    // (one and ten hundredths) would leave a click on the track or a key
    // press with no visible effect. SetRange sets the page.
    slider_->setSingleStep(int(kSteps));
    SetRange(0, 100);
    connect(slider_, &QSlider::valueChanged, this, [this](int steps) {
        if (syncing_) return;
        const double value = FromSteps(steps);
        if (value == position_) return;
        position_ = value;
        if (PositionChange_) PositionChange_();
    });
    connect(slider_, &QSlider::sliderReleased, this, [this] {
        if (PositionChangeFinished_) PositionChangeFinished_();
    });
    slider_->installEventFilter(this);
}

// Press and release come from the mouse events themselves, so that a click on
// the track (which moves the thumb without dragging it) is a press too.
bool Slider::eventFilter(QObject* watched, QEvent* event) {
    if (watched == slider_) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            if (MouseDown_) MouseDown_();
            break;
        case QEvent::MouseButtonRelease:
            if (MouseUp_) {
                const bool handled = QWidget::eventFilter(watched, event);
                QMetaObject::invokeMethod(this, [this] { if (MouseUp_) MouseUp_(); }, Qt::QueuedConnection);
                return handled;
            }
            break;
        case QEvent::MouseButtonDblClick:
            if (DblClick_) DblClick_();
            break;
        case QEvent::MouseMove:
            if (MouseMove_) MouseMove_();
            break;
        case QEvent::Wheel:
            if (pasMolette_ != 0 && isEnabled()) {
                const int crans = static_cast<QWheelEvent*>(event)->angleDelta().y() / 120;
                if (crans != 0) SetPosition(position_ + crans * pasMolette_);
                return true;
            }
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

int Slider::ToSteps(double value) const { return int(std::lround((value - min_) * kSteps)); }
double Slider::FromSteps(int steps) const { return min_ + steps / kSteps; }

void Slider::SetRange(double min, double max) {
    min_ = min;
    max_ = std::max(min, max);
    syncing_ = true;
    slider_->setRange(0, ToSteps(max_));
    // Ten units a page, but no more than a fifth of a short range.
    const double page = std::clamp(std::floor((max_ - min_) / 5), 1.0, 10.0);
    slider_->setPageStep(int(page * kSteps));
    syncing_ = false;
    SetPosition(position_);
}

void Slider::SetPosition(double position) {
    const double value = std::clamp(position, min_, max_);
    syncing_ = true;
    slider_->setValue(ToSteps(value));
    syncing_ = false;
    if (value == position_) return;
    position_ = value;
    if (PositionChange_) PositionChange_();
}

} // namespace qb
