#include "platform/font_box.h"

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

} // namespace qb
