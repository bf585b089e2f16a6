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
}

// Only the beginning of a file: its last sequence may go on further, but
// only if its last bytes can begin one.
TEST(TextEncoding, aCutBeginningMayEndInsideASequence)
{
    const struct {
        const char *what;
        QByteArray bytes;
        bool utf8;
    } cases[] = {
        {"a two-byte lead", "caf\xc3", true},
        {"two bytes of three", "ab\xe2\x82", true},
        {"three bytes of four", "ab\xf0\x9f\x98", true},
        {"the last four-byte lead", "ab\xf4", true},
        {"a Windows-1252 letter before a blank", "caf\xe9 ", false},
        {"C0 begins no sequence", "ab\xc0", false},
        {"C1 begins no sequence", "ab\xc1", false},
        {"F5 begins no sequence", "ab\xf5", false},
        {"F7 begins no sequence", "ab\xf7", false},
        {"a continuation with no lead", "ab\x82", false},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(TextEncoding::isUtf8(c.bytes, true), c.utf8) << c.what;
        EXPECT_FALSE(TextEncoding::isUtf8(c.bytes)) << c.what << ", read whole";
    }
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

// A device whose reads fail after its first bytes.
class FailingBuffer : public QBuffer
{
public:
    using QBuffer::QBuffer;

protected:
    qint64 readData(char *data, qint64 max) override
    {
        if (pos() >= 4)
            return -1;
        return QBuffer::readData(data, qMin<qint64>(max, 4 - pos()));
    }
};

TEST(TextEncoding, aDeviceThatFailsIsNotJudged)
{
    FailingBuffer buffer;
    buffer.setData(QByteArray(100, 'a'));
    buffer.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    EXPECT_EQ(TextEncoding::isUtf8(buffer), std::nullopt);
}

} // namespace
