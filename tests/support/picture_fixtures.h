// Small pictures of every format the program reads, made by the tests.
#ifndef TESTS_SUPPORT_PICTURE_FIXTURES_H
#define TESTS_SUPPORT_PICTURE_FIXTURES_H

#include <Magick++.h>

#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QString>

#include <cstring>
#include <mutex>
#include <vector>

namespace qbtest {

// Four coloured quarters, opaque.
inline QImage MotifCouleurs(int w, int h) {
    QImage image(w, h, QImage::Format_ARGB32);
    // Halves use integer division, so an odd size gives the spare column or row to the right or
    // bottom: a width of 5 splits into 2 and 3.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, x < w / 2 ? (y < h / 2 ? qRgb(200, 30, 30) : qRgb(30, 200, 30))
                                           : (y < h / 2 ? qRgb(30, 30, 200) : qRgb(240, 240, 20)));
    return image;
}

// A black picture of 90 x 60 with a white disc of radius 20 at its centre.
inline QImage DisqueBlanc() {
    QImage image(90, 60, QImage::Format_ARGB32);
    image.fill(Qt::black);
    QPainter p(&image);
    // Without a pen no outline widens the disc beyond its radius of 20.
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(45, 30), 20, 20);
    return image;
}

// Extensions of the formats the imaging layer claims (camera raw apart).
inline std::vector<const char*> FormatsLisibles() {
    return {"bmp", "gif", "ico", "jpg", "png", "tif", "webp", "tga", "pcx", "psd"};
}

// The comparison is case-sensitive, so extensions must come in lower case, as FormatsLisibles
// gives them.
inline bool FormatSansPerte(const QString& ext) {
    return ext == "bmp" || ext == "png" || ext == "tif" || ext == "tga" || ext == "pcx";
}

// Qt writes what it can; ImageMagick writes GIF, TGA, PCX and PSD.
inline bool EcrireImage(const QImage& image, const QString& path, const QString& ext) {
    static const QStringList parMagick = {"gif", "tga", "pcx", "psd"};
    if (!parMagick.contains(ext)) {
        // Two extensions differ from the format names handed to Qt, "jpeg" and "tiff"; the others
        // serve as they are.
        const QByteArray format = ext == "jpg" ? "jpeg" : ext == "tif" ? "tiff" : ext.toLatin1();
        QImageWriter writer(path, format);
        return writer.write(image);
    }
    // An inline function has one set of statics for the whole program, so ImageMagick is
    // initialised once however many files include this header.
    static std::once_flag once;
    std::call_once(once, [] { Magick::InitializeMagick(nullptr); });
    try {
        const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
        // ARGB32 is a 32-bit word, stored as B, G, R, A on a little-endian machine, hence "BGRA".
        // Four-byte pixels leave no row padding, so the buffer can be read as one block.
        Magick::Image m(size_t(argb.width()), size_t(argb.height()), "BGRA", Magick::CharPixel, argb.constBits());
        m.matte(false);
        // The blob has no file name to tell the format from, so it is set explicitly.
        m.magick(ext.toUpper().toStdString());
        Magick::Blob blob;
        m.write(&blob);
        QFile file(path);
        return file.open(QIODevice::WriteOnly) &&
               file.write(static_cast<const char*>(blob.data()), qint64(blob.length())) == qint64(blob.length());
    } catch (const std::exception&) {
        return false;
    }
}

// A minimal linear (demosaiced) DNG: one uncompressed strip of 16-bit RGB.
inline bool EcrireDngLineaire(const QString& path, int w, int h) {
    QByteArray out;
    auto u16 = [&](uint16_t v) { out.append(char(v & 0xFF)).append(char(v >> 8)); };
    auto u32 = [&](uint32_t v) { u16(uint16_t(v & 0xFFFF)), u16(uint16_t(v >> 16)); };
    // `count` is the number of values of `type`, not of bytes: three 16-bit values have a count of
    // 3 and six bytes of data.
    struct Entree {
        uint16_t tag, type;
        uint32_t count;
        std::vector<uint8_t> data;
    };
    auto shorts = [](std::vector<uint16_t> v) {
        std::vector<uint8_t> b;
        for (uint16_t s : v) b.push_back(uint8_t(s & 0xFF)), b.push_back(uint8_t(s >> 8));
        return b;
    };
    auto longs = [](std::vector<uint32_t> v) {
        std::vector<uint8_t> b;
        for (uint32_t s : v)
            for (int k = 0; k < 4; ++k) b.push_back(uint8_t(s >> (8 * k)));
        return b;
    };
    // Each value becomes a numerator over 10000, so 10000 stands for 1.0 and the nine values of
    // tag 50721 form an identity matrix.
    auto srational = [&](std::vector<int32_t> num) {
        std::vector<uint32_t> v;
        for (int32_t n : num) v.push_back(uint32_t(n)), v.push_back(10000);
        return longs(v);
    };
    // Three channels of two bytes make 6 bytes a pixel.
    const uint32_t octetsImage = uint32_t(w) * uint32_t(h) * 6;
    const std::string modele = "Quillobant Test";
    std::vector<uint8_t> texteModele(modele.begin(), modele.end());
    texteModele.push_back(0);
    // TIFF wants the entries in ascending tag order. The strip offset is patched below by its
    // index, 7, so an entry inserted before it must shift that index too.
    std::vector<Entree> entrees = {
        {254, 4, 1, longs({0})},
        {256, 4, 1, longs({uint32_t(w)})},
        {257, 4, 1, longs({uint32_t(h)})},
        {258, 3, 3, shorts({16, 16, 16})},
        {259, 3, 1, shorts({1, 0})},
        {262, 3, 1, shorts({34892, 0})},
        {271, 2, uint32_t(texteModele.size()), texteModele},
        {273, 4, 1, longs({0})}, // strip offset, set below
        {274, 3, 1, shorts({1, 0})},
        {277, 3, 1, shorts({3, 0})},
        {278, 4, 1, longs({uint32_t(h)})},
        {279, 4, 1, longs({octetsImage})},
        {284, 3, 1, shorts({1, 0})},
        {50706, 1, 4, {1, 4, 0, 0}},
        {50708, 2, uint32_t(texteModele.size()), texteModele},
        {50717, 4, 1, longs({65535})},
        {50721, 10, 9, srational({10000, 0, 0, 0, 10000, 0, 0, 0, 10000})},
        {50778, 3, 1, shorts({21, 0})},
    };
    const uint32_t debutIfd = 8;
    // The directory is a 2-byte count, 12 bytes an entry and a 4-byte link: 18 entries take 222
    // bytes, so outside data starts at 8 + 222 = 230.
    const uint32_t tailleIfd = 2 + uint32_t(entrees.size()) * 12 + 4;
    uint32_t suite = debutIfd + tailleIfd;
    std::vector<uint32_t> positions;
    for (const Entree& e : entrees) {
        positions.push_back(suite);
        // Values over 4 bytes live after the directory, padded to an even length. The 6, 16, 16
        // and 72 bytes stored there put the image at 340.
        if (e.data.size() > 4) suite += uint32_t(e.data.size() + (e.data.size() & 1));
    }
    const uint32_t debutImage = suite;
    // The real offset is also 4 bytes long, so it stays inline and the positions just computed
    // still hold.
    entrees[7].data = longs({debutImage});
    // The explicit length keeps the zero byte, which would otherwise end the string.
    out.append("II*\0", 4);
    u32(debutIfd);
    u16(uint16_t(entrees.size()));
    for (size_t i = 0; i < entrees.size(); ++i) {
        const Entree& e = entrees[i];
        u16(e.tag), u16(e.type), u32(e.count);
        if (e.data.size() > 4) {
            u32(positions[i]);
        } else {
            // A short value sits in the entry itself, filled with zeros to the 4 bytes of the
            // offset field.
            std::vector<uint8_t> d = e.data;
            d.resize(4, 0);
            out.append(reinterpret_cast<const char*>(d.data()), 4);
        }
    }
    // A zero link marks this directory as the last.
    u32(0);
    // Must follow the order and padding of the sizing loop, or the recorded offsets point at the
    // wrong bytes.
    for (const Entree& e : entrees)
        if (e.data.size() > 4) {
            out.append(reinterpret_cast<const char*>(e.data.data()), qsizetype(e.data.size()));
            if (e.data.size() & 1) out.append('\0');
        }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Red rises with x and green with y, stopping short of 65535: a width of 4 gives 0,
            // 16383, 32767 and 49151.
            u16(uint16_t(x * 65535 / w));
            u16(uint16_t(y * 65535 / h));
            u16(20000);
        }
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(out) == out.size();
}

} // namespace qbtest

#endif
