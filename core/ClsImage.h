// A small 32-bit picture with direct access to its pixels: 4 bytes a pixel
// (blue, green, red, fourth byte), top row first, rows packed. It can copy a
// rectangle in from another picture or any paint device.
#ifndef CORE_CLSIMAGE_H
#define CORE_CLSIMAGE_H

#include <QImage>
#include <cstdint>

class QPaintDevice;

class ClsImage {
public:
    ClsImage() = default;
    ClsImage(const ClsImage&) = delete;
    ClsImage& operator=(const ClsImage&) = delete;

    // The picture others draw into or copy from (null before CreateFromSize).
    QImage* hdc() { return image_.isNull() ? nullptr : &image_; }
    // The first pixel, null without a picture.
    uchar* Bits() { return image_.isNull() ? nullptr : image_.bits(); }
    const QImage& handle() const { return image_; }
    bool Enabled() const { return !image_.isNull(); }
    int32_t Width() const { return largeur_; }
    // Stored negative (rows run from the top); read positive.
    int32_t Height() const { return hauteurStockee_ < 0 ? -hauteurStockee_ : hauteurStockee_; }
    int32_t DataSize() const { return tailleDonnees_; }

    // Replaces the picture with a new one of that size. A size that cannot be
    // made leaves no picture (Bits null, Enabled false), without a report.
    void CreateFromSize(int32_t NewWidth, int32_t NewHeight);
    // Copies the rectangle (0, 0, mWidth, mHeight) of the source to (0, 0).
    // It makes nothing: without CreateFromSize first there is nothing to copy
    // into, and Bits stays null.
    void CreateFromHDC(const QImage& iHDC, int32_t mWidth, int32_t mHeight);
    void CreateFromHDC(QPaintDevice* iHDC, int32_t mWidth, int32_t mHeight);

private:
    QImage image_;
    int32_t largeur_ = 0;
    int32_t hauteurStockee_ = 0;
    int32_t tailleDonnees_ = 0;
};

#endif
