#include "TextWalk.h"

// Text 4: 24 words, at most 9 P, 8 U and 11 G. In each block the grammar
// tests come first, then the lookup (never for a starred word), then the
// P and U tests.
TextScore scoreText4(const QString &text, PhoneticScan &scan)
{
    TextWalk t(text, 24, scan);

    t.skip(); // word 1
    t.next(); // word 2
    t.ending(u"ille");
    t.alternatives(t.word(), QStringLiteral("travaille"));

    t.skip(2); // words 3 and 4
    t.next(); // word 5
    t.lookUpKeyWord(QStringLiteral("magasin"), {u"magasin", u"magasins"}, u"s");

    t.next(); // word 6
    t.ending(u"s");
    // The second character as written: after a star it is the first letter.
    if (t.word().mid(1, 1) == QLatin1String("'"))
        t.credit(G, 1, 1);
    t.alternatives(t.less(u"s"), QStringLiteral("d'articles"));

    t.skip(2); // words 7 and 8
    t.next(); // word 9
    t.ending(u"s");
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
    t.ending(u"t");
    t.alternatives(t.word(), QStringLiteral("sort"));

    t.next(); // word 12
    t.literal(G, {u"tous"});

    t.skip(); // word 13
    t.next(); // word 14
    t.ending(u"s");
    t.literal(U, {u"jours", u"jour"});

    t.next(); // word 15
    t.literal(G, {u"à"});

    t.skip(); // word 16
    t.next(); // word 17, tested whole
    t.lookUpKeyWord(QStringLiteral("moins"), {u"moins"});

    t.next(); // word 18
    t.literal(U, {u"cinq"});

    t.skip(); // word 19
    t.next(); // word 20
    t.literal(U, {u"rue"});
    t.next(); // word 21
    t.literal(G, {u"est"});

    t.next(); // word 22
    t.lookUpKeyWord(QStringLiteral("déjà"), {u"déjà", u"déja"}, u"se");

    t.next(); // word 23
    t.literalThenKey(u"très", QStringLiteral("très"));

    t.next(); // word 24
    t.ending(u"e");
    t.lookUpKeyWord(QStringLiteral("animée"), {u"animée", u"animé"}, u"s");
    return t.score;
}
