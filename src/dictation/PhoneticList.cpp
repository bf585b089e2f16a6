#include "PhoneticList.h"

#include "TextHelpers.h"

#include <algorithm>
#include <limits>

namespace {

bool isLineEnd(QChar c)
{
    return c == u'\r' || c == u'\n';
}

} // namespace

PhoneticList::PhoneticList(const QString &text)
    : m_text(text)
{
    // A header runs from its "@" to the first line end; an "@" inside that
    // line is part of the header, not a header of its own. So the header
    // read after one is the first "@" past its line end, whatever the scan
    // position was: the chain of headers from any "@" is fixed.
    const qsizetype n = m_text.size();
    qsizetype firstOpen = 0; // first header still waiting for its line end
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = m_text.at(i);
        if (c == u'@') {
            m_headers.append({i, n, 0});
        } else if (isLineEnd(c)) {
            for (; firstOpen < m_headers.size(); ++firstOpen)
                m_headers[firstOpen].lineEnd = i;
        }
    }
    qsizetype next = 0;
    for (Header &h : m_headers) {
        while (next < m_headers.size() && m_headers[next].at <= h.lineEnd)
            ++next;
        h.next = next;
    }
}

qsizetype PhoneticList::firstHeaderFrom(qsizetype position) const
{
    const auto it = std::lower_bound(m_headers.begin(), m_headers.end(), position,
                                     [](const Header &h, qsizetype p) { return h.at < p; });
    return it - m_headers.begin();
}

QString PhoneticList::lookup(const QString &key, int &scan) const
{
    const qsizetype n = m_text.size();
    const qsizetype keyLength = key.size();
    // The header is compared with the key as it grows, so it matches as soon
    // as its first characters equal the key; an empty key never matches.
    qsizetype found = -1;
    if (keyLength > 0) {
        for (qsizetype h = firstHeaderFrom(qMax(scan, 1) - 1); h < m_headers.size();
             h = m_headers[h].next) {
            const Header &header = m_headers[h];
            if (header.lineEnd - header.at - 1 >= keyLength
                && QStringView(m_text).mid(header.at + 1, keyLength)
                           .compare(key, Qt::CaseInsensitive) == 0) {
                found = header.at + keyLength;
                break;
            }
        }
    }
    if (found < 0)
        return QString();

    // The rest of the header line, then the spellings up to "@" or "/",
    // line ends dropped.
    QString spellings;
    qsizetype i = found + 1;
    for (; i < n; ++i) {
        const QChar c = m_text.at(i);
        if (c == u'@' || c == u'/')
            break;
        if (!isLineEnd(c))
            spellings.append(c);
    }
    scan = int(qMin<qsizetype>(i + 1, std::numeric_limits<int>::max()));
    spellings.append(QLatin1Char(' '));
    return spellings;
}

bool EstPresent(const QString &word, const QString &list)
{
    for (int position = 1;;) {
        const QString item = ExtraitMot(list, position);
        // "@" is what ExtraitMot gives when no space follows: no item is left.
        if (item == QLatin1String("@"))
            return false;
        if (item.compare(word, Qt::CaseInsensitive) == 0)
            return true;
        position += int(item.size()) + 1;
    }
}

QString TraiteListePH(const QString &list, const QString &key, int &indexPH)
{
    return PhoneticList(list).lookup(key, indexPH);
}
