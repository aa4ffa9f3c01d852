// Colour packing, direction angles, image encoders, GUID texts, property
// values and the pixel lock record: the small helpers the whole program uses
// around its 32-bit ARGB pictures.
//
// An ARGB value holds blue in byte 0, green in byte 1, red in byte 2 and
// alpha in byte 3: the QImage::Format_ARGB32 pixel, and its memory order on
// this (little-endian) platform. An RGB value holds red in byte 0, green in
// byte 1, blue in byte 2 and 0 in byte 3, as the colour panes keep it.
#ifndef CORE_MGDIPLUS_H
#define CORE_MGDIPLUS_H

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace mGDIPlus {

// ---- Colour values ----------------------------------------------------------

// The four bytes of a 32-bit colour value in memory order (byte 0 first).
using ColourBytes = std::array<uint8_t, 4>;

uint32_t ComposerARGB(uint8_t alpha, uint8_t red, uint8_t green, uint8_t blue);
// The value with byte 3 replaced by alpha.
uint32_t ModifierAlpha(uint32_t argb, uint8_t alpha);
// Red = byte 2, green = byte 1, blue = byte 0; alpha is dropped.
uint32_t ConvertirARGBEnRGB(uint32_t argb);
uint32_t ConvertirRGBEnARGB(uint32_t rgb, uint8_t alpha);
ColourBytes DecomposerCouleur(uint32_t value);

// ---- Direction angles -------------------------------------------------------

// The direction normal to a segment of slope a / b, between 0 and pi; 0 when
// b is 0 (a vertical segment).
double CalculerAngle(double a, double b);
// Direction of a gradient (a vertical, b horizontal component) over the full
// circle, in single precision: 0 for b = 0 and a >= 0, pi for b = 0 and a < 0.
float CalculerAngleSimple(float a, float b);

// ---- GUID records and image encoders ----------------------------------------

// 16 bytes in the Windows GUID layout.
struct GUID {
    uint32_t Data1 = 0;
    uint16_t Data2 = 0;
    uint16_t Data3 = 0;
    std::array<uint8_t, 8> Data4{};
    bool operator==(const GUID&) const = default;
};

// "{xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx}"; anything else gives zeros.
GUID ConvertirTexteEnGuid(const QString& text);

// One image encoder: its class identifier, the QImageWriter format that
// serves it and its MIME type.
struct ImageCodecInfo {
    GUID Clsid;
    QByteArray FormatName;
    QString MimeType;
};

// The encoders this platform can write, numbered from 1 (element 0 unused).
const std::vector<ImageCodecInfo>& ImageEncoders();
// Position (from 1) of the encoder for the MIME type, case ignored, and its
// class identifier in clsid; -1 with clsid unchanged when there is none.
int32_t ChercherEncodeur(const QString& mime, GUID& clsid);
// The QImageWriter format of an encoder class identifier; empty when unknown.
QByteArray EncoderFormat(const GUID& clsid);

// ---- Texts at an address ----------------------------------------------------

// A zero-terminated UTF-16 text; a null address gives an empty text.
QString LireTexteUnicode(const char16_t* text);
// A zero-terminated Windows-1252 text; a null address gives an empty text.
QString LireTexteAnsi(const char* text);

// ---- Property items ---------------------------------------------------------

struct PropertyItem {
    uint32_t id = 0;
    uint32_t length = 0;  // of the value, in bytes
    uint16_t type = 0;
    const void* value = nullptr;
};

struct Rational {
    int32_t Numerator = 0;
    int32_t Denominator = 0;
};

// The value of a property item. Arrays count from 1 (element 0 unused); the
// one that the item's type selects is filled, or Text for type 2. ErrorNumber
// is 0, 5 for an item without value, 461 for a type that has no reading.
struct PropertyValue {
    int32_t ErrorNumber = 0;
    QString ErrorSource;
    std::vector<uint8_t> Bytes;        // types 1 and 7
    QString Text;                      // type 2
    std::vector<int16_t> Shorts;       // type 3
    std::vector<int32_t> Longs;        // types 4 and 9
    std::vector<Rational> Rationals;   // types 5 and 10
};

PropertyValue GetPropertyValue(const PropertyItem& item);

// ---- Pixel lock record ------------------------------------------------------

inline constexpr int32_t PixelFormat32bppARGB = 0x26200A;

// Which picture area is locked into which byte array. Scan0 is the array's
// first byte, where the pixels start; Buffer is the array itself, so that an
// unlock can tell when the array has been resized or freed since the lock.
struct BitmapData {
    int32_t Width = 0;
    int32_t Height = 0;
    int32_t Stride = 0;
    int32_t PixelFormat = 0;
    uint8_t* Scan0 = nullptr;
    std::vector<uint8_t>* Buffer = nullptr;
    bool Locked = false;
};

} // namespace mGDIPlus

#endif
