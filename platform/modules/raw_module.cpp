// libquillobant_raw.so: every call the program makes to LibRaw.
#include "platform/library_modules.h"
#include "platform/modules/raw_module.h"

#include <QFile>

#include <libraw/libraw.h>

#include <memory>

namespace qb {

namespace {

// LibRaw keeps large buffers: one instance per call, on the heap.
struct RawFile {
    std::unique_ptr<LibRaw> raw = std::make_unique<LibRaw>();
    bool open(const QString& path) {
        return raw->open_file(QFile::encodeName(path).constData()) == LIBRAW_SUCCESS;
    }
};

// Opening the file fills in the sizes, so nothing is unpacked here.
QSize RawSize(const QString& path) {
    RawFile file;
    if (!file.open(path)) return {};
    const auto& s = file.raw->imgdata.sizes;
    // Bit 4 of flip marks a quarter turn. A 6000 by 4000 sensor with flip 6 is reported as 4000 by
    // 6000; flip 3, a half turn, keeps its order.
    const bool swap = (s.flip & 4) != 0;
    const QSize size(swap ? s.height : s.width, swap ? s.width : s.height);
    return size.isEmpty() ? QSize() : size;
}

QImage ReadRaw(const QString& path) {
    RawFile file;
    if (!file.open(path)) return {};
    auto& params = file.raw->imgdata.params;
    params.use_camera_wb = 1;
    params.output_color = 1; // sRGB
    params.output_bps = 8;
    // The order matters: processing works on what unpack loaded, and the parameters above must be
    // set before it.
    if (file.raw->unpack() != LIBRAW_SUCCESS || file.raw->dcraw_process() != LIBRAW_SUCCESS) return {};
    int error = 0;
    // This block is LibRaw's own allocation, so every path from here on must reach
    // dcraw_clear_mem.
    libraw_processed_image_t* developed = file.raw->dcraw_make_mem_image(&error);
    if (!developed) return {};
    QImage picture;
    if (developed->type == LIBRAW_IMAGE_BITMAP && developed->bits == 8 &&
        (developed->colors == 3 || developed->colors == 1)) {
        const int w = developed->width, h = developed->height, c = developed->colors;
        picture = QImage(w, h, QImage::Format_ARGB32);
        if (!picture.isNull()) {
            for (int y = 0; y < h; ++y) {
                // LibRaw's rows follow each other without padding, whereas the picture's rows are
                // located through scanLine.
                const uint8_t* src = developed->data + size_t(y) * w * c;
                auto* dst = reinterpret_cast<QRgb*>(picture.scanLine(y));
                // qRgb sets alpha to 255; a single channel is repeated three times to give grey.
                for (int x = 0; x < w; ++x, src += c)
                    dst[x] = c == 3 ? qRgb(src[0], src[1], src[2]) : qRgb(src[0], src[0], src[0]);
            }
        }
    }
    LibRaw::dcraw_clear_mem(developed);
    return picture;
}

} // namespace

const RawModule kTable{&RawSize, &ReadRaw};

} // namespace qb

QB_MODULE_ENTRY(qb::kTable)
