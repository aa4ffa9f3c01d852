#include "platform/spin_edit.h"

namespace qb {

SpinEdit::SpinEdit(QWidget* parent) : QSpinBox(parent) {
    setRange(-1000000, 1000000);
    connect(this, &QSpinBox::valueChanged, this, [this](int) {
        if (Change_) Change_();
    });
}

void SpinEdit::stepBy(int steps) {
    const int before = value();
    QSpinBox::stepBy(steps);
    if (value() != before && Spin_) Spin_(steps > 0 ? 1 : -1);
}

} // namespace qb
