/*
 * Walks a stored text one word at a time and records its credits in score. next moves a 1-based
 * position past each word and its space, and the test helpers turn matches into ranges that start
 * at that word's position. Lookups go through the shared PhoneticScan, and starred words skip
 * them.
 */
#include "TextWalk.h"

#include "TextHelpers.h"

TextWalk::TextWalk(const QString &text, int words, PhoneticScan &scan)
    : m_text(text), m_words(words), m_scan(scan)
{
}

void TextWalk::next()
{
    ++m_taken;
    m_start = m_position;
    // Example, "le chat" with two words: the first call reads "le" from 1 and moves to 4. The
    // second call is the last, so it reads "le chat " from 4 and gets "chat".
    m_word = m_taken == m_words ? ExtraitMot(m_text + QLatin1Char(' '), m_position)
                                : ExtraitMot(m_text, m_position);
    m_position += int(m_word.size()) + 1;
}

void TextWalk::skip(int words)
{
    for (int i = 0; i < words; ++i)
        next();
}

bool TextWalk::is(std::initializer_list<QStringView> spellings) const
{
    for (QStringView s : spellings) {
        if (m_word.compare(s, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

bool TextWalk::endsWith(QStringView ending) const
{
    return m_word.endsWith(ending, Qt::CaseInsensitive);
}

QString TextWalk::less(QStringView letters) const
{
    if (!m_word.isEmpty() && letters.contains(m_word.back(), Qt::CaseInsensitive))
        return m_word.chopped(1);
    return m_word;
}

void TextWalk::credit(Category c, int offset, int length)
{
    score.ranges[c].append({m_start + offset, length});
}

void TextWalk::ending(QStringView e)
{
    if (endsWith(e))
        creditEnding(G, int(e.size()));
}

void TextWalk::literal(Category c, std::initializer_list<QStringView> spellings)
{
    if (!starred() && is(spellings))
        creditWord(c);
}

void TextWalk::alternatives(const QString &form, const QString &key)
{
    // The lookup comes after the star test, so a starred word adds nothing to scan.lookedUp.
    if (!starred() && among(form, lookup(key)))
        creditWord(P);
}

void TextWalk::keyWord(std::initializer_list<QStringView> models, const QString &alternatives,
                       QStringView strip)
{
    if (starred())
        return;
    if (is(models)) {
        creditWord(P);
        creditWord(U);
    } else if (among(less(strip), alternatives)) {
        creditWord(P);
    }
}

void TextWalk::lookUpKeyWord(const QString &key, std::initializer_list<QStringView> models,
                             QStringView strip)
{
    if (!starred())
        keyWord(models, lookup(key), strip);
}

void TextWalk::literalThenKey(QStringView literal, const QString &key)
{
    if (starred())
        return;
    const bool equal = is({literal});
    if (equal) {
        creditWord(G);
        creditWord(P);
    }
    // The key is looked up even after a match, so it is recorded in the same order whatever the
    // word holds.
    const QString alternatives = lookup(key);
    if (!equal && among(m_word, alternatives))
        creditWord(P);
}
