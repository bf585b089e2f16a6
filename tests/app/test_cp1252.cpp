/*
 * Tests Cp1252 decoding and encoding as a pair, then the replacement of characters that have no
 * byte.
 */
#include "app/Cp1252.h"

#include <gtest/gtest.h>

namespace {

struct CodecCase {
    const char *what;
    QByteArray bytes;
    QString text;
};

TEST(Cp1252, decodesAndEncodesTheWholeTable)
{
    const CodecCase cases[] = {
        {"ascii", "abc XYZ 019", QStringLiteral("abc XYZ 019")},
        {"latin accents", "d\xe9j\xe0 tr\xe8s r\xe8glent \xe7" "a", QStringLiteral("déjà très règlent ça")},
        {"euro and quotes", "\x80 \x93guillemets\x94 \x85", QStringLiteral("€ “guillemets” …")},
        {"oe ligature and dashes", "\x9c\x8c \x96\x97", QStringLiteral("œŒ –—")},
        {"line ends kept", "a\r\nb\rc\n", QStringLiteral("a\r\nb\rc\n")},
        {"undefined bytes as C1", "\x81\x8d\x8f\x90\x9d", QString::fromUtf16(u"\u0081\u008d\u008f\u0090\u009d")},
    };
    // Each case is checked in both directions, so the bytes and the text must map one to one.
    for (const CodecCase &c : cases) {
        EXPECT_EQ(Cp1252::decode(c.bytes), c.text) << c.what;
        EXPECT_EQ(Cp1252::encode(c.text), c.bytes) << c.what;
    }
}

TEST(Cp1252, unmappableCharactersBecomeQuestionMarks)
{
    EXPECT_EQ(Cp1252::encode(QStringLiteral("Ωx")), QByteArray("?x"));
    // One character outside the BMP is one '?', not two.
    EXPECT_EQ(Cp1252::encode(QString::fromUtf8("a\xF0\x9F\x98\x80" "b")), QByteArray("a?b"));
    // byteFor gives the byte of a mappable character and -1 for a character that has none.
    EXPECT_EQ(Cp1252::byteFor(QChar(0x20AC)), 0x80);
    EXPECT_EQ(Cp1252::byteFor(QChar(0x3A9)), -1);
}

} // namespace
