#include "TextWalk.h"

// Text 1: ten syllables, each earning its phonetics point only by being
// among its key's alternatives. Every key is looked up, whatever the
// syllable holds; there is no star marker and no literal here.
TextScore scoreText1(const QString &text, PhoneticScan &scan)
{
    static const QString keys[] = {
        QStringLiteral("u"), QStringLiteral("i"), QStringLiteral("é"), QStringLiteral("co"),
        QStringLiteral("ti"), QStringLiteral("ga"), QStringLiteral("sou"), QStringLiteral("mon"),
        QStringLiteral("pin"), QStringLiteral("dul"),
    };
    TextWalk t(text, 10, scan);
    for (const QString &key : keys) {
        t.next();
        if (t.among(t.word(), t.lookup(key)))
            t.creditWord(P);
    }
    return t.score;
}
