/*
 * Packs and converts 32-bit colours, turns slopes into angles, lists the image encoders Qt can
 * write, and reads property items and zero-terminated texts. ChercherEncodeur and EncoderFormat
 * search the one list that ImageEncoders builds, so an identifier obtained from the first leads to
 * a format name in the second. Apart from that encoder data the functions keep no state between
 * calls.
 */
#include "core/mGDIPlus.h"

#include "platform/ansi_codec.h"
#include "platform/vb_numbers.h"

#include <QImageWriter>
#include <QUuid>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace mGDIPlus {

// ---- Colour values ----------------------------------------------------------

uint32_t ComposerARGB(uint8_t alpha, uint8_t red, uint8_t green, uint8_t blue) {
    return (uint32_t(alpha) << 24) | (uint32_t(red) << 16) | (uint32_t(green) << 8) | blue;
}

uint32_t ModifierAlpha(uint32_t argb, uint8_t alpha) {
    return (argb & 0x00FFFFFFu) | (uint32_t(alpha) << 24);
}

uint32_t ConvertirARGBEnRGB(uint32_t argb) {
    // 0xFF112233 splits into 33, 22, 11, FF from byte 0 up and is put together again as
    // 0x00332211.
    const ColourBytes b = DecomposerCouleur(argb);
    return uint32_t(b[2]) | (uint32_t(b[1]) << 8) | (uint32_t(b[0]) << 16);
}

uint32_t ConvertirRGBEnARGB(uint32_t rgb, uint8_t alpha) {
    const ColourBytes b = DecomposerCouleur(rgb);
    return ComposerARGB(alpha, b[0], b[1], b[2]);
}

ColourBytes DecomposerCouleur(uint32_t value) {
    return {uint8_t(value), uint8_t(value >> 8), uint8_t(value >> 16), uint8_t(value >> 24)};
}

// ---- Direction angles -------------------------------------------------------

double CalculerAngle(double a, double b) {
    if (b == 0)
        return 0;
    // atan(1) is a quarter of pi, so the second term adds a right angle: a = 1, b = 1 gives pi/4 +
    // pi/2 = 3pi/4.
    return std::atan(a / b) + 2 * std::atan(1.0);
}

float CalculerAngleSimple(float a, float b) {
    const double halfPi = 2 * std::atan(1.0);
    if (b == 0)
        return a >= 0 ? 0.0f : vb::CSng(2 * halfPi);
    const float slope = a / b;
    // b < 0 covers (0, pi); b > 0 continues over (pi, 2 pi), so that the
    // angle runs once round the circle without a jump at b = 0.
    const double offset = b < 0 ? halfPi : 3 * halfPi;
    // For a = 1, b = -1 this gives -pi/4 + pi/2 = pi/4; for a = 1, b = 1 it gives pi/4 + 3pi/2 =
    // 7pi/4.
    return vb::CSng(std::atan(double(slope)) + offset);
}

// ---- GUID records and image encoders ----------------------------------------

namespace {

GUID GuidFromUuid(const QUuid& u) {
    GUID g;
    g.Data1 = u.data1;
    g.Data2 = u.data2;
    g.Data3 = u.data3;
    std::copy(std::begin(u.data4), std::end(u.data4), g.Data4.begin());
    return g;
}

// Encoders get stable class identifiers derived from their MIME type.
GUID EncoderClsid(const QString& mime) {
    // A version 5 UUID is a hash of namespace and name, so a MIME type gets the same identifier in
    // every run; another namespace value would change them all.
    static const QUuid encoderNamespace("{6f1d3a52-0c4e-4b7a-9d63-2a8e5b17c940}");
    return GuidFromUuid(QUuid::createUuidV5(encoderNamespace, mime.toLower()));
}

std::vector<ImageCodecInfo> ListWriterEncoders() {
    // One blank element takes position 0, so the first encoder found lands at 1.
    std::vector<ImageCodecInfo> list(1);
    for (const QByteArray& mime : QImageWriter::supportedMimeTypes()) {
        const QList<QByteArray> formats = QImageWriter::imageFormatsForMimeType(mime);
        if (formats.isEmpty())
            continue;
        const QString mimeText = QString::fromLatin1(mime);
        list.push_back({EncoderClsid(mimeText), formats.first(), mimeText});
    }
    return list;
}

} // namespace

GUID ConvertirTexteEnGuid(const QString& text) {
    // 38 is 36 characters plus the two braces; the braces are tested here because
    // QUuid::fromString also accepts text without them.
    if (text.size() != 38 || !text.startsWith(u'{') || !text.endsWith(u'}'))
        return {};
    const QUuid u = QUuid::fromString(QStringView(text));
    return u.isNull() ? GUID{} : GuidFromUuid(u);
}

const std::vector<ImageCodecInfo>& ImageEncoders() {
    // Made once, at the first call; positions and references into the list therefore hold for the
    // rest of the run.
    static const std::vector<ImageCodecInfo> encoders = ListWriterEncoders();
    return encoders;
}

int32_t ChercherEncodeur(const QString& mime, GUID& clsid) {
    const std::vector<ImageCodecInfo>& encoders = ImageEncoders();
    for (size_t i = 1; i < encoders.size(); ++i) {
        if (encoders[i].MimeType.compare(mime, Qt::CaseInsensitive) == 0) {
            clsid = encoders[i].Clsid;
            return int32_t(i);
        }
    }
    return -1;
}

QByteArray EncoderFormat(const GUID& clsid) {
    const std::vector<ImageCodecInfo>& encoders = ImageEncoders();
    for (size_t i = 1; i < encoders.size(); ++i)
        if (encoders[i].Clsid == clsid)
            return encoders[i].FormatName;
    return {};
}

// ---- Texts at an address ----------------------------------------------------

QString LireTexteUnicode(const char16_t* text) {
    if (!text)
        return {};
    return QString::fromUtf16(text, std::char_traits<char16_t>::length(text));
}

QString LireTexteAnsi(const char* text) {
    if (!text)
        return {};
    return qb::FromAnsi(text, qsizetype(std::strlen(text)));
}

// ---- Property items ---------------------------------------------------------

namespace {

// Elements of `size` bytes in `length` bytes, rounded to the nearest count.
size_t ElementCount(uint32_t length, size_t size) {
    // 7 bytes of 4-byte elements give 1.75, so 2 elements; 5 bytes give 1.25, so 1.
    return size_t(vb::RoundHalfEven(double(length) / double(size)));
}

// An array counted from 1 holding the value's bytes, never more than it holds.
template <typename T>
std::vector<T> ValueArray(const PropertyItem& item, size_t count) {
    std::vector<T> array(count + 1);
    // With 7 bytes and 2 four-byte elements, 7 bytes are copied and the last one of the array
    // stays zero; with 5 bytes and 1 element, 4 are copied and the fifth is dropped.
    const size_t bytes = std::min<size_t>(item.length, count * sizeof(T));
    std::memcpy(reinterpret_cast<uint8_t*>(array.data() + 1), item.value, bytes);
    return array;
}

// ASCII values come from picture files: read up to the first zero, but never
// past the item's own length, whether or not the file put a zero there.
QString AsciiValue(const PropertyItem& item) {
    const char* text = static_cast<const char*>(item.value);
    return qb::FromAnsi(text, qsizetype(strnlen(text, item.length)));
}

} // namespace

PropertyValue GetPropertyValue(const PropertyItem& item) {
    PropertyValue result;
    // A null address or a zero length stops here, so the readers below can use the value without
    // testing it again.
    if (!item.value || item.length == 0) {
        result.ErrorNumber = 5;
        result.ErrorSource = QStringLiteral("GetPropertyValue");
        return result;
    }
    switch (item.type) {
    case 1:
    case 7: result.Bytes = ValueArray<uint8_t>(item, item.length); break;
    case 2: result.Text = AsciiValue(item); break;
    case 3: result.Shorts = ValueArray<int16_t>(item, ElementCount(item.length, 2)); break;
    case 4:
    case 9: result.Longs = ValueArray<int32_t>(item, ElementCount(item.length, 4)); break;
    case 5:
    case 10: result.Rationals = ValueArray<Rational>(item, ElementCount(item.length, 8)); break;
    default:
        result.ErrorNumber = 461;
        result.ErrorSource = QStringLiteral("GetPropertyValue");
        break;
    }
    return result;
}

} // namespace mGDIPlus
