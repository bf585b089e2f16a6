#pragma once

#include <QByteArray>
#include <QByteArrayView>

class QIODevice;

// Splits what a device holds into lines ended by LF, CR LF or a lone CR,
// reading a chunk at a time, so that a reader that stops early never reads
// the rest of a large file.
class LineReader
{
public:
    explicit LineReader(QIODevice &device);

    // The next line, without its end, valid until the next call. With
    // maxBytes set, a longer line may come back cut after at least maxBytes
    // bytes, the rest of it left unread (for a caller that stops there).
    // False at the end of the input, or when reading failed.
    bool next(QByteArrayView &line, qsizetype maxBytes = -1);
    // Whether the last line came back cut at maxBytes.
    bool lastLineCut() const { return m_lastLineCut; }
    bool failed() const { return m_failed; }

private:
    bool fill();

    QIODevice &m_device;
    QByteArray m_buffer;
    qsizetype m_pos = 0;
    qsizetype m_end = 0;
    QByteArray m_carry; // a line that runs over chunks
    bool m_skipLineFeed = false;
    bool m_lastLineCut = false;
    bool m_failed = false;
};
