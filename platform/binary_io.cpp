/*
 * Turns numbers, text and array descriptors into little-endian bytes and back. The writer appends
 * to one growing array; the reader moves a position through its block as it hands back values.
 * need() stands in front of the typed reads: it tests the bytes left and records a failure that
 * later calls of it repeat. The trace target is shared by all readers, and a traced read notes its
 * address before it moves the position.
 */
#include "platform/binary_io.h"

#include "platform/ansi_codec.h"

#include <QtEndian>
#include <cstring>

namespace qb {

void BinaryWriter::writeByte(uint8_t v) { bytes_.append(char(v)); }

void BinaryWriter::writeInt16(int16_t v) {
    char b[2];
    qToLittleEndian(v, b);
    bytes_.append(b, 2);
}

void BinaryWriter::writeInt32(int32_t v) {
    char b[4];
    qToLittleEndian(v, b);
    bytes_.append(b, 4);
}

void BinaryWriter::writeSingle(float v) {
    uint32_t bits;
    // Copies the bit pattern, not the value: 1.0f has the bits 0x3F800000 and is written 00 00 80
    // 3F.
    std::memcpy(&bits, &v, 4);
    writeInt32(int32_t(bits));
}

void BinaryWriter::writeDouble(double v) {
    uint64_t bits;
    std::memcpy(&bits, &v, 8);
    char b[8];
    qToLittleEndian(bits, b);
    bytes_.append(b, 8);
}

void BinaryWriter::writeBool16(bool v) { writeInt16(v ? -1 : 0); }

void BinaryWriter::writeBytes(const QByteArray& bytes) { bytes_.append(bytes); }

void BinaryWriter::writeBytes(const uint8_t* data, size_t size) {
    bytes_.append(reinterpret_cast<const char*>(data), qsizetype(size));
}

void BinaryWriter::writeFixedAnsi(const QString& text, int32_t length) {
    if (length <= 0) return;
    // The cut counts encoded bytes and comes first, so that the padding below is never negative:
    // with length 5, a text of three bytes gets two blanks.
    QByteArray field = ToAnsi(text).left(length);
    field.append(QByteArray(length - field.size(), ' '));
    bytes_.append(field);
}

void BinaryWriter::writeLengthPrefixedAnsi(const QString& text) {
    // 32767 is the largest count the signed 16-bit prefix can hold; the reader refuses a negative
    // one.
    const QByteArray field = ToAnsi(text).left(INT16_MAX);
    writeInt16(int16_t(field.size()));
    bytes_.append(field);
}

void BinaryWriter::writeArrayDescriptor(const std::vector<ArrayBounds>& dimensions) {
    writeInt16(int16_t(dimensions.size()));
    for (const ArrayBounds& d : dimensions) {
        writeInt32(d.count);
        writeInt32(d.lowerBound);
    }
}

bool BinaryReader::need(qsizetype count) {
    if (!ok_ || count < 0 || count > remaining()) {
        ok_ = false;
        return false;
    }
    return true;
}

namespace {
std::vector<FieldRead>* g_trace = nullptr;
}

void SetReadTrace(std::vector<FieldRead>* trace) { g_trace = trace; }

// Must run before the read, while pos_ still points at the field. A field that does not fit is not
// noted. Booleans, text lengths and descriptors are noted too, as they are read through readInt16
// and readInt32.
void BinaryReader::trace(char kind, qsizetype size) {
    if (g_trace && ok_ && size <= bytes_.size() - pos_) g_trace->push_back({bytes_.constData() + pos_, kind});
}

template <typename T> T BinaryReader::readLittleEndian() {
    if (!need(sizeof(T))) return T{};
    const T v = qFromLittleEndian<T>(bytes_.constData() + pos_);
    pos_ += sizeof(T);
    return v;
}

uint8_t BinaryReader::readByte() { return readLittleEndian<uint8_t>(); }
int16_t BinaryReader::readInt16() {
    trace('i', 2);
    return readLittleEndian<int16_t>();
}
int32_t BinaryReader::readInt32() {
    trace('l', 4);
    return readLittleEndian<int32_t>();
}

float BinaryReader::readSingle() {
    trace('f', 4);
    const uint32_t bits = readLittleEndian<uint32_t>();
    float v;
    std::memcpy(&v, &bits, 4);
    return v;
}

double BinaryReader::readDouble() {
    const uint64_t bits = readLittleEndian<uint64_t>();
    double v;
    std::memcpy(&v, &bits, 8);
    return v;
}

// Any value but 0 is true, not only -1; a failed read gives false.
bool BinaryReader::readBool16() { return readInt16() != 0; }

QByteArray BinaryReader::readBytes(qsizetype count) {
    if (!need(count)) return {};
    QByteArray out = bytes_.mid(pos_, count);
    pos_ += count;
    return out;
}

bool BinaryReader::readInto(uint8_t* target, size_t count) {
    // Nothing to read: an empty target may have no storage at all.
    if (count == 0) return ok_;
    if (target == nullptr || count > size_t(remaining()) || !need(qsizetype(count))) return false;
    std::memcpy(target, bytes_.constData() + pos_, count);
    pos_ += qsizetype(count);
    return true;
}

QString BinaryReader::readFixedAnsi(int32_t length) {
    if (length <= 0) return {};
    if (!need(length)) return {};
    const QString text = FromAnsi(bytes_.constData() + pos_, length);
    pos_ += length;
    return text;
}

QString BinaryReader::readLengthPrefixedAnsi() {
    const int16_t length = readInt16();
    if (length < 0) {
        fail();
        return {};
    }
    return readFixedAnsi(length);
}

std::vector<ArrayBounds> BinaryReader::readArrayDescriptor(int maxDimensions, qsizetype minElementSize) {
    const int16_t dims = readInt16();
    // Zero dimensions pass and give an empty vector with ok() still true, so ok() tells that case
    // from a failure.
    if (!ok_ || dims < 0 || dims > maxDimensions) {
        fail();
        return {};
    }
    std::vector<ArrayBounds> bounds(static_cast<size_t>(dims));
    qsizetype elements = dims ? 1 : 0;
    for (ArrayBounds& b : bounds) {
        b.count = readInt32();
        b.lowerBound = readInt32();
        if (!ok_ || b.count < 0) {
            fail();
            return {};
        }
        // Multiply with an overflow check against the bytes that are left.
        const qsizetype limit = minElementSize > 0 ? remaining() / minElementSize : remaining();
        // Dividing keeps the product from overflowing, and the test on 0 keeps the division valid.
        // With 4-byte elements and counts 5 and 6, 100 bytes left after the second pair give a
        // limit of 25: 5 is more than 25 / 6 = 4, so the read fails, as 30 elements need 120
        // bytes.
        if (b.count != 0 && elements > limit / b.count) {
            fail();
            return {};
        }
        elements *= b.count;
    }
    if (minElementSize > 0 && elements * minElementSize > remaining()) {
        fail();
        return {};
    }
    return bounds;
}

} // namespace qb
