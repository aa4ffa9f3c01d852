/*
 * Passes the bytes to the qrencode module and gives the capacity of the largest code per level.
 */
#include "platform/qr_encoder.h"

#include "platform/library_modules.h"
#include "platform/modules/qrencode_module.h"

namespace qb {

QrResult EncodeQr(const QByteArray& bytes, QrLevel level, QrModules& code) {
    // Cleared first, so that an early failure leaves no modules of a previous code.
    code = {};
    if (bytes.isEmpty()) return QrResult::Failed;
    const QrencodeModule* qrencode = Module<QrencodeModule>("qrencode");
    return qrencode ? qrencode->encode(bytes, level, code) : QrResult::Failed;
}

int QrCapacityBytes(QrLevel level) {
    // Version 40 in 8-bit mode.
    switch (level) {
    case QrLevel::L: return 2953;
    case QrLevel::M: return 2331;
    case QrLevel::Q: return 1663;
    case QrLevel::H: return 1273;
    }
    // Reached only by a value outside the four levels.
    return 0;
}

} // namespace qb
