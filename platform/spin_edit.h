// A numeric spin edit of whole numbers. The change event is raised whenever
// the value changes (typing, spinning or the program); the spin event in
// addition when the up or down button or arrow key moved it.
#ifndef PLATFORM_SPIN_EDIT_H
#define PLATFORM_SPIN_EDIT_H

#include <QSpinBox>
#include <functional>

namespace qb {

class SpinEdit : public QSpinBox {
public:
    explicit SpinEdit(QWidget* parent = nullptr);

    int Value() const { return value(); }
    void SetValue(int v) { setValue(v); }
    void stepBy(int steps) override;

    std::function<void()> Change_;
    // +1 up, -1 down.
    std::function<void(int)> Spin_;
};

} // namespace qb

#endif
