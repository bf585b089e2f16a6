/*
 * Plain string routines on 1-based positions. NettoieTexte normalises a transcription in one pass,
 * and CompteMots and CompteEOL count a single character. ExtraitMot reads a word through
 * ExtraitLigne, which returns the text up to a separator.
 */
#include "TextHelpers.h"

QString NettoieTexte(const QString &text)
{
    // One pass: a space is only written once a character follows it, so
    // runs collapse and no space survives at either end, even where a
    // removed mark stood between two spaces.
    const qsizetype last = text.size() - 1;
    QString out;
    out.reserve(text.size());
    bool pendingSpace = false;
    for (qsizetype i = 0; i <= last; ++i) {
        const char16_t u = text.at(i).unicode();
        switch (u) {
        case u'.':
        case u',':
        case u';':
        case u'\r':
        case u'\n':
            continue;
        case u'-':
            if (i != last)
                continue;
            break;
        case u' ':
            pendingSpace = !out.isEmpty();
            continue;
        default:
            break;
        }
        if (pendingSpace) {
            out.append(QLatin1Char(' '));
            pendingSpace = false;
        }
        // Only ASCII capitals are lowered, by adding 32, so "É" stays as it is. Example: " A, b
        // C. " gives "a b c".
        out.append(u >= u'A' && u <= u'Z' ? QChar(char16_t(u + 32)) : QChar(u));
    }
    return out;
}

int CompteMots(const QString &text)
{
    // The cleaned text "a b c", which has three words, gives 2.
    return int(text.count(QLatin1Char(' ')));
}

int CompteEOL(const QString &text, const QString &character)
{
    if (character.size() != 1)
        return 0;
    return int(text.count(character.at(0), Qt::CaseInsensitive));
}

QString ExtraitLigne(const QString &text, const QString &separator, int start)
{
    const QString none = QStringLiteral("@");
    if (separator.size() != 1)
        return none;
    // Example: in "le chat", start 1 gives "le", while start 4 gives "@" because no space follows
    // "chat".
    const qsizetype from = qMax(start, 1) - 1;
    if (from >= text.size())
        return none;
    const qsizetype at = text.indexOf(separator.at(0), from, Qt::CaseInsensitive);
    if (at < 0)
        return none;
    return text.mid(from, at - from);
}

QString ExtraitMot(const QString &text, int start)
{
    return ExtraitLigne(text, QStringLiteral(" "), start);
}
