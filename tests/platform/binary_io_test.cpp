/*
 * Checks the byte layout BinaryWriter produces and that BinaryReader takes the same fields back.
 * The reader moves through its bytes from front to back, so the reads have to mirror the writes in
 * order and type. Short or impossible input puts it in a failed state that lasts, which the last
 * test probes with byte strings made by hand.
 */
#include "platform/binary_io.h"

#include <gtest/gtest.h>

using qb::ArrayBounds;
using qb::BinaryReader;
using qb::BinaryWriter;

TEST(BinaryIO, FieldsAreLittleEndianAndRoundTrip) {
    BinaryWriter w;
    w.writeByte(0xAB);
    w.writeInt16(-2);
    w.writeInt32(0x01020304);
    w.writeSingle(1.5f);
    w.writeDouble(-0.25);
    w.writeBool16(true);
    w.writeBool16(false);
    // Low byte first, -2 is FE FF and 1.5f, 3FC00000, is 00 00 C0 3F; true fills both of its bytes
    // with FF.
    const QByteArray expected = QByteArray::fromHex("AB" "FEFF" "04030201" "0000C03F" "000000000000D0BF" "FFFF" "0000");
    EXPECT_EQ(w.bytes().toHex(), expected.toHex());

    BinaryReader r(w.bytes());
    EXPECT_EQ(r.readByte(), 0xAB);
    EXPECT_EQ(r.readInt16(), -2);
    EXPECT_EQ(r.readInt32(), 0x01020304);
    EXPECT_EQ(r.readSingle(), 1.5f);
    EXPECT_EQ(r.readDouble(), -0.25);
    EXPECT_TRUE(r.readBool16());
    EXPECT_FALSE(r.readBool16());
    EXPECT_TRUE(r.ok());
    EXPECT_TRUE(r.atEnd());
}

TEST(BinaryIO, FixedAnsiTextIsPaddedWithBlanksOrCut) {
    BinaryWriter w;
    w.writeFixedAnsi(QString::fromUtf8("Été"), 5);
    w.writeFixedAnsi(QStringLiteral("abcdef"), 3);
    // Widths count ANSI bytes: "Été" takes three (C9 74 E9) and gets two blanks to reach 5, while
    // "abcdef" loses its last three letters to fit 3.
    EXPECT_EQ(w.bytes(), QByteArray("\xC9t\xE9  abc", 8));
    BinaryReader r(w.bytes());
    EXPECT_EQ(r.readFixedAnsi(5), QString::fromUtf8("Été  "));
    EXPECT_EQ(r.readFixedAnsi(3), QStringLiteral("abc"));
}

TEST(BinaryIO, LengthPrefixedTextAndArrayDescriptorRoundTrip) {
    BinaryWriter w;
    w.writeLengthPrefixedAnsi(QString::fromUtf8("€uro"));
    w.writeArrayDescriptor({{3, 0}, {2, 1}});
    for (int i = 0; i < 6; ++i) w.writeInt32(i);
    EXPECT_EQ(w.bytes().left(6), QByteArray("\x04\x00\x80uro", 6));

    BinaryReader r(w.bytes());
    EXPECT_EQ(r.readLengthPrefixedAnsi(), QString::fromUtf8("€uro"));
    // The elements take 3 * 2 * 4 = 24 bytes, just what the six Int32 values supply. The second
    // dimension has 2 elements from index 1, so it ends at 2.
    const auto bounds = r.readArrayDescriptor(2, 4);
    ASSERT_EQ(bounds.size(), 2u);
    EXPECT_EQ(bounds[0], (ArrayBounds{3, 0}));
    EXPECT_EQ(bounds[1].upperBound(), 2);
    EXPECT_TRUE(r.ok());
}

TEST(BinaryIO, ShortOrLyingInputFailsWithoutReadingPastTheEnd) {
    struct Case {
        const char* name;
        QByteArray bytes;
        std::function<void(BinaryReader&)> read;
    };
    // A descriptor is a 16-bit number of dimensions, then a 32-bit count and a 32-bit lower bound
    // for each. FF FF FF 0F claims 268,435,455 elements with no data behind them; two counts of
    // 2,147,483,647 multiply far past 32 bits.
    const std::vector<Case> cases = {
        {"int32 from 3 bytes", QByteArray(3, 'x'), [](BinaryReader& r) { r.readInt32(); }},
        {"text longer than data", QByteArray("\x10\x00" "ab", 4), [](BinaryReader& r) { r.readLengthPrefixedAnsi(); }},
        {"negative text length", QByteArray("\xFF\xFF", 2), [](BinaryReader& r) { r.readLengthPrefixedAnsi(); }},
        {"array bigger than data", QByteArray("\x01\x00\xFF\xFF\xFF\x0F\x00\x00\x00\x00", 10),
         [](BinaryReader& r) { r.readArrayDescriptor(1, 4); }},
        {"array dimensions overflow", QByteArray("\x02\x00\xFF\xFF\xFF\x7F\x00\x00\x00\x00\xFF\xFF\xFF\x7F\x00\x00\x00\x00", 18),
         [](BinaryReader& r) { r.readArrayDescriptor(2, 1); }},
        {"too many dimensions", QByteArray("\x05\x00", 2), [](BinaryReader& r) { r.readArrayDescriptor(2, 1); }},
        {"negative count", QByteArray("\x01\x00\xFF\xFF\xFF\xFF\x00\x00\x00\x00", 10),
         [](BinaryReader& r) { r.readArrayDescriptor(1, 1); }},
        {"raw bytes past end", QByteArray(2, 'x'), [](BinaryReader& r) { r.readBytes(3); }},
    };
    for (const Case& c : cases) {
        BinaryReader r(c.bytes);
        c.read(r);
        EXPECT_FALSE(r.ok()) << c.name;
        // Once failed, every later read fails and yields a neutral value.
        EXPECT_EQ(r.readByte(), 0) << c.name;
        EXPECT_FALSE(r.ok()) << c.name;
    }
}
