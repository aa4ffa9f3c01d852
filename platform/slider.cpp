#include "platform/slider.h"

#include <QHBoxLayout>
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
}

int Slider::ToSteps(double value) const { return int(std::lround((value - min_) * kSteps)); }
double Slider::FromSteps(int steps) const { return min_ + steps / kSteps; }

void Slider::SetRange(double min, double max) {
    min_ = min;
    max_ = std::max(min, max);
    syncing_ = true;
    slider_->setRange(0, ToSteps(max_));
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
