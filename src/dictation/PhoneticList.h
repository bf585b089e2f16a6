#pragma once

#include <QList>
#include <QString>

// The phonetic list as the correction reads it: entries "@key", a line end,
// the accepted spellings separated by single spaces, then "/" (or the next
// entry's "@"). Positions are 1-based, as the scan position indexPH.
//
// The "@" headers are indexed once when the list is built, so that the
// lookups of a run hop from header to header; what a lookup returns and
// where it leaves the scan position are exactly those of a walk that reads
// the list one character at a time from the scan position.
class PhoneticList
{
public:
    PhoneticList() = default;
    explicit PhoneticList(const QString &text);

    const QString &text() const { return m_text; }

    // The accepted spellings of key, without line ends, each followed by a
    // space, read from the first header at or after `scan` that begins with
    // key (letter case ignored); `scan` then stands on the "@" or "/" that
    // closed the entry, or one past the end of the list. A key that is not
    // found gives "" and leaves `scan` alone.
    QString lookup(const QString &key, int &scan) const;

private:
    struct Header {
        qsizetype at = 0;      // 0-based position of its "@"
        qsizetype lineEnd = 0; // of the first CR or LF after it, or the list's length
        qsizetype next = 0;    // index of the header read after this one's line
    };

    qsizetype firstHeaderFrom(qsizetype position) const;

    QString m_text;
    QList<Header> m_headers;
};

// Whether word equals, letter case ignored, one of the items of list: the
// runs of characters that a space ends (the characters after the last space
// belong to no item, and two spaces in a row make an empty item). The items
// are read with ExtraitMot, whose "@" ends them: "@" is never an item, as no
// lookup ever returns one.
bool EstPresent(const QString &word, const QString &list);

// The lookup on a list given as text, for a single call: it indexes the list
// each time. The correction builds one PhoneticList per run instead.
QString TraiteListePH(const QString &list, const QString &key, int &indexPH);
