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

void TextWalk::keyWord(std::initializer_list<QStringView> models, const QString &alternatives,
                       QStringView strip)
{
    if (is(models)) {
        creditWord(P);
        creditWord(U);
    } else if (among(less(strip), alternatives)) {
        creditWord(P);
    }
}
