/*
 * Pins the mapping between single bytes and UTF-16 characters done by qb::FromAnsi and qb::ToAnsi,
 * in both directions, and what becomes of a character that has no byte.
 */
#include "platform/ansi_codec.h"

#include <gtest/gtest.h>

TEST(AnsiCodec, DiffersFromLatin1Between0x80And0x9F) {
    struct Case {
        unsigned char byte;
        char16_t unicode;
    };
    const Case cases[] = {{0x80, 0x20AC}, {0x85, 0x2026}, {0x92, 0x2019}, {0x9C, 0x0153}, {0x9F, 0x0178},
                          {0x81, 0x0081}, {0xA0, 0x00A0}, {0xE9, 0x00E9}, {0x41, 0x0041}};
    for (const Case& c : cases) {
        const QByteArray in(1, char(c.byte));
        const QString text = qb::FromAnsi(in);
        ASSERT_EQ(text.size(), 1);
        EXPECT_EQ(text[0].unicode(), c.unicode) << int(c.byte);
        EXPECT_EQ(qb::ToAnsi(text), in) << int(c.byte);
    }
}

TEST(AnsiCodec, EveryByteSurvivesARoundTrip) {
    QByteArray all(256, 0);
    for (int i = 0; i < 256; ++i) all[i] = char(i);
    EXPECT_EQ(qb::ToAnsi(qb::FromAnsi(all)), all);
}

TEST(AnsiCodec, CharactersOutsideTheCodePageBecomeQuestionMarks) {
    // The é has a place in the code page and becomes the one byte E9; only U+4E2D is replaced, by
    // one mark.
    EXPECT_EQ(qb::ToAnsi(QString::fromUtf8("a\u4E2Dé")), QByteArray("a?\xE9"));
}
