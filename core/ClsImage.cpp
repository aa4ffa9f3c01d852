/*
 * Reduces each supported source to a QImage, so that one overload does all the copying into the
 * zeroed picture CreateFromSize allocated.
 */
#include "core/ClsImage.h"

#include <QPaintDevice>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

void ClsImage::CreateFromSize(int32_t NewWidth, int32_t NewHeight) {
    image_ = QImage();
    // Worked out in 64 bits: 30000 by 20000 needs 2400000000 bytes, above INT32_MAX, so the size
    // becomes 0 and no picture is made, yet both dimensions are still recorded.
    const int64_t taille = int64_t(NewWidth) * NewHeight * 4;
    tailleDonnees_ = taille > INT32_MAX || taille < INT32_MIN ? 0 : int32_t(taille);
    largeur_ = NewWidth;
    hauteurStockee_ = -NewHeight;
    if (NewWidth <= 0 || NewHeight <= 0 || taille > INT32_MAX) return;
    image_ = QImage(NewWidth, NewHeight, QImage::Format_ARGB32);
    // QImage leaves new pixels uninitialised.
    if (!image_.isNull()) image_.fill(0);
}

void ClsImage::CreateFromHDC(const QImage& iHDC, int32_t mWidth, int32_t mHeight) {
    if (image_.isNull() || iHDC.isNull() || mWidth <= 0 || mHeight <= 0) return;
    QPainter p(&image_);
    // Source mode replaces the pixels, alpha included, instead of blending translucent ones over
    // the old content.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(QPoint(0, 0), iHDC, QRect(0, 0, mWidth, mHeight));
}

void ClsImage::CreateFromHDC(QPaintDevice* iHDC, int32_t mWidth, int32_t mHeight) {
    if (!iHDC || image_.isNull()) return;
    // The device type decides which static_cast is valid; other devices copy nothing.
    switch (iHDC->devType()) {
    case QInternal::Image: CreateFromHDC(*static_cast<QImage*>(iHDC), mWidth, mHeight); return;
    case QInternal::Pixmap: CreateFromHDC(static_cast<QPixmap*>(iHDC)->toImage(), mWidth, mHeight); return;
    case QInternal::Widget:
        CreateFromHDC(static_cast<QWidget*>(iHDC)->grab(QRect(0, 0, mWidth, mHeight)).toImage(), mWidth, mHeight);
        return;
    default: return;
    }
}
