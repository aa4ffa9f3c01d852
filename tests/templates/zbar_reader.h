// Reading a QR code back from a picture with zbar, for the tests only.
#ifndef TESTS_TEMPLATES_ZBAR_READER_H
#define TESTS_TEMPLATES_ZBAR_READER_H

#include <QByteArray>
#include <QImage>
#include <QPainter>

#include <zbar.h>

#include <cstring>
#include <memory>
#include <optional>
#include <vector>

// The text of the first QR code zbar finds in the picture (transparent
// pixels read as white), its bytes as the code holds them; none when it
// finds none.
inline std::optional<QByteArray> LireQRCode(const QImage& picture) {
    using namespace zbar;
    QImage sur(picture.size(), QImage::Format_ARGB32);
    sur.fill(Qt::white);
    {
        QPainter p(&sur);
        p.drawImage(0, 0, picture);
    }
    const QImage gris = sur.convertToFormat(QImage::Format_Grayscale8);
    std::vector<uint8_t> octets(size_t(gris.width()) * size_t(gris.height()));
    for (int y = 0; y < gris.height(); ++y)
        std::memcpy(octets.data() + size_t(y) * size_t(gris.width()), gris.constScanLine(y), size_t(gris.width()));
    std::unique_ptr<zbar_image_scanner_t, decltype(&zbar_image_scanner_destroy)> lecteur(zbar_image_scanner_create(),
                                                                                       &zbar_image_scanner_destroy);
    zbar_image_scanner_set_config(lecteur.get(), ZBAR_NONE, ZBAR_CFG_ENABLE, 0);
    zbar_image_scanner_set_config(lecteur.get(), ZBAR_QRCODE, ZBAR_CFG_ENABLE, 1);
    zbar_image_scanner_set_config(lecteur.get(), ZBAR_QRCODE, ZBAR_CFG_BINARY, 1);
    std::unique_ptr<zbar_image_t, decltype(&zbar_image_destroy)> image(zbar_image_create(), &zbar_image_destroy);
    zbar_image_set_format(image.get(), zbar_fourcc('Y', '8', '0', '0'));
    zbar_image_set_size(image.get(), unsigned(gris.width()), unsigned(gris.height()));
    zbar_image_set_data(image.get(), octets.data(), octets.size(), nullptr);
    if (zbar_scan_image(lecteur.get(), image.get()) <= 0) return std::nullopt;
    const zbar_symbol_t* symbole = zbar_image_first_symbol(image.get());
    if (!symbole) return std::nullopt;
    return QByteArray(zbar_symbol_get_data(symbole), int(zbar_symbol_get_data_length(symbole)));
}

#endif
