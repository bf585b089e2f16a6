#include "app/TextEncoding.h"

#include <QBuffer>

#include <gtest/gtest.h>

namespace {

// Readers that take a file a chunk at a time see its sequences cut anywhere.
TEST(TextEncoding, utf8CutBetweenPiecesIsStillUtf8)
{
    const QByteArray text = QStringLiteral("é€😀 Łucja").toUtf8();
    for (qsizetype at = 0; at <= text.size(); ++at) {
        TextEncoding::Utf8Check check;
        check.add(text.first(at));
        EXPECT_TRUE(check.validSoFar()) << at;
        check.add(text.sliced(at));
        EXPECT_TRUE(check.valid()) << at;
    }
    // One byte at a time.
    TextEncoding::Utf8Check check;
    for (const char b : text)
        check.add(QByteArrayView(&b, 1));
    EXPECT_TRUE(check.valid());
}

TEST(TextEncoding, whatIsNotUtf8IsRefusedWhereverItIsCut)
{
    const struct {
        const char *what;
        QByteArray bytes;
    } cases[] = {
        {"a Windows-1252 letter", "t\xe9t\xe9"},
        {"a lead byte then ASCII", "\xc3" "a"},
        {"an overlong slash", "\xc0\xaf"},
        {"a surrogate", "\xed\xa0\x80"},
        {"a sequence cut at the end", "caf\xc3"},
    };
    for (const auto &c : cases) {
        EXPECT_FALSE(TextEncoding::isUtf8(c.bytes)) << c.what;
        for (qsizetype at = 0; at <= c.bytes.size(); ++at) {
            TextEncoding::Utf8Check check;
            check.add(c.bytes.first(at));
            check.add(c.bytes.sliced(at));
            EXPECT_FALSE(check.valid()) << c.what << " cut at " << at;
        }
    }
    // Only the beginning of a file: its last sequence may go on further.
    EXPECT_TRUE(TextEncoding::isUtf8("caf\xc3", true));
    EXPECT_FALSE(TextEncoding::isUtf8("caf\xe9 ", true));
}

// A device is read from its start, past the chunk it is read by, and left
// where it was.
TEST(TextEncoding, aDeviceIsJudgedWholeAndLeftWhereItWas)
{
    const QByteArray head = QByteArray(65535, 'a') + QStringLiteral("é").toUtf8();
    const struct {
        const char *what;
        QByteArray bytes;
        bool utf8;
    } cases[] = {
        {"a sequence across two chunks", head + "fin", true},
        {"a Windows-1252 letter far in", head + QByteArray(100000, 'b') + "\xe9", false},
        {"its mark, whatever follows", "\xef\xbb\xbf" "abc\xe9", true},
        {"empty", QByteArray(), true},
    };
    for (const auto &c : cases) {
        QBuffer buffer;
        buffer.setData(c.bytes);
        buffer.open(QIODevice::ReadOnly);
        buffer.seek(qMin<qint64>(3, c.bytes.size()));
        EXPECT_EQ(TextEncoding::isUtf8(buffer), c.utf8) << c.what;
        EXPECT_EQ(buffer.pos(), qMin<qint64>(3, c.bytes.size())) << c.what;
    }
}

} // namespace
