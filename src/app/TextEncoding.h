#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

class QIODevice;

// The code page of a text file being read. The program writes Windows-1252;
// a file that another editor saved as UTF-8 says so by its byte-order mark,
// or by being valid UTF-8 while holding bytes above 127 (text in Windows-1252
// with accented letters almost never is), and is read as UTF-8.
namespace TextEncoding {

bool startsWithByteOrderMark(QByteArrayView bytes);

// Whether the bytes of a whole file are read as UTF-8. With `cut` true they
// are only the file's beginning: a sequence cut at their end counts as valid.
bool isUtf8(QByteArrayView bytes, bool cut = false);
// The same for what a device holds from its start to its end, read a chunk
// at a time; the device is left where it was. False for a device that
// cannot go back to its start; nothing when reading it failed.
std::optional<bool> isUtf8(QIODevice &device);

// The bytes as text, as UTF-8 or as Windows-1252; a byte-order mark is kept.
QString decode(QByteArrayView bytes, bool utf8);
// A whole file's bytes as text, in the code page isUtf8 finds, without the
// byte-order mark.
QString decodeFile(QByteArrayView bytes);

// Checks UTF-8 given a piece at a time, a sequence cut between two pieces
// included.
class Utf8Check
{
public:
    void add(QByteArrayView bytes);
    // Everything added is UTF-8, a sequence cut at its end allowed.
    bool validSoFar() const { return !m_invalid; }
    // Everything added is UTF-8, with no sequence left cut.
    bool valid() const { return !m_invalid && m_tail.isEmpty(); }

private:
    QByteArray m_tail; // the beginning of a sequence cut at the end of the last piece
    bool m_invalid = false;
};

} // namespace TextEncoding
