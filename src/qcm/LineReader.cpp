/*
 * Reads the device in chunks of 64 KiB. It hands out each line as a view into the chunk when the
 * line fits, or into m_carry when it runs over a chunk boundary. Between calls it keeps the read
 * position in the buffer, a pending LF after a CR at the end of a chunk, and the failure flag.
 */
#include "LineReader.h"

#include <QIODevice>

namespace {
constexpr qsizetype kChunk = 1 << 16;
}

LineReader::LineReader(QIODevice &device)
    : m_device(device)
{
}

bool LineReader::fill()
{
    // After a failed read, fill never reads again, so next keeps returning false.
    if (m_failed)
        return false;
    if (m_buffer.size() != kChunk)
        m_buffer.resize(kChunk);
    const qint64 got = m_device.read(m_buffer.data(), kChunk);
    // A read error is remembered, but the end of the input (0) is not, so a later call tries to
    // read again.
    if (got < 0)
        m_failed = true;
    m_pos = 0;
    m_end = got > 0 ? got : 0;
    return got > 0;
}

bool LineReader::next(QByteArrayView &line, qsizetype maxBytes)
{
    // Clearing m_carry invalidates the previous line's view if it pointed there, as the header's
    // "valid until the next call" allows.
    m_carry.clear();
    m_lastLineCut = false;
    bool started = false;
    for (;;) {
        if (m_pos == m_end && !fill()) {
            // The input ends when nothing of a new line was read, as after a final line end. A
            // failure drops a partial last line.
            if (!started || m_failed)
                return false;
            line = m_carry; // the last line, with no line end
            return true;
        }
        // The LF of a CR LF that straddled two reads.
        if (m_skipLineFeed) {
            m_skipLineFeed = false;
            if (m_buffer[m_pos] == '\n') {
                ++m_pos;
                continue;
            }
        }
        started = true;
        const char *begin = m_buffer.constData() + m_pos;
        const char *end = m_buffer.constData() + m_end;
        const char *p = begin;
        while (p != end && *p != '\n' && *p != '\r')
            ++p;
        if (p != end) {
            if (m_carry.isEmpty()) {
                line = QByteArrayView(begin, p - begin);
            } else {
                m_carry.append(begin, p - begin);
                line = m_carry;
            }
            m_pos += (p - begin) + 1;
            // A CR at the last byte of a chunk leaves its LF to the check at the start of the next
            // call, so "a\r\nb" yields "a" and then "b", with no empty line between.
            m_skipLineFeed = *p == '\r';
            return true;
        }
        m_carry.append(begin, end - begin);
        m_pos = m_end;
        // The line is cut only at chunk boundaries, so a cut line holds more than maxBytes bytes
        // and can reach up to a chunk more. The rest of it comes back as the next line.
        if (maxBytes >= 0 && m_carry.size() > maxBytes) {
            m_lastLineCut = true;
            line = m_carry;
            return true;
        }
    }
}
