// libquillobant_qrencode.so: every call the program makes to libqrencode.
#include "platform/library_modules.h"
#include "platform/modules/qrencode_module.h"

#include <qrencode.h>

#include <cerrno>
#include <memory>

namespace qb {

namespace {

QRecLevel NiveauLib(QrLevel level) {
    switch (level) {
    case QrLevel::L: return QR_ECLEVEL_L;
    case QrLevel::M: return QR_ECLEVEL_M;
    case QrLevel::Q: return QR_ECLEVEL_Q;
    case QrLevel::H: return QR_ECLEVEL_H;
    }
    return QR_ECLEVEL_M;
}

QrResult Encoder(const QByteArray& bytes, QrLevel level, QrModules& code) {
    // A failed encode is told apart by errno alone, so an ERANGE left by an earlier call must not
    // linger and read as TooLong.
    errno = 0;
    // Version 0 lets the library pick the smallest symbol that holds the bytes.
    std::unique_ptr<QRcode, decltype(&QRcode_free)> qr(
        QRcode_encodeData(int(bytes.size()), reinterpret_cast<const unsigned char*>(bytes.constData()), 0,
                          NiveauLib(level)),
        &QRcode_free);
    if (!qr) return errno == ERANGE ? QrResult::TooLong : QrResult::Failed;
    if (qr->width <= 0 || !qr->data) return QrResult::Failed;
    code.width = qr->width;
    code.dark.resize(size_t(qr->width) * size_t(qr->width));
    // Only the lowest bit is the colour; the higher ones record the module's role. So 0x03 gives 1
    // and 0x02 gives 0.
    for (size_t i = 0; i < code.dark.size(); ++i) code.dark[i] = qr->data[i] & 1;
    return QrResult::Ok;
}

} // namespace

const QrencodeModule kTable{&Encoder};

} // namespace qb

QB_MODULE_ENTRY(qb::kTable)
