#include "platform/fast_png.h"

#include <QThread>
#include <algorithm>
#include <cstring>
#include <thread>
#include <vector>
#include <zlib.h>

namespace qb {
namespace {

constexpr qint64 kBloc = 65535; // the most a stored deflate block holds

void Grand32(uchar* p, quint32 v) {
    p[0] = uchar(v >> 24);
    p[1] = uchar(v >> 16);
    p[2] = uchar(v >> 8);
    p[3] = uchar(v);
}

// The bytes of the filtered rows (filter byte 0, then R G B A per pixel) from
// `debut` to `fin`, written to `sortie`.
void OctetsBruts(const QImage& image, qint64 debut, qint64 fin, uchar* sortie) {
    const qint64 ligne = 1 + qint64(image.width()) * 4;
    qint64 i = debut;
    while (i < fin) {
        const int y = int(i / ligne);
        qint64 x = i % ligne;
        const qint64 jusqua = std::min(fin, qint64(y) * ligne + ligne);
        if (x == 0) {
            *sortie++ = 0;
            ++i;
            x = 1;
        }
        const auto* pixels = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        // Whole pixels while they fit, then the bytes of a pixel cut by the range.
        while (i < jusqua) {
            const qint64 octet = x - 1;
            const QRgb p = pixels[octet / 4];
            const int k = int(octet % 4);
            if (k == 0 && i + 4 <= jusqua) {
                sortie[0] = uchar(qRed(p));
                sortie[1] = uchar(qGreen(p));
                sortie[2] = uchar(qBlue(p));
                sortie[3] = uchar(qAlpha(p));
                sortie += 4;
                i += 4;
                x += 4;
                continue;
            }
            const uchar canaux[4] = {uchar(qRed(p)), uchar(qGreen(p)), uchar(qBlue(p)), uchar(qAlpha(p))};
            *sortie++ = canaux[k];
            ++i;
            ++x;
        }
    }
}

struct Morceau {
    qint64 premierBloc = 0, finBloc = 0;
    uLong adler = 0, crc = 0;
    qint64 brut = 0, sortie = 0;
};

} // namespace

QByteArray EncodeStoredPng(const QImage& source) {
    if (source.isNull()) return {};
    const QImage image = source.format() == QImage::Format_ARGB32 ? source : source.convertToFormat(QImage::Format_ARGB32);
    const qint64 brut = qint64(image.height()) * (1 + qint64(image.width()) * 4);
    const qint64 blocs = std::max<qint64>(1, (brut + kBloc - 1) / kBloc);
    const qint64 flux = 2 + blocs * 5 + brut + 4; // zlib header, blocks, Adler-32
    if (flux > 0x7fffffffLL - 64) return {};
    static const uchar signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    const qint64 total = 8 + 25 + (12 + flux) + 12;
    QByteArray png(total, Qt::Uninitialized);
    auto* d = reinterpret_cast<uchar*>(png.data());
    std::memcpy(d, signature, 8);
    uchar* ihdr = d + 8;
    Grand32(ihdr, 13);
    std::memcpy(ihdr + 4, "IHDR", 4);
    Grand32(ihdr + 8, quint32(image.width()));
    Grand32(ihdr + 12, quint32(image.height()));
    ihdr[16] = 8; // bits per channel
    ihdr[17] = 6; // RGBA
    ihdr[18] = ihdr[19] = ihdr[20] = 0;
    Grand32(ihdr + 21, quint32(crc32(crc32(0, nullptr, 0), ihdr + 4, 17)));
    uchar* idat = ihdr + 25;
    Grand32(idat, quint32(flux));
    std::memcpy(idat + 4, "IDAT", 4);
    uchar* z = idat + 8;
    z[0] = 0x78;
    z[1] = 0x01;

    // The blocks are shared among threads; each works out the checksums of
    // its own part, joined in order afterwards.
    const int fils = int(std::clamp<qint64>(brut / (8 << 20), 1, std::max(1, QThread::idealThreadCount())));
    std::vector<Morceau> morceaux(static_cast<size_t>(fils));
    for (int f = 0; f < fils; ++f) {
        morceaux[size_t(f)].premierBloc = blocs * f / fils;
        morceaux[size_t(f)].finBloc = blocs * (f + 1) / fils;
    }
    auto travail = [&](Morceau& m) {
        m.adler = adler32(0, nullptr, 0);
        m.crc = crc32(0, nullptr, 0);
        for (qint64 b = m.premierBloc; b < m.finBloc; ++b) {
            const qint64 debut = b * kBloc, fin = std::min(brut, debut + kBloc);
            const qint64 longueur = fin - debut;
            uchar* bloc = z + 2 + b * (kBloc + 5);
            bloc[0] = b == blocs - 1 ? 1 : 0;
            bloc[1] = uchar(longueur);
            bloc[2] = uchar(longueur >> 8);
            bloc[3] = uchar(~longueur);
            bloc[4] = uchar(~longueur >> 8);
            OctetsBruts(image, debut, fin, bloc + 5);
            m.adler = adler32(m.adler, bloc + 5, uInt(longueur));
            m.crc = crc32(m.crc, bloc, uInt(longueur + 5));
            m.brut += longueur;
            m.sortie += longueur + 5;
        }
    };
    std::vector<std::thread> aides;
    for (int f = 1; f < fils; ++f) aides.emplace_back(travail, std::ref(morceaux[size_t(f)]));
    travail(morceaux[0]);
    for (std::thread& t : aides) t.join();

    uLong adler = adler32(0, nullptr, 0);
    uLong crc = crc32(crc32(0, nullptr, 0), idat + 4, 6); // "IDAT" and the zlib header
    for (const Morceau& m : morceaux) {
        adler = adler32_combine(adler, m.adler, m.brut);
        crc = crc32_combine(crc, m.crc, m.sortie);
    }
    uchar* fin = z + 2 + blocs * 5 + brut;
    Grand32(fin, quint32(adler));
    crc = crc32(crc, fin, 4);
    Grand32(fin + 4, quint32(crc));
    uchar* iend = fin + 8;
    Grand32(iend, 0);
    std::memcpy(iend + 4, "IEND", 4);
    Grand32(iend + 8, quint32(crc32(crc32(0, nullptr, 0), iend + 4, 4)));
    return png;
}

bool WriteStoredPng(const QImage& picture, QFile& file) {
    const QByteArray png = EncodeStoredPng(picture);
    return !png.isEmpty() && file.write(png) == png.size() && file.flush();
}

} // namespace qb
