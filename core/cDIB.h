// A bitmap section the thumbnail code draws into, reads and writes directly,
// copies to the clipboard and paints into list controls. It owns one QImage
// whose layout is the section's: 1, 8, 16 (5-5-5), 24 (blue, green, red) or
// 32 (blue, green, red, alpha) bits per pixel, rows padded to 4 bytes. Rows
// run from the top in memory; the BMP file and clipboard forms are written
// bottom-up as that format wants.
#ifndef CORE_CDIB_H
#define CORE_CDIB_H

#include <QImage>
#include <QPainter>
#include <QString>
#include <cstdint>
#include <vector>

class QPainter;
class QPaintDevice;

class cDIB {
public:
    // Raster operations and stretch modes understood by Paint and Stretch.
    static constexpr int32_t SRCCOPY = 0x00CC0020;
    static constexpr int32_t SRCPAINT = 0x00EE0086;
    static constexpr int32_t SRCAND = 0x008800C6;
    static constexpr int32_t SRCINVERT = 0x00660046;
    static constexpr int32_t NOTSRCCOPY = 0x00330008;
    static constexpr int32_t SRCERASE = 0x00440328;
    static constexpr int32_t NOTSRCERASE = 0x001100A6;
    static constexpr int32_t DSNA = 0x00220326; // destination and not source
    static constexpr int32_t MERGEPAINT = 0x00BB0226;
    static constexpr int32_t DSTINVERT = 0x00550009;
    static constexpr int32_t BLACKONWHITE = 1;
    static constexpr int32_t WHITEONBLACK = 2;
    static constexpr int32_t COLORONCOLOR = 3;
    static constexpr int32_t HALFTONE = 4;

    cDIB() = default;
    ~cDIB() { Destroy(); }
    cDIB(const cDIB&) = delete;
    cDIB& operator=(const cDIB&) = delete;
    cDIB(cDIB&& other) noexcept;
    cDIB& operator=(cDIB&& other) noexcept;

    // A zeroed section (with a black colour table for 1 and 8 bits). Any
    // other depth, or a size that cannot be allocated, leaves the object
    // empty and gives false.
    bool Create(int32_t width, int32_t height, int32_t bitsPerPixel);
    // The following give the section's bits per pixel, 0 on failure.
    int32_t CreateFromBitmapFile(const QString& fileName);
    int32_t CreateFromStdPicture(const QImage& picture, bool force32 = false);
    int32_t CreateFromClipboard();
    // Non-zero when the section went to the clipboard.
    int32_t CopyToClipboard() const;
    // Makes other an exact copy; its bits per pixel, 0 when this one is empty.
    int32_t CloneTo(cDIB& other) const;
    // Writes a Windows BMP file; true when every byte was written.
    bool Save(const QString& fileName) const;
    void Destroy();

    // Copies the area of the source to (0, 0); a width or height of 0 means
    // the section's. Non-zero on success, 0 when empty.
    int32_t LoadBlt(const QImage& source, int32_t x = 0, int32_t y = 0, int32_t width = 0,
                    int32_t height = 0);
    // The whole section at (x, y) at its own size.
    int32_t Paint(QPainter& dc, int32_t x = 0, int32_t y = 0, int32_t rasterOp = SRCCOPY,
                  int32_t stretchMode = COLORONCOLOR) const;
    // The source area stretched to the destination area; a source width or
    // height of 0 means the section's. The painter's state is restored after.
    int32_t Stretch(QPainter& dc, int32_t x, int32_t y, int32_t width, int32_t height,
                    int32_t sourceX = 0, int32_t sourceY = 0, int32_t sourceWidth = 0,
                    int32_t sourceHeight = 0, int32_t rasterOp = SRCCOPY,
                    int32_t stretchMode = COLORONCOLOR) const;
    // Fills the section with the RGB value (byte 0 red); indexed sections take
    // the nearest entry of their colour table.
    void Cls(uint32_t colour = 0);
    // Sets every pixel byte to 0.
    void Reset();
    // Colour table from 4-byte entries (blue, green, red, unused).
    void SetPalette(const std::vector<uint8_t>& entries);
    // Reads the 2^BPP colour-table entries into entries (4 bytes each).
    void GetPalette(std::vector<uint8_t>& entries) const;

    // Size and offset of a source fitted into a box, never enlarged unless
    // stretch is true.
    static void GetBestFitInfo(int32_t sourceWidth, int32_t sourceHeight, int32_t boxWidth,
                               int32_t boxHeight, int32_t& x, int32_t& y, int32_t& width,
                               int32_t& height, bool stretch = false);

    // Something to open a QPainter on; null when empty or indexed (Qt cannot
    // paint on 1- and 8-bit images).
    QPaintDevice* hdc();
    // The section itself; null when empty.
    QImage* hDIB();
    const QImage* hDIB() const;
    // The pixels, rows from the top, BytesPerScanline apart; null when empty.
    uint8_t* lpBits();
    int32_t Width() const { return width_; }
    int32_t Height() const { return height_; }
    int32_t BPP() const { return bpp_; }
    int32_t BytesPerScanline() const;
    int32_t Size() const;
    // A picture holding a copy of the section; null when empty.
    QImage Image() const;

private:
    bool IsEmpty() const { return image_.isNull(); }
    int32_t ColourTableEntries() const { return bpp_ <= 8 && bpp_ > 0 ? 1 << bpp_ : 0; }
    bool AdoptPicture(const QImage& picture, int32_t bitsPerPixel);
    QByteArray InfoHeader() const;
    QByteArray ColourTable() const;
    QByteArray BottomUpPixels() const;

    QImage image_;
    int32_t width_ = 0;
    int32_t height_ = 0;
    int32_t bpp_ = 0;
};

// The painter's composition for a raster operation of the copies (SRCCOPY,
// SRCPAINT, SRCAND...); an operation without one copies.
QPainter::CompositionMode CompositionForRasterOp(int32_t rasterOp);

#endif
