#pragma once

#include "Scoring.h"

#include <QStringView>

#include <initializer_list>

// What the five scorings share: the word walk through a stored text, the
// tests a checked word takes and the recording of its credits. Every
// comparison ignores letter case. A word whose first character is "*" (the
// star marker) takes no lookup and no P or U test; only grammar endings are
// tested on it, as written.
class TextWalk
{
public:
    TextWalk(const QString &text, int words, PhoneticScan &scan);

    // Takes the next word; the last word of the text is read with a space
    // appended. A missing word comes out as "@", which passes no test.
    void next();
    // Passes over words that earn nothing.
    void skip(int words = 1);

    const QString &word() const { return m_word; }
    bool starred() const { return m_word.startsWith(u'*'); }
    bool is(std::initializer_list<QStringView> spellings) const;
    bool endsWith(QStringView ending) const;
    // The word less its last character when that is one of `letters`.
    QString less(QStringView letters) const;
    // Whether the form is one of the phonetic alternatives.
    static bool among(const QString &form, const QString &alternatives)
    {
        return EstPresent(form, alternatives);
    }

    QString lookup(const QString &key) { return m_scan.lookup(key); }

    // Credits from the word's first character (offset 0) on.
    void credit(Category c, int offset, int length);
    void creditWord(Category c) { credit(c, 0, int(m_word.size())); }
    void creditEnding(Category c, int length) { credit(c, int(m_word.size()) - length, length); }

    // G for the ending, on the word as written, star included.
    void ending(QStringView ending);
    // Without a star, a word equal to one of the spellings earns c.
    void literal(Category c, std::initializer_list<QStringView> spellings);
    // Without a star, the form earns P when it is among the key's
    // alternatives; the key is looked up only then.
    void alternatives(const QString &form, const QString &key);
    // A key word with model spellings, its alternatives already looked up:
    // without a star, equal to a model it earns P and U; otherwise its
    // tested form (the word less a last letter among `strip`) earns P when
    // it is among the alternatives.
    void keyWord(std::initializer_list<QStringView> models, const QString &alternatives,
                 QStringView strip = {});
    // The same, the key looked up only for a word without a star.
    void lookUpKeyWord(const QString &key, std::initializer_list<QStringView> models,
                       QStringView strip = {});
    // Without a star: equal to the literal, the word earns G then P; the key
    // is looked up whatever it holds, and any other word earns P only by
    // being, whole, among the alternatives.
    void literalThenKey(QStringView literal, const QString &key);

    TextScore score;

private:
    const QString m_text;
    const int m_words;
    PhoneticScan &m_scan;
    int m_taken = 0;
    int m_position = 1; // where the next word starts
    int m_start = 1;    // where the current word starts
    QString m_word;
};
