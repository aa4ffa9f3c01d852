// libquillobant_sane.so: every call the program makes to SANE.
#include "platform/library_modules.h"
#include "platform/modules/sane_module.h"

#include <sane/sane.h>

#include <QElapsedTimer>

#include <array>
#include <chrono>
#include <cstring>
#include <thread>
#include <vector>

namespace qb {

namespace {

// sane_init ... sane_exit around each use, so that no backend stays loaded
// (and no device stays claimed) between the user's scans.
struct SaneSession {
    // Remembers whether sane_init succeeded, since sane_exit may only follow a successful start.
    bool ok = false;
    SaneSession() {
        SANE_Int version = 0;
        ok = sane_init(&version, nullptr) == SANE_STATUS_GOOD;
    }
    ~SaneSession() {
        if (ok) sane_exit();
    }
};

// Declare it after the SaneSession it depends on: locals are destroyed in reverse order, so the
// device is closed before sane_exit runs.
struct SaneHandle {
    SANE_Handle handle = nullptr;
    explicit SaneHandle(const QString& name) {
        if (sane_open(name.toUtf8().constData(), &handle) != SANE_STATUS_GOOD) handle = nullptr;
    }
    ~SaneHandle() {
        if (handle) sane_close(handle);
    }
};

struct Frame {
    SANE_Parameters params{};
    std::vector<uint8_t> data;
};

// Returns one sample reduced to 8 bits. `index` counts samples, not pixels: an RGB row holds three
// per pixel. The caller keeps y below Lines(f).
int Sample(const Frame& f, int y, int index) {
    const uint8_t* row = f.data.data() + size_t(y) * f.params.bytes_per_line;
    switch (f.params.depth) {
    // Eight samples share a byte, the leftmost in the highest bit: index 10 reads byte 1 and
    // shifts by 7 - 2 = 5.
    case 1: return (row[index / 8] >> (7 - index % 8)) & 1 ? 0 : 255; // 1 is black
    case 16: {
        // Copied because the row need not be aligned for a uint16_t; the high byte is kept, so
        // 0xABCD gives 0xAB.
        uint16_t v;
        std::memcpy(&v, row + size_t(index) * 2, 2); // host byte order
        return v >> 8;
    }
    default: return row[index];
    }
}

// Counts rows from the bytes received, because SANE may report the line count as unknown. The
// division drops an unfinished last row: 1000 bytes at 300 a line give 3.
int Lines(const Frame& f) {
    if (f.params.bytes_per_line <= 0) return 0;
    return int(f.data.size() / size_t(f.params.bytes_per_line));
}

class SaneScanner final : public ScannerDevice {
public:
    explicit SaneScanner(int stallSeconds) : stallMs_(qint64(stallSeconds) * 1000) {}

    QStringList Sources() override {
        SaneSession session;
        QStringList names;
        if (!session.ok) return names;
        const SANE_Device** devices = nullptr;
        // The list belongs to SANE and ends with a null pointer, so the names are copied before
        // the session closes. SANE_FALSE asks for network devices as well as local ones.
        if (sane_get_devices(&devices, SANE_FALSE) != SANE_STATUS_GOOD || !devices) return names;
        for (int i = 0; devices[i]; ++i) names << QString::fromUtf8(devices[i]->name);
        return names;
    }

    QImage Acquire(const QString& source) override {
        SaneSession session;
        if (!session.ok) return {};
        SaneHandle device(source);
        if (!device.handle) return {};
        std::vector<Frame> frames;
        if (sane_start(device.handle) != SANE_STATUS_GOOD) return {};
        for (;;) {
            Frame frame;
            // The parameters are exact only once sane_start has been called, so they are read
            // again for each frame.
            if (sane_get_parameters(device.handle, &frame.params) != SANE_STATUS_GOOD ||
                !ReadFrame(device.handle, frame)) {
                sane_cancel(device.handle);
                return {};
            }
            // A grey or RGB scan arrives as one frame marked last; a three-pass scan needs one
            // sane_start per colour, hence the limit of three.
            const bool last = frame.params.last_frame;
            frames.push_back(std::move(frame));
            if (last || frames.size() >= 3) break;
            if (sane_start(device.handle) != SANE_STATUS_GOOD) {
                sane_cancel(device.handle);
                return {};
            }
        }
        // SANE wants the cancel after a complete scan too, not only on failure; the pixels are
        // already held in `frames`.
        sane_cancel(device.handle);
        return Compose(frames);
    }

private:
    qint64 stallMs_;

    bool ReadFrame(SANE_Handle h, Frame& frame) {
        const bool nonBlocking = sane_set_io_mode(h, SANE_TRUE) == SANE_STATUS_GOOD;
        std::array<SANE_Byte, 65536> buffer{};
        QElapsedTimer sinceData;
        sinceData.start();
        for (;;) {
            SANE_Int length = 0;
            const SANE_Status status = sane_read(h, buffer.data(), SANE_Int(buffer.size()), &length);
            if (status == SANE_STATUS_EOF) break;
            if (status != SANE_STATUS_GOOD) return false;
            if (length > 0) {
                frame.data.insert(frame.data.end(), buffer.begin(), buffer.begin() + length);
                // The clock measures the gap since the last data, not the whole scan, so a long
                // scan goes on as long as bytes keep coming.
                sinceData.restart();
            } else if (sinceData.elapsed() > stallMs_) {
                return false;
            } else if (nonBlocking) {
                // When non-blocking mode was refused, sane_read may do the waiting itself; the
                // pause is for the other case, which would otherwise spin.
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
        }
        return frame.params.bytes_per_line > 0 && frame.params.pixels_per_line > 0 && Lines(frame) > 0;
    }

    static QImage Compose(const std::vector<Frame>& frames) {
        if (frames.empty()) return {};
        const Frame& first = frames.front();
        const int w = first.params.pixels_per_line;
        int h = Lines(first);
        // Passes may differ in length and the shortest decides: 100, 100 and 98 lines give a
        // height of 98, so no pass is read beyond its last whole row.
        for (const Frame& f : frames) h = std::min(h, Lines(f));
        if (w <= 0 || h <= 0) return {};
        QImage picture(w, h, QImage::Format_ARGB32);
        if (picture.isNull()) return {};
        if (first.params.format == SANE_FRAME_GRAY || first.params.format == SANE_FRAME_RGB) {
            const bool rgb = first.params.format == SANE_FRAME_RGB;
            for (int y = 0; y < h; ++y) {
                auto* dst = reinterpret_cast<QRgb*>(picture.scanLine(y));
                for (int x = 0; x < w; ++x) {
                    if (rgb) dst[x] = qRgb(Sample(first, y, 3 * x), Sample(first, y, 3 * x + 1), Sample(first, y, 3 * x + 2));
                    else {
                        const int v = Sample(first, y, x);
                        dst[x] = qRgb(v, v, v);
                    }
                }
            }
            return picture;
        }
        // Three passes, one colour each.
        picture.fill(qRgb(0, 0, 0));
        for (const Frame& f : frames) {
            const int shift = f.params.format == SANE_FRAME_RED ? 16 : f.params.format == SANE_FRAME_GREEN ? 8 : 0;
            if (f.params.format != SANE_FRAME_RED && f.params.format != SANE_FRAME_GREEN &&
                f.params.format != SANE_FRAME_BLUE)
                return {};
            for (int y = 0; y < h; ++y) {
                auto* dst = reinterpret_cast<QRgb*>(picture.scanLine(y));
                // The fill left opaque black, so the OR puts each pass's colour into its own byte
                // and leaves alpha at 255: a red sample of 0x12 adds 0x120000.
                for (int x = 0; x < w; ++x) dst[x] |= QRgb(Sample(f, y, x)) << shift;
            }
        }
        return picture;
    }
};

ScannerDevice* MakeDevice(int stallSeconds) { return new SaneScanner(stallSeconds); }

} // namespace

const SaneModule kTable{&MakeDevice};

} // namespace qb

QB_MODULE_ENTRY(qb::kTable)
