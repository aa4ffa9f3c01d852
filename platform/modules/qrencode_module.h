// The entry point of libquillobant_qrencode.so, the module that alone calls
// libqrencode; platform/qr_encoder opens it for the first code.
#ifndef PLATFORM_MODULES_QRENCODE_MODULE_H
#define PLATFORM_MODULES_QRENCODE_MODULE_H

#include "platform/qr_encoder.h"

namespace qb {

struct QrencodeModule {
    // EncodeQr's work, for bytes that are not empty.
    QrResult (*encode)(const QByteArray& bytes, QrLevel level, QrModules& code);
};

} // namespace qb

#endif
