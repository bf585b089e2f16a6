#include "Cp1252.h"

#include <QSet>

#include <array>

namespace {

// Bytes 0x80-0x9F; 0 marks the five bytes that the code page leaves undefined
// (they decode to the C1 control of the same value, as Windows does).
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

} // namespace

namespace Cp1252 {

QString decode(QByteArrayView bytes)
{
    QString out;
    out.resize(bytes.size());
    QChar *dst = out.data();
    for (const char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        if (b >= 0x80 && b < 0xA0 && kHigh[b - 0x80] != 0)
            *dst++ = QChar(kHigh[b - 0x80]);
        else
            *dst++ = QChar(b);
    }
    return out;
}

int byteFor(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return u;
    for (int i = 0; i < int(kHigh.size()); ++i) {
        if (kHigh[i] == u && u != 0)
            return 0x80 + i;
    }
    // The undefined bytes round-trip as their C1 controls.
    if (u >= 0x80 && u < 0xA0 && kHigh[u - 0x80] == 0)
        return u;
    return -1;
}

namespace {

// Calls f(character, byte) for each character of text; a surrogate pair is
// one character that the code page cannot hold (byte -1).
template <typename F>
void forEachCharacter(const QString &text, F f)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            if (!f(QStringView(text).sliced(i, 2), -1))
                return;
            ++i;
            continue;
        }
        if (!f(QStringView(text).sliced(i, 1), byteFor(c)))
            return;
    }
}

} // namespace

QByteArray encode(const QString &text)
{
    QByteArray out;
    out.reserve(text.size());
    forEachCharacter(text, [&](QStringView, int b) {
        out.append(b < 0 ? '?' : char(b));
        return true;
    });
    return out;
}

QStringList unstorable(const QString &text, qsizetype most)
{
    QStringList found;
    QSet<char32_t> seen;
    forEachCharacter(text, [&](QStringView c, int b) {
        if (found.size() >= most)
            return false;
        const char32_t code = c.size() == 2 ? QChar::surrogateToUcs4(c[0], c[1]) : c[0].unicode();
        if (b < 0 && !seen.contains(code)) {
            seen.insert(code);
            found << c.toString();
        }
        return true;
    });
    return found;
}

} // namespace Cp1252
