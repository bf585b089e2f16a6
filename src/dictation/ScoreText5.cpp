#include "TextWalk.h"

// Text 5: 26 words, at most 9 P, 12 U and 11 G. In each block the grammar
// ending comes first, then the lookup (never for a starred word), then the
// P and U tests.
TextScore scoreText5(const QString &text, PhoneticScan &scan)
{
    TextWalk t(text, 26, scan);

    t.skip(); // word 1
    t.next(); // word 2
    t.ending(u"s");
    t.literal(U, {u"voiture", u"voitures"});

    t.next(); // word 3: its ending counts only without a star
    if (!t.starred())
        t.ending(u"ent");

    t.next(); // word 4, tested whole although "alors" ends in "s"
    t.lookUpKeyWord(QStringLiteral("alors"), {u"alors"});

    t.skip(); // word 5
    t.next(); // word 6
    t.literal(G, {u"toutes"});

    t.skip(); // word 7
    t.next(); // word 8
    t.ending(u"s");
    t.lookUpKeyWord(QStringLiteral("directions"), {u"directions", u"direction"}, u"s");

    t.next(); // word 9
    t.literal(G, {u"c'est"});

    t.skip(); // word 10
    t.next(); // word 11
    t.literal(U, {u"moment"});
    t.skip(); // word 12
    t.next(); // word 13
    t.literal(U, {u"bien"});

    t.next(); // word 14
    t.ending(u"er");
    t.lookUpKeyWord(QStringLiteral("observer"), {u"observer", u"observé"}, u"s");

    t.skip(); // word 15
    t.next(); // word 16
    t.literalThenKey(u"feux", QStringLiteral("feux"));

    t.next(); // word 17
    t.ending(u"s");
    t.lookUpKeyWord(QStringLiteral("tricolores"), {u"tricolores", u"tricolore"}, u"s");

    t.skip(); // word 18
    t.next(); // word 19
    t.ending(u"ent");
    t.lookUpKeyWord(QStringLiteral("règlent"), {u"règlent", u"règle"}, u"s");

    t.skip(); // word 20
    t.next(); // word 21
    t.lookUpKeyWord(QStringLiteral("circulation"), {u"circulation"}, u"std");

    t.skip(); // word 22
    t.next(); // word 23
    t.ending(u"ant");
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
    t.literal(U, {u"nombreux"});

    t.next(); // word 26
    t.ending(u"s");
    t.lookUpKeyWord(QStringLiteral("piétons"), {u"piétons", u"piéton"}, u"s");
    return t.score;
}
