#include "platform/font_box.h"

#include <utility>

namespace qb {

FontBox::FontBox(QWidget* parent) : QFontComboBox(parent) {
    connect(this, QOverload<int>::of(&QComboBox::activated), this, [this](int) {
        if (!syncing_ && Change_) Change_();
    });
}

void FontBox::SetText(const QString& family) {
    syncing_ = true;
    const int index = findText(family);
    if (index >= 0) setCurrentIndex(index);
    syncing_ = false;
}

QFontComboBox* FontComboOnDemand::Get() {
    // Made once: a box deleted with its window is not made again.
    if (!box_ && maker_) box_ = std::exchange(maker_, nullptr)();
    return box_;
}

} // namespace qb
