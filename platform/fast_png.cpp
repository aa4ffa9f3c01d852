#include "platform/fast_png.h"

#include <QThread>
#include <algorithm>
#include <atomic>
#include <cstring>
#include <thread>
#include <vector>
#include <fcntl.h>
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

// One pixel of an ARGB32 row as R G B A. The row may sit at any address (a
// picture read in place from a project file): bytes are read one by one.
inline void Rgba(const uchar* pixel, uchar* sortie) {
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    sortie[0] = pixel[2];
    sortie[1] = pixel[1];
    sortie[2] = pixel[0];
    sortie[3] = pixel[3];
#else
    sortie[0] = pixel[1];
    sortie[1] = pixel[2];
    sortie[2] = pixel[3];
    sortie[3] = pixel[0];
#endif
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
        const uchar* pixels = image.constScanLine(y);
        // Whole pixels while they fit, then the bytes of a pixel cut by the range.
        while (i < jusqua) {
            const qint64 octet = x - 1;
            const int k = int(octet % 4);
            if (k == 0 && i + 4 <= jusqua) {
                Rgba(pixels + octet, sortie);
                sortie += 4;
                i += 4;
                x += 4;
                continue;
            }
            uchar canaux[4];
            Rgba(pixels + (octet - k), canaux);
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

namespace {

// Bytes of the PNG of an ARGB32 picture; 0 when it cannot be one file.
qint64 TaillePng(const QImage& image, qint64& brut, qint64& blocs, qint64& flux) {
    brut = qint64(image.height()) * (1 + qint64(image.width()) * 4);
    blocs = std::max<qint64>(1, (brut + kBloc - 1) / kBloc);
    flux = 2 + blocs * 5 + brut + 4; // zlib header, blocks, Adler-32
    if (flux > 0x7fffffffLL - 64) return 0;
    return 8 + 25 + (12 + flux) + 12;
}

// Writes the PNG into d (TaillePng bytes); `copie`, when given (same size,
// ARGB32), receives the pixels on the same threads.
void Encoder(const QImage& image, uchar* d, QImage* copie) {
    qint64 brut = 0, blocs = 0, flux = 0;
    TaillePng(image, brut, blocs, flux);
    static const uchar signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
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

    // The blocks (and the rows of the copy) are cut into more parts than
    // threads, which take the next part until none is left (a thread that
    // runs late leaves its share to the others); each part's checksums are
    // worked out alone and joined in order afterwards.
    const int fils = int(std::clamp<qint64>(brut / (8 << 20), 1, std::max(1, QThread::idealThreadCount())));
    const int parts = int(std::clamp<qint64>(brut / (1 << 20), 1, qint64(fils) * 4));
    std::vector<Morceau> morceaux(static_cast<size_t>(parts));
    for (int f = 0; f < parts; ++f) {
        morceaux[size_t(f)].premierBloc = blocs * f / parts;
        morceaux[size_t(f)].finBloc = blocs * (f + 1) / parts;
    }
    const qsizetype ligneCopie = qsizetype(image.width()) * 4;
    uchar* bitsCopie = copie ? copie->bits() : nullptr;
    const qsizetype pasCopie = copie ? copie->bytesPerLine() : 0;
    auto partie = [&](int f) {
        Morceau& m = morceaux[size_t(f)];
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
        if (bitsCopie)
            for (int y = image.height() * f / parts; y < image.height() * (f + 1) / parts; ++y)
                std::memcpy(bitsCopie + qsizetype(y) * pasCopie, image.constScanLine(y), size_t(ligneCopie));
    };
    std::atomic<int> suivante{0};
    auto travail = [&] {
        for (int f = suivante++; f < parts; f = suivante++) partie(f);
    };
    std::vector<std::thread> aides;
    for (int f = 1; f < fils; ++f) aides.emplace_back(travail);
    travail();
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
}

QImage EnArgb(const QImage& source) {
    return source.format() == QImage::Format_ARGB32 ? source : source.convertToFormat(QImage::Format_ARGB32);
}

} // namespace

QByteArray EncodeStoredPng(const QImage& source) {
    if (source.isNull()) return {};
    const QImage image = EnArgb(source);
    qint64 brut = 0, blocs = 0, flux = 0;
    const qint64 total = TaillePng(image, brut, blocs, flux);
    if (total == 0) return {};
    QByteArray png(total, Qt::Uninitialized);
    Encoder(image, reinterpret_cast<uchar*>(png.data()), nullptr);
    return png;
}

bool WriteStoredPng(const QImage& source, QFile& file, QImage* copie) {
    if (source.isNull()) return false;
    const QImage image = EnArgb(source);
    qint64 brut = 0, blocs = 0, flux = 0;
    const qint64 total = TaillePng(image, brut, blocs, flux);
    if (total == 0) return false;
    if (copie) {
        *copie = QImage(image.size(), QImage::Format_ARGB32);
        if (copie->isNull()) copie = nullptr;
    }
    // Written in place through a mapping of the file, its blocks reserved
    // first: a full disk fails here, not as a fault while writing the pages.
    const qint64 debut = file.pos();
    const int fd = file.handle();
    if (fd >= 0 && file.flush() && ::posix_fallocate(fd, debut, total) == 0) {
        if (uchar* carte = file.map(debut, total)) {
            Encoder(image, carte, copie);
            const bool ok = file.unmap(carte);
            return ok && file.seek(debut + total);
        }
    }
    // Elsewhere (no reservation or no mapping): through one buffer.
    QByteArray png(total, Qt::Uninitialized);
    Encoder(image, reinterpret_cast<uchar*>(png.data()), copie);
    return file.write(png) == png.size() && file.flush();
}

} // namespace qb
