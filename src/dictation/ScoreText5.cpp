#include "TextWalk.h"

namespace {

// The grammar ending comes first, on the word as written (star included),
// then, for a word without a star, its lookup and its P and U tests.
void endingThenKeyWord(TextWalk &t, QStringView ending, const QString &key,
                       std::initializer_list<QStringView> models, QStringView strip)
{
    if (t.endsWith(ending))
        t.creditEnding(G, int(ending.size()));
    if (!t.starred())
        t.keyWord(models, t.lookup(key), strip);
}

} // namespace

// Text 5: 26 words, at most 9 P, 12 U and 11 G.
TextScore scoreText5(const QString &text, PhoneticScan &scan)
{
    TextWalk t(text, 26, scan);

    t.skip(); // word 1
    t.next(); // word 2
    if (t.endsWith(u"s"))
        t.creditEnding(G, 1);
    if (!t.starred() && t.is({u"voiture", u"voitures"}))
        t.creditWord(U);

    t.next(); // word 3: its ending counts only without a star
    if (!t.starred() && t.endsWith(u"ent"))
        t.creditEnding(G, 3);

    t.next(); // word 4, tested whole although "alors" ends in "s"
    if (!t.starred())
        t.keyWord({u"alors"}, t.lookup(QStringLiteral("alors")));

    t.skip(); // word 5
    t.next(); // word 6
    if (!t.starred() && t.is({u"toutes"}))
        t.creditWord(G);

    t.skip(); // word 7
    t.next(); // word 8
    endingThenKeyWord(t, u"s", QStringLiteral("directions"), {u"directions", u"direction"}, u"s");

    t.next(); // word 9
    if (!t.starred() && t.is({u"c'est"}))
        t.creditWord(G);

    t.skip(); // word 10
    t.next(); // word 11
    if (!t.starred() && t.is({u"moment"}))
        t.creditWord(U);
    t.skip(); // word 12
    t.next(); // word 13
    if (!t.starred() && t.is({u"bien"}))
        t.creditWord(U);

    t.next(); // word 14
    endingThenKeyWord(t, u"er", QStringLiteral("observer"), {u"observer", u"observé"}, u"s");

    t.skip(); // word 15
    t.next(); // word 16: "feux" earns G and P without its alternatives
    if (!t.starred()) {
        const bool feux = t.is({u"feux"});
        if (feux) {
            t.creditWord(G);
            t.creditWord(P);
        }
        const QString alternatives = t.lookup(QStringLiteral("feux"));
        if (!feux && t.among(t.word(), alternatives))
            t.creditWord(P);
    }

    t.next(); // word 17
    endingThenKeyWord(t, u"s", QStringLiteral("tricolores"), {u"tricolores", u"tricolore"}, u"s");

    t.skip(); // word 18
    t.next(); // word 19
    endingThenKeyWord(t, u"ent", QStringLiteral("règlent"), {u"règlent", u"règle"}, u"s");

    t.skip(); // word 20
    t.next(); // word 21
    if (!t.starred())
        t.keyWord({u"circulation"}, t.lookup(QStringLiteral("circulation")), u"std");

    t.skip(); // word 22
    t.next(); // word 23
    if (t.endsWith(u"ant"))
        t.creditEnding(G, 3);
    if (!t.starred()) {
        const QString alternatives = t.lookup(QStringLiteral("protégeant"));
        if (t.word().left(7).compare(u"protége", Qt::CaseInsensitive) == 0) {
            // Any ending of the verb is usage; "-ent" is no phonetics.
            if (!t.endsWith(u"ent"))
                t.creditWord(P);
            t.creditWord(U);
        } else if (t.among(t.less(u"s"), alternatives)) {
            t.creditWord(P);
        }
    }

    t.skip(); // word 24
    t.next(); // word 25
    if (!t.starred() && t.is({u"nombreux"}))
        t.creditWord(U);

    t.next(); // word 26
    endingThenKeyWord(t, u"s", QStringLiteral("piétons"), {u"piétons", u"piéton"}, u"s");
    return t.score;
}
