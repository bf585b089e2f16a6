/*
 * Splits a view of RTF bytes into tokens, one per call to next(), keeping only a read position
 * into the input. next() skips line ends between tokens and then picks the token kind from the
 * first byte. A backslash gives a control word with an optional signed parameter, a control
 * symbol, or a \'hh hex byte. skipBytes() moves the same position forward over raw binary data, so
 * a caller reading \bin steps over its bytes between next() calls.
 */
#include "editor/rtf/RtfTokenizer.h"

#include <climits>

namespace {

bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

// A default RtfToken has type End, so each early return of this token reports the end of the
// input.
RtfToken RtfTokenizer::next()
{
    const char *data = m_data.data();
    const qsizetype size = m_data.size();
    RtfToken token;

    // Line ends between tokens carry no meaning.
    while (m_pos < size && (data[m_pos] == '\r' || data[m_pos] == '\n'))
        ++m_pos;
    if (m_pos >= size)
        return token;

    const char c = data[m_pos];
    if (c == '{') {
        ++m_pos;
        token.type = RtfToken::GroupStart;
        return token;
    }
    if (c == '}') {
        ++m_pos;
        token.type = RtfToken::GroupEnd;
        return token;
    }
    if (c != '\\') {
        // The text run cannot be empty: the first byte is not a special byte, and line ends were
        // skipped above.
        const qsizetype start = m_pos;
        while (m_pos < size) {
            const char t = data[m_pos];
            if (t == '\\' || t == '{' || t == '}' || t == '\r' || t == '\n')
                break;
            ++m_pos;
        }
        token.type = RtfToken::Text;
        token.text = m_data.sliced(start, m_pos - start);
        return token;
    }

    // A backslash: control word, control symbol or hex byte.
    ++m_pos;
    if (m_pos >= size)
        return token; // a lone backslash at the very end means nothing

    const char first = data[m_pos];
    if (!isLetter(first)) {
        ++m_pos;
        // At most two hex digits are read: "\'4g" gives HexByte 4 and leaves "g" for the next
        // token. "\'x" reads no digit and comes back as the control symbol '\''.
        if (first == '\'') {
            int value = 0;
            int digits = 0;
            while (digits < 2 && m_pos < size) {
                const int h = hexValue(data[m_pos]);
                if (h < 0)
                    break;
                value = value * 16 + h;
                ++digits;
                ++m_pos;
            }
            if (digits == 0) {
                token.type = RtfToken::ControlSymbol;
                token.symbol = '\'';
                return token;
            }
            token.type = RtfToken::HexByte;
            token.hasParam = true;
            token.param = value;
            return token;
        }
        token.type = RtfToken::ControlSymbol;
        token.symbol = first;
        return token;
    }

    const qsizetype nameStart = m_pos;
    while (m_pos < size && isLetter(data[m_pos]))
        ++m_pos;
    const qsizetype nameLength = m_pos - nameStart;
    token.type = RtfToken::ControlWord;
    // An over-long name still consumes all its letters, so its parameter is parsed as usual. Only
    // `text` is left as an empty view.
    if (nameLength <= MaxWordLength)
        token.text = m_data.sliced(nameStart, nameLength);

    // The sign belongs to the parameter only when a digit follows it.
    bool negative = false;
    // A '-' with no digit after it is left in the input: "\li-x" gives the word li with no
    // parameter, and the next token is the text "-x".
    if (m_pos + 1 < size && data[m_pos] == '-' && isDigit(data[m_pos + 1])) {
        negative = true;
        ++m_pos;
    }
    if (m_pos < size && isDigit(data[m_pos])) {
        // Saturate instead of overflowing; all the digits are still consumed.
        long long value = 0;
        while (m_pos < size && isDigit(data[m_pos])) {
            // Accumulation stops once the value exceeds INT_MAX, so it stays below about ten times
            // INT_MAX and fits in long long. Negation and clamping then give "\fs-99999999999" a
            // parameter of INT_MIN.
            if (value <= INT_MAX)
                value = value * 10 + (data[m_pos] - '0');
            ++m_pos;
        }
        if (negative)
            value = -value;
        if (value > INT_MAX)
            value = INT_MAX;
        if (value < INT_MIN)
            value = INT_MIN;
        token.hasParam = true;
        token.param = int(value);
    }
    // One space ends a control word and is part of it.
    if (m_pos < size && data[m_pos] == ' ')
        ++m_pos;
    return token;
}

void RtfTokenizer::skipBytes(qint64 count)
{
    // Zero or negative counts leave the position unchanged. Larger counts are cut to the bytes
    // left, so the position never passes the end.
    if (count <= 0)
        return;
    const qint64 left = m_data.size() - m_pos;
    m_pos += qsizetype(count < left ? count : left);
}
