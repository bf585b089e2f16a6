#include "TextWalk.h"

// Text 3: 14 words, at most 7 P, 8 U and 2 G.
TextScore scoreText3(const QString &text, PhoneticScan &scan)
{
    TextWalk t(text, 14, scan);

    QString alternatives = t.lookup(QStringLiteral("au"));
    t.next(); // word 1
    if (!t.starred())
        t.keyWord({u"au"}, alternatives);

    alternatives = t.lookup(QStringLiteral("mois"));
    t.next(); // word 2, tested whole although "mois" ends in "s"
    if (!t.starred())
        t.keyWord({u"mois"}, alternatives);

    t.skip(); // word 3
    t.next(); // word 4
    if (!t.starred() && t.is({u"mai"}))
        t.creditWord(U);
    t.next(); // word 5
    if (!t.starred() && t.is({u"nous"}))
        t.creditWord(U);

    t.next(); // word 6
    if (t.endsWith(u"s"))
        t.creditEnding(G, 1);
    if (!t.starred() && t.among(t.less(u"std"), t.lookup(QStringLiteral("partirons"))))
        t.creditWord(P);

    t.skip(); // word 7
    alternatives = t.lookup(QStringLiteral("cirque"));
    t.next(); // word 8
    if (!t.starred())
        t.keyWord({u"cirque"}, alternatives, u"s");

    t.next(); // word 9
    if (!t.starred() && t.is({u"dans"}))
        t.creditWord(G);

    t.skip(); // word 10
    alternatives = t.lookup(QStringLiteral("car"));
    t.next(); // word 11
    if (!t.starred())
        t.keyWord({u"car"}, alternatives, u"s");

    t.skip(); // word 12
    alternatives = t.lookup(QStringLiteral("centre"));
    t.next(); // word 13
    if (!t.starred())
        t.keyWord({u"centre"}, alternatives, u"s");

    alternatives = t.lookup(QStringLiteral("aéré"));
    t.next(); // word 14
    if (!t.starred())
        t.keyWord({u"aéré"}, alternatives, u"s");
    return t.score;
}
