/*
 * A tool button that keeps the full image beside the icon made from it and passes Qt's clicked
 * signal on to Click_, if set.
 */
#include "platform/picture_button.h"

#include <QIcon>
#include <QPixmap>

namespace qb {

PictureButton::PictureButton(QWidget* parent) : QToolButton(parent) {
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    connect(this, &QToolButton::clicked, this, [this] {
        if (Click_) Click_();
    });
}

void PictureButton::SetPicture(const QImage& picture) {
    picture_ = picture;
    setIcon(QIcon(QPixmap::fromImage(picture)));
    // A null picture clears the icon but keeps the last icon size.
    if (!picture.isNull()) setIconSize(picture.size());
}

void PictureButton::SetCaption(const QString& caption) {
    setText(caption);
    setToolButtonStyle(caption.isEmpty() ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextUnderIcon);
}

} // namespace qb
