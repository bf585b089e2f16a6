#include "TextWalk.h"

// Text 4: 24 words, at most 9 P, 8 U and 11 G. A starred word makes no
// lookup; a few still take their grammar tests on the word as written.
TextScore scoreText4(const QString &text, PhoneticScan &scan)
{
    TextWalk t(text, 24, scan);

    t.skip(); // word 1
    t.next(); // word 2
    if (t.endsWith(u"ille"))
        t.creditEnding(G, 4);
    if (!t.starred() && t.among(t.word(), t.lookup(QStringLiteral("travaille"))))
        t.creditWord(P);

    t.skip(2); // words 3 and 4
    t.next(); // word 5
    if (!t.starred())
        t.keyWord({u"magasin", u"magasins"}, t.lookup(QStringLiteral("magasin")), u"s");

    t.next(); // word 6
    if (t.endsWith(u"s"))
        t.creditEnding(G, 1);
    // The second character as written: after a star it is the first letter.
    if (t.word().mid(1, 1) == QLatin1String("'"))
        t.credit(G, 1, 1);
    if (!t.starred() && t.among(t.less(u"s"), t.lookup(QStringLiteral("d'articles"))))
        t.creditWord(P);

    t.skip(2); // words 7 and 8
    t.next(); // word 9
    if (t.endsWith(u"s"))
        t.creditEnding(G, 1);
    if (!t.starred()) {
        const QString alternatives = t.lookup(QStringLiteral("sportifs"));
        if (t.is({u"sportifs", u"sportif"})) {
            t.creditWord(P);
            t.creditWord(U);
        } else {
            const QString form = t.endsWith(u"es") ? t.word().chopped(2) : t.less(u"s");
            if (t.among(form, alternatives))
                t.creditWord(P);
        }
    }

    t.skip(); // word 10
    t.next(); // word 11
    if (t.endsWith(u"t"))
        t.creditEnding(G, 1);
    if (!t.starred() && t.among(t.word(), t.lookup(QStringLiteral("sort"))))
        t.creditWord(P);

    t.next(); // word 12
    if (!t.starred() && t.is({u"tous"}))
        t.creditWord(G);

    t.skip(); // word 13
    t.next(); // word 14
    if (t.endsWith(u"s"))
        t.creditEnding(G, 1);
    if (!t.starred() && t.is({u"jours", u"jour"}))
        t.creditWord(U);

    t.next(); // word 15
    if (!t.starred() && t.is({u"à"}))
        t.creditWord(G);

    t.skip(); // word 16
    t.next(); // word 17, tested whole
    if (!t.starred())
        t.keyWord({u"moins"}, t.lookup(QStringLiteral("moins")));

    t.next(); // word 18
    if (!t.starred() && t.is({u"cinq"}))
        t.creditWord(U);

    t.skip(); // word 19
    t.next(); // word 20
    if (!t.starred() && t.is({u"rue"}))
        t.creditWord(U);
    t.next(); // word 21
    if (!t.starred() && t.is({u"est"}))
        t.creditWord(G);

    t.next(); // word 22
    if (!t.starred())
        t.keyWord({u"déjà", u"déja"}, t.lookup(QStringLiteral("déjà")), u"se");

    t.next(); // word 23: "très" earns G and P without its alternatives
    if (!t.starred()) {
        const bool tres = t.is({u"très"});
        if (tres) {
            t.creditWord(G);
            t.creditWord(P);
        }
        const QString alternatives = t.lookup(QStringLiteral("très"));
        if (!tres && t.among(t.word(), alternatives))
            t.creditWord(P);
    }

    t.next(); // word 24
    if (t.endsWith(u"e"))
        t.creditEnding(G, 1);
    if (!t.starred())
        t.keyWord({u"animée", u"animé"}, t.lookup(QStringLiteral("animée")), u"s");
    return t.score;
}
