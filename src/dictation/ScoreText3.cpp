#include "TextWalk.h"

// Text 3: 14 words, at most 7 P, 8 U and 2 G. Its keys are looked up before
// their words are taken, star or not, except that of word 6.
TextScore scoreText3(const QString &text, PhoneticScan &scan)
{
    TextWalk t(text, 14, scan);

    QString alternatives = t.lookup(QStringLiteral("au"));
    t.next(); // word 1
    t.keyWord({u"au"}, alternatives);

    alternatives = t.lookup(QStringLiteral("mois"));
    t.next(); // word 2, tested whole although "mois" ends in "s"
    t.keyWord({u"mois"}, alternatives);

    t.skip(); // word 3
    t.next(); // word 4
    t.literal(U, {u"mai"});
    t.next(); // word 5
    t.literal(U, {u"nous"});

    t.next(); // word 6
    t.ending(u"s");
    t.alternatives(t.less(u"std"), QStringLiteral("partirons"));

    t.skip(); // word 7
    alternatives = t.lookup(QStringLiteral("cirque"));
    t.next(); // word 8
    t.keyWord({u"cirque"}, alternatives, u"s");

    t.next(); // word 9
    t.literal(G, {u"dans"});

    t.skip(); // word 10
    alternatives = t.lookup(QStringLiteral("car"));
    t.next(); // word 11
    t.keyWord({u"car"}, alternatives, u"s");

    t.skip(); // word 12
    alternatives = t.lookup(QStringLiteral("centre"));
    t.next(); // word 13
    t.keyWord({u"centre"}, alternatives, u"s");

    alternatives = t.lookup(QStringLiteral("aéré"));
    t.next(); // word 14
    t.keyWord({u"aéré"}, alternatives, u"s");
    return t.score;
}
