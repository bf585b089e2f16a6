#pragma once

#include <QByteArrayView>

// Splits RTF bytes into groups, control words, control symbols and text.
// Every call to next() moves forward, so a walk over any input ends after at
// most one token per byte; tokens point into the input and copy nothing.
struct RtfToken
{
    enum Type {
        End,          // no more input
        GroupStart,   // '{'
        GroupEnd,     // '}'
        ControlWord,  // \name or \nameN; an over-long name comes back empty
        ControlSymbol,// \ followed by one non-letter, in `symbol`
        HexByte,      // \'hh, the byte in `param`
        Text,         // bytes up to the next '\', '{', '}' or line end
    };

    Type type = End;
    QByteArrayView text; // the name of a control word, the bytes of a text
    bool hasParam = false;
    int param = 0;       // clamped to the int range
    char symbol = 0;
};

class RtfTokenizer
{
public:
    // Longer control word names are cut off by the format; such a word is
    // read whole but handed back without a name, so nothing matches it.
    static constexpr int MaxWordLength = 32;

    explicit RtfTokenizer(QByteArrayView data) : m_data(data) {}

    RtfToken next();

    // Steps over raw bytes (the data of \bin); stops at the end of the input.
    void skipBytes(qint64 count);

    qsizetype position() const { return m_pos; }
    bool atEnd() const { return m_pos >= m_data.size(); }

private:
    QByteArrayView m_data;
    qsizetype m_pos = 0;
};
