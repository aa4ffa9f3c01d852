/*
 * Keeps a bitmap as one QImage plus its width, height and depth, which change together: Create
 * sets them, Destroy clears them, and a null image is what marks the section as empty. Pictures
 * from a file, from the clipboard or from memory go through AdoptPicture, which creates a section
 * of the chosen depth and copies converted pixels into it. Sections of 1 and 8 bits carry a colour
 * table and need their own path wherever Qt's painter would otherwise do the work. Save puts the
 * headers, the colour table and the reversed rows together in memory before writing the file.
 */
#include "core/cDIB.h"

#include "core/mod_GDI.h"
#include "platform/binary_io.h"
#include "platform/read_file.h"
#include "platform/save_file.h"
#include "platform/vb_numbers.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>

#include <cstring>
#include <limits>

namespace {

constexpr int32_t kFileHeaderSize = 14;
constexpr int32_t kInfoHeaderSize = 40;

// Gives the Qt format whose bytes in memory are those of a section of that depth, so rows can be
// copied and saved without rearranging them. Format_Invalid is the refusal that Create and
// CreateFromBitmapFile test for.
QImage::Format FormatForBits(int32_t bitsPerPixel) {
    switch (bitsPerPixel) {
    case 1: return QImage::Format_Mono;
    case 8: return QImage::Format_Indexed8;
    case 16: return QImage::Format_RGB555;
    case 24: return QImage::Format_BGR888;
    case 32: return QImage::Format_ARGB32;
    default: return QImage::Format_Invalid;
    }
}

// The section depth that keeps a picture's pixels: 4-bit pictures, which Qt
// reads as 8-bit, become 8-bit sections.
int32_t BitsForPicture(const QImage& picture) {
    switch (picture.format()) {
    case QImage::Format_Mono:
    case QImage::Format_MonoLSB: return 1;
    case QImage::Format_Indexed8: return 8;
    case QImage::Format_RGB555:
    // RGB16 holds six bits of green, the 16-bit section five, so the lowest green bit is lost in
    // the conversion.
    case QImage::Format_RGB16: return 16;
    case QImage::Format_RGB888:
    case QImage::Format_BGR888: return 24;
    default: return 32;
    }
}

// Bits per pixel stated by a BMP file's header, 0 when it has none.
int32_t BitsInBitmapFile(const QString& fileName) {
    const std::unique_ptr<QFile> file = qb::OuvrirFichierOrdinaire(fileName, qb::kTailleMaxImage);
    if (!file) return 0;
    // The bit count sits at bytes 28 and 29 of the file, so 30 bytes are enough: 2 for the
    // signature, 26 skipped, 2 read. A shorter file makes the reader fail and gives 0.
    qb::BinaryReader reader(file->read(kFileHeaderSize + 16));
    if (reader.readBytes(2) != "BM") return 0;
    reader.readBytes(kFileHeaderSize - 2 + 14); // up to the info header's bit count
    const int32_t bits = reader.readInt16();
    if (!reader.ok()) return 0;
    return bits == 4 ? 8 : bits;
}

// Compares squared distances over red, green and blue. The strict comparison keeps the lowest
// index among equal entries, and an empty table gives 0. The largest distance, 3 * 255 * 255 =
// 195075, fits easily in an int.
int NearestIndex(const QList<QRgb>& table, QColor colour) {
    int best = 0;
    int bestDistance = std::numeric_limits<int>::max();
    for (int i = 0; i < table.size(); ++i) {
        const int dr = qRed(table[i]) - colour.red();
        const int dg = qGreen(table[i]) - colour.green();
        const int db = qBlue(table[i]) - colour.blue();
        const int distance = dr * dr + dg * dg + db * db;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    return best;
}


} // namespace

// The members already have their empty defaults when the assignment runs, so it can treat this
// object like any other target.
cDIB::cDIB(cDIB&& other) noexcept { *this = std::move(other); }

// The source ends up empty, with its sizes cleared along with its image. Without the identity
// test, a move onto itself would wipe the section.
cDIB& cDIB::operator=(cDIB&& other) noexcept {
    if (this != &other) {
        image_ = std::move(other.image_);
        width_ = other.width_;
        height_ = other.height_;
        bpp_ = other.bpp_;
        other.image_ = QImage();
        other.Destroy();
    }
    return *this;
}

bool cDIB::Create(int32_t width, int32_t height, int32_t bitsPerPixel) {
    // Emptying first means that a refusal below leaves an empty section, not the former one.
    Destroy();
    const QImage::Format format = FormatForBits(bitsPerPixel);
    if (format == QImage::Format_Invalid || width <= 0 || height <= 0) return false;
    // The headers hold the byte size in 32 bits.
    const int64_t rowBytes = (int64_t(bitsPerPixel) * width + 31) / 32 * 4;
    // The product is computed in 64 bits and then limited: 30000 x 20000 at 32 bits needs
    // 2,400,000,000 bytes, above 2,147,483,647, and is refused.
    if (rowBytes * height > std::numeric_limits<int32_t>::max()) return false;
    QImage image(width, height, format);
    if (image.isNull()) return false;
    // A new QImage has undefined pixels. Clearing sizeInBytes also clears the row padding, which
    // Save writes out with the pixels.
    std::memset(image.bits(), 0, size_t(image.sizeInBytes()));
    if (bitsPerPixel <= 8) image.setColorTable(QList<QRgb>(1 << bitsPerPixel, qRgb(0, 0, 0)));
    image_ = std::move(image);
    width_ = width;
    height_ = height;
    bpp_ = bitsPerPixel;
    return true;
}

// Creates the section first, then converts the picture to the section's format and copies it row
// by row. A null picture is refused before Create runs, so the callers empty the section
// themselves beforehand.
bool cDIB::AdoptPicture(const QImage& picture, int32_t bitsPerPixel) {
    if (picture.isNull() || !Create(picture.width(), picture.height(), bitsPerPixel)) return false;
    const QImage converted = picture.convertToFormat(image_.format());
    if (converted.isNull()) {
        Destroy();
        return false;
    }
    if (bitsPerPixel <= 8) {
        QList<QRgb> table = converted.colorTable();
        // The converted picture may use fewer colours than the depth allows. The table is brought
        // to its full 2 or 256 entries, with black for the missing ones.
        table.resize(ColourTableEntries(), qRgb(0, 0, 0));
        image_.setColorTable(table);
    }
    // Pixel bytes only: the padding of the section's rows stays zero.
    const size_t rowBytes = size_t((int64_t(bpp_) * width_ + 7) / 8);
    // At 1 bit and 10 pixels wide, (10 + 7) / 8 = 2 bytes are copied out of a 4-byte row.
    for (int row = 0; row < height_; ++row)
        std::memcpy(image_.scanLine(row), converted.constScanLine(row), rowBytes);
    return true;
}

int32_t cDIB::CreateFromBitmapFile(const QString& fileName) {
    Destroy();
    QImage picture;
    if (!qb::EstFichierOrdinaire(fileName, qb::kTailleMaxImage) || !picture.load(fileName, "BMP")) return 0;
    // The depth stated in the file comes before that of the decoded picture, since Qt may decode
    // to another format. A result that fits no section, including 0 for an unreadable header,
    // falls back on the decoded picture's format.
    int32_t bits = BitsInBitmapFile(fileName);
    if (FormatForBits(bits) == QImage::Format_Invalid) bits = BitsForPicture(picture);
    return AdoptPicture(picture, bits) ? bpp_ : 0;
}

int32_t cDIB::CreateFromStdPicture(const QImage& picture, bool force32) {
    // AdoptPicture returns early on a null picture without touching the section, so this call is
    // what leaves it empty in that case.
    Destroy();
    return AdoptPicture(picture, force32 ? 32 : BitsForPicture(picture)) ? bpp_ : 0;
}

int32_t cDIB::CreateFromClipboard() {
    Destroy();
    const QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard) return 0;
    const QImage picture = clipboard->image();
    // A clipboard without a picture gives a null image. BitsForPicture then answers 32, but
    // AdoptPicture refuses the image and the result is 0.
    return AdoptPicture(picture, BitsForPicture(picture)) ? bpp_ : 0;
}

int32_t cDIB::CopyToClipboard() const {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (IsEmpty() || !clipboard) return 0;
    clipboard->setImage(image_);
    return 1;
}

int32_t cDIB::CloneTo(cDIB& other) const {
    // Tested before other.Destroy(), which would otherwise erase the section being copied. An
    // empty source still empties the target.
    if (&other == this) return bpp_;
    other.Destroy();
    if (IsEmpty()) return 0;
    // copy() duplicates the pixels at once, so the two sections have separate memory from here on.
    other.image_ = image_.copy();
    other.width_ = width_;
    other.height_ = height_;
    other.bpp_ = bpp_;
    return other.bpp_;
}

// The fields add up to the 40 bytes announced in the first one. A positive height tells readers of
// the format that the rows are stored from the bottom up, so this must stay in step with
// BottomUpPixels.
QByteArray cDIB::InfoHeader() const {
    qb::BinaryWriter header;
    header.writeInt32(kInfoHeaderSize);
    header.writeInt32(width_);
    header.writeInt32(height_);
    header.writeInt16(1); // planes
    header.writeInt16(int16_t(bpp_));
    header.writeInt32(0); // no compression
    header.writeInt32(Size());
    for (int i = 0; i < 4; ++i) header.writeInt32(0); // resolutions and colour counts
    return header.bytes();
}

// Gives 8 bytes for a 1-bit section, 1024 for an 8-bit one and none above that. The entry count
// comes from the depth and not from the image's own table, so the pixel offset computed in Save
// holds even if that table is shorter.
QByteArray cDIB::ColourTable() const {
    qb::BinaryWriter table;
    const QList<QRgb> colours = image_.colorTable();
    for (int i = 0; i < ColourTableEntries(); ++i) {
        const QRgb c = i < colours.size() ? colours[i] : qRgb(0, 0, 0);
        table.writeByte(uint8_t(qBlue(c)));
        table.writeByte(uint8_t(qGreen(c)));
        table.writeByte(uint8_t(qRed(c)));
        table.writeByte(0);
    }
    return table.bytes();
}

// BytesPerScanline equals the row length of the QImage, since both round up to 4 bytes; whole
// rows, padding included, can therefore be appended as they are.
QByteArray cDIB::BottomUpPixels() const {
    const qsizetype rowBytes = BytesPerScanline();
    QByteArray pixels;
    pixels.reserve(rowBytes * height_);
    for (int row = height_ - 1; row >= 0; --row)
        pixels.append(reinterpret_cast<const char*>(image_.constScanLine(row)), rowBytes);
    return pixels;
}

bool cDIB::Save(const QString& fileName) const {
    if (IsEmpty()) return false;
    const QByteArray table = ColourTable();
    // The pixels start after both headers and the table: 14 + 40 + 1024 = 1078 for 8 bits, 14 + 40
    // = 54 for 24 bits. The same offset plus Size() gives the file length in the header.
    const int32_t pixelOffset = kFileHeaderSize + kInfoHeaderSize + int32_t(table.size());
    qb::BinaryWriter file;
    file.writeBytes(QByteArray("BM"));
    file.writeInt32(pixelOffset + Size());
    file.writeInt16(0);
    file.writeInt16(0);
    file.writeInt32(pixelOffset);
    file.writeBytes(InfoHeader());
    file.writeBytes(table);
    file.writeBytes(BottomUpPixels());

    return qb::SaveFile(fileName, file.bytes());
}

void cDIB::Destroy() {
    image_ = QImage();
    width_ = 0;
    height_ = 0;
    bpp_ = 0;
}

int32_t cDIB::LoadBlt(const QImage& source, int32_t x, int32_t y, int32_t width, int32_t height) {
    if (IsEmpty() || source.isNull()) return 0;
    // The parts of the area that lie outside the source come back as zero pixels, so they
    // overwrite the section as well.
    const QImage area = source.copy(x, y, width == 0 ? width_ : width, height == 0 ? height_ : height);
    if (bpp_ > 8) {
        QPainter painter(&image_);
        // Source mode replaces the section's pixels, alpha included, where the default mode would
        // blend a translucent source with them.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(0, 0, area);
        return 1;
    }
    // Qt cannot paint on indexed images, so the area is matched to the section's present colour
    // table and the indexes are copied one by one. The table itself does not change.
    const QImage indexed = area.convertToFormat(image_.format(), image_.colorTable());
    // A requested area larger than the section is cut here, because setPixel must not go past its
    // edges.
    const int columns = std::min(indexed.width(), width_);
    const int rows = std::min(indexed.height(), height_);
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column)
            image_.setPixel(column, row, uint(indexed.pixelIndex(column, row)));
    return 1;
}

int32_t cDIB::Paint(QPainter& dc, int32_t x, int32_t y, int32_t rasterOp, int32_t stretchMode) const {
    return Stretch(dc, x, y, width_, height_, 0, 0, width_, height_, rasterOp, stretchMode);
}

int32_t cDIB::Stretch(QPainter& dc, int32_t x, int32_t y, int32_t width, int32_t height,
                      int32_t sourceX, int32_t sourceY, int32_t sourceWidth, int32_t sourceHeight,
                      int32_t rasterOp, int32_t stretchMode) const {
    if (IsEmpty() || !dc.isActive()) return 0;
    if (sourceWidth == 0) sourceWidth = width_;
    if (sourceHeight == 0) sourceHeight = height_;
    dc.save();
    dc.setCompositionMode(CompositionForRasterOp(rasterOp));
    // Only HALFTONE asks for smoothing; the other stretch modes take unsmoothed pixels.
    dc.setRenderHint(QPainter::SmoothPixmapTransform, stretchMode == HALFTONE);
    dc.drawImage(QRect(x, y, width, height), image_, QRect(sourceX, sourceY, sourceWidth, sourceHeight));
    dc.restore();
    return 1;
}

// Indexed pixels hold table positions, so the fill value is an index there and a colour elsewhere.
// Just after Create the table is entirely black, and each colour gives index 0 until SetPalette is
// called.
void cDIB::Cls(uint32_t colour) {
    if (IsEmpty()) return;
    const QColor fill = mod_GDI::ColourOfRgbValue(colour);
    if (bpp_ <= 8)
        image_.fill(uint(NearestIndex(image_.colorTable(), fill)));
    else
        image_.fill(fill);
}

// Zero is not black in every depth: an indexed section shows its entry 0, whatever its colour, and
// a 32-bit one becomes fully transparent.
void cDIB::Reset() {
    if (IsEmpty()) return;
    std::memset(image_.bits(), 0, size_t(image_.sizeInBytes()));
}

void cDIB::SetPalette(const std::vector<uint8_t>& entries) {
    if (IsEmpty() || bpp_ > 8) return;
    QList<QRgb> table = image_.colorTable();
    table.resize(ColourTableEntries(), qRgb(0, 0, 0));
    // An incomplete last entry is ignored and surplus entries are dropped. Positions that were not
    // supplied keep their colour.
    const size_t count = std::min(entries.size() / 4, size_t(table.size()));
    for (size_t i = 0; i < count; ++i)
        table[qsizetype(i)] = qRgb(entries[4 * i + 2], entries[4 * i + 1], entries[4 * i]);
    image_.setColorTable(table);
}

void cDIB::GetPalette(std::vector<uint8_t>& entries) const {
    if (IsEmpty() || bpp_ > 8) return;
    const QByteArray table = ColourTable();
    // The vector is filled but never resized, so the caller sizes it first: 8 bytes for 1 bit,
    // 1024 for 8 bits. A shorter one receives only the start of the table.
    const size_t count = std::min(entries.size(), size_t(table.size()));
    std::memcpy(entries.data(), table.constData(), count);
}

void cDIB::GetBestFitInfo(int32_t sourceWidth, int32_t sourceHeight, int32_t boxWidth,
                          int32_t boxHeight, int32_t& x, int32_t& y, int32_t& width,
                          int32_t& height, bool stretch) {
    int32_t fittedWidth = sourceWidth;
    int32_t fittedHeight = sourceHeight;
    if (sourceWidth <= 0 || sourceHeight <= 0) {
        // Nothing to fit: the smallest area, centred.
        fittedWidth = 1;
        fittedHeight = 1;
    } else if (sourceWidth > boxWidth || sourceHeight > boxHeight || stretch) {
        // Ratios kept as 32-bit floats.
        const float cx = vb::CSng(double(boxWidth) / double(sourceWidth));
        const float cy = vb::CSng(double(boxHeight) / double(sourceHeight));
        // The smaller ratio decides, so that both sides fit. For 4000 x 3000 in a box of 100 x
        // 100, cx is 0.025 and cy about 0.033: the width becomes 100, the height 3000 * 0.025 =
        // 75, and y is 25 / 2 = 12.
        if (cx >= cy) {
            fittedHeight = boxHeight;
            fittedWidth = vb::CLng(double(sourceWidth) * double(cy));
        } else {
            fittedWidth = boxWidth;
            fittedHeight = vb::CLng(double(sourceHeight) * double(cx));
        }
    }
    // A very long source can round to nothing: 10000 x 10 in 100 x 100 gives a height of 0.1,
    // rounded to 0 and raised to 1 here.
    width = std::max(fittedWidth, 1);
    height = std::max(fittedHeight, 1);
    x = int32_t((int64_t(boxWidth) - width) / 2);
    y = int32_t((int64_t(boxHeight) - height) / 2);
}

QPaintDevice* cDIB::hdc() { return IsEmpty() || bpp_ <= 8 ? nullptr : &image_; }

QImage* cDIB::hDIB() { return IsEmpty() ? nullptr : &image_; }

const QImage* cDIB::hDIB() const { return IsEmpty() ? nullptr : &image_; }

// bits() first separates the image from any copy sharing its pixels, so writes do not show up in
// that copy. The pointer is valid only until the section is created again, destroyed or moved.
uint8_t* cDIB::lpBits() { return IsEmpty() ? nullptr : image_.bits(); }

// Rounds up to whole 32-bit words: 33 pixels at 1 bit take (33 + 31) / 32 * 4 = 8 bytes. An empty
// section gives 0.
int32_t cDIB::BytesPerScanline() const {
    return int32_t((int64_t(bpp_) * width_ + 31) / 32 * 4);
}

int32_t cDIB::Size() const { return int32_t(int64_t(BytesPerScanline()) * height_); }

// No section uses RGB32, so the conversion builds new pixels and the result stays independent of
// the section. The alpha of a 32-bit section is not kept.
QImage cDIB::Image() const {
    if (IsEmpty()) return QImage();
    return image_.convertToFormat(QImage::Format_RGB32);
}

// Serves both cDIB::Stretch and the copies of cMemDC. The operations combine the bits of source
// and destination: with SRCAND, a white source pixel leaves the destination as it is and a black
// one turns it black.
QPainter::CompositionMode CompositionForRasterOp(int32_t rasterOp) {
    switch (rasterOp) {
    case cDIB::SRCPAINT: return QPainter::RasterOp_SourceOrDestination;
    case cDIB::SRCAND: return QPainter::RasterOp_SourceAndDestination;
    case cDIB::SRCINVERT: return QPainter::RasterOp_SourceXorDestination;
    case cDIB::NOTSRCCOPY: return QPainter::RasterOp_NotSource;
    case cDIB::SRCERASE: return QPainter::RasterOp_SourceAndNotDestination;
    case cDIB::NOTSRCERASE: return QPainter::RasterOp_NotSourceAndNotDestination;
    case cDIB::DSNA: return QPainter::RasterOp_NotSourceAndDestination;
    case cDIB::MERGEPAINT: return QPainter::RasterOp_NotSourceOrDestination;
    case cDIB::DSTINVERT: return QPainter::RasterOp_NotDestination;
    default: return QPainter::CompositionMode_Source;
    }
}
