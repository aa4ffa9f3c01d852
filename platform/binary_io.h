// Little-endian reading and writing of fixed file layouts, field by field.
// Records are never dumped as structs: each field is written and read in the
// order and width the file gives, so the files are byte-exact.
#ifndef PLATFORM_BINARY_IO_H
#define PLATFORM_BINARY_IO_H

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <vector>

namespace qb {

// One dimension of an array stored with its descriptor: element count and
// lower bound.
struct ArrayBounds {
    int32_t count = 0;
    int32_t lowerBound = 0;
    int32_t upperBound() const { return lowerBound + count - 1; }
    bool operator==(const ArrayBounds&) const = default;
};

class BinaryWriter {
public:
    void writeByte(uint8_t v);
    void writeInt16(int16_t v);
    void writeInt32(int32_t v);
    void writeSingle(float v);
    void writeDouble(double v);
    // A 16-bit Boolean: -1 for true, 0 for false.
    void writeBool16(bool v);
    void writeBytes(const QByteArray& bytes);
    void writeBytes(const uint8_t* data, size_t size);
    // Fixed-length text in the ANSI code page, cut or padded with blanks to `length` bytes.
    void writeFixedAnsi(const QString& text, int32_t length);
    // Variable-length text: a 16-bit length, then the ANSI bytes.
    void writeLengthPrefixedAnsi(const QString& text);
    // Descriptor of a dynamic array: 16-bit dimension count, then per dimension
    // the 32-bit element count and the 32-bit lower bound.
    void writeArrayDescriptor(const std::vector<ArrayBounds>& dimensions);

    const QByteArray& bytes() const { return bytes_; }
    qsizetype size() const { return bytes_.size(); }

private:
    QByteArray bytes_;
};

// Where a number was read, for the tests that alter a file field by field:
// the address of its first byte in the bytes read, and its kind ('i' a
// 16-bit Integer, 'l' a 32-bit Long, 'f' a Single).
struct FieldRead {
    const char* address = nullptr;
    char kind = 0;
};
// While a trace is set, every Integer, Long and Single that a reader reads
// is added to it (readers share their bytes: the address lies in the block
// the caller handed over). Null stops tracing.
void SetReadTrace(std::vector<FieldRead>* trace);

// Reads fields from a byte block. Every read checks the bytes left: the first
// short read sets the failed state, returns 0 or an empty value, and every later
// read fails too, so a caller can read a whole record and test ok() once.
class BinaryReader {
public:
    explicit BinaryReader(QByteArray bytes) : bytes_(std::move(bytes)) {}

    uint8_t readByte();
    int16_t readInt16();
    int32_t readInt32();
    float readSingle();
    double readDouble();
    bool readBool16();
    QByteArray readBytes(qsizetype count);
    bool readInto(uint8_t* target, size_t count);
    // Fixed-length ANSI text, returned whole (blanks and NULs kept).
    QString readFixedAnsi(int32_t length);
    QString readLengthPrefixedAnsi();
    // Reads a descriptor of at most maxDimensions dimensions and checks that
    // the elements, at least minElementSize bytes each, fit in the bytes left.
    std::vector<ArrayBounds> readArrayDescriptor(int maxDimensions, qsizetype minElementSize);

    bool ok() const { return ok_; }
    bool atEnd() const { return pos_ >= bytes_.size(); }
    qsizetype remaining() const { return bytes_.size() - pos_; }
    qsizetype position() const { return pos_; }
    // Checks that `count` bytes are left; fails the reader when not.
    bool need(qsizetype count);
    void fail() { ok_ = false; }

private:
    template <typename T> T readLittleEndian();
    void trace(char kind, qsizetype size);

    QByteArray bytes_;
    qsizetype pos_ = 0;
    bool ok_ = true;
};

} // namespace qb

#endif
