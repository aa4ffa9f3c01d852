// QR codes through libqrencode: the modules of a code for a run of bytes at
// one of the four error-correction levels.
#ifndef PLATFORM_QR_ENCODER_H
#define PLATFORM_QR_ENCODER_H

#include <QByteArray>
#include <cstdint>
#include <vector>

namespace qb {

// The levels in the order of the dialog's buttons: L, M, Q, H.
enum class QrLevel : int { L = 0, M = 1, Q = 2, H = 3 };

struct QrModules {
    int width = 0;                // modules per side
    std::vector<uint8_t> dark;    // width x width, row by row: 1 for a dark module
    bool Dark(int x, int y) const { return dark[size_t(y) * size_t(width) + size_t(x)] != 0; }
};

enum class QrResult { Ok, TooLong, Failed };

// Encodes the bytes as they are (8-bit mode), in the smallest version that
// holds them. TooLong when no version does at that level; Failed as well
// when libqrencode's module is missing.
QrResult EncodeQr(const QByteArray& bytes, QrLevel level, QrModules& code);

// The most bytes a code of the largest version holds at that level.
int QrCapacityBytes(QrLevel level);

} // namespace qb

#endif
