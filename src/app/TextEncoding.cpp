#include "TextEncoding.h"

#include "Cp1252.h"

#include <QIODevice>

namespace TextEncoding {

namespace {

constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";

// The length of the sequence that a byte begins; 1 for ASCII, for a
// continuation byte and for a byte that begins none (C0, C1 and F5 to FF,
// which the check refuses on their own).
qsizetype sequenceLength(char byte)
{
    const auto b = static_cast<unsigned char>(byte);
    if (b >= 0xC2 && b < 0xE0)
        return 2;
    if (b >= 0xE0 && b < 0xF0)
        return 3;
    if (b >= 0xF0 && b < 0xF5)
        return 4;
    return 1;
}

bool isContinuation(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// How many bytes at the end of `bytes` begin a sequence that they do not
// finish (0 to 3).
qsizetype cutAtEnd(QByteArrayView bytes)
{
    for (qsizetype back = 1; back <= 3 && back <= bytes.size(); ++back) {
        const char b = bytes[bytes.size() - back];
        if (isContinuation(b))
            continue;
        return sequenceLength(b) > back ? back : 0;
    }
    return 0;
}

} // namespace

void Utf8Check::add(QByteArrayView bytes)
{
    if (m_invalid)
        return;
    if (!m_tail.isEmpty()) {
        const qsizetype length = sequenceLength(m_tail.front());
        const qsizetype taken = qMin(length - m_tail.size(), bytes.size());
        m_tail.append(bytes.first(taken));
        bytes = bytes.sliced(taken);
        if (m_tail.size() < length)
            return;
        m_invalid = !QByteArrayView(m_tail).isValidUtf8();
        m_tail.clear();
        if (m_invalid)
            return;
    }
    const qsizetype cut = cutAtEnd(bytes);
    m_invalid = !bytes.first(bytes.size() - cut).isValidUtf8();
    if (!m_invalid)
        m_tail = bytes.last(cut).toByteArray();
}

bool startsWithByteOrderMark(QByteArrayView bytes)
{
    return bytes.startsWith(QByteArrayView(kByteOrderMark));
}

// Valid UTF-8 with no byte above 127 is ASCII, which both code pages read
// alike.
bool isUtf8(QByteArrayView bytes, bool cut)
{
    if (startsWithByteOrderMark(bytes))
        return true;
    Utf8Check check;
    check.add(bytes);
    return cut ? check.validSoFar() : check.valid();
}

std::optional<bool> isUtf8(QIODevice &device)
{
    if (device.isSequential())
        return false;
    const qint64 at = device.pos();
    if (!device.seek(0))
        return std::nullopt;
    QByteArray chunk(1 << 16, Qt::Uninitialized);
    Utf8Check check;
    bool first = true;
    bool markFound = false;
    for (;;) {
        const qint64 got = device.read(chunk.data(), chunk.size());
        if (got < 0)
            return std::nullopt;
        if (got == 0)
            break;
        const QByteArrayView piece(chunk.constData(), got);
        if (first && startsWithByteOrderMark(piece)) {
            markFound = true;
            break;
        }
        first = false;
        check.add(piece);
        if (!check.validSoFar())
            break;
    }
    if (!device.seek(at))
        return std::nullopt;
    return markFound || check.valid();
}

QString decode(QByteArrayView bytes, bool utf8)
{
    return utf8 ? QString::fromUtf8(bytes) : Cp1252::decode(bytes);
}

QString decodeFile(QByteArrayView bytes)
{
    if (startsWithByteOrderMark(bytes))
        return QString::fromUtf8(bytes.sliced(3));
    return decode(bytes, isUtf8(bytes));
}

} // namespace TextEncoding
