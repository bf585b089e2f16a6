#include "TextWalk.h"

namespace {

// Word 1 is checked syllable by syllable against its three keys, by pieces
// that depend on its length.
void word1(TextWalk &t, const QString &sa, const QString &bi, const QString &ne)
{
    const QString &w = t.word();
    const int n = int(w.size());
    if (t.is({u"sabin"})) {
        t.credit(P, 0, 2);
        return;
    }
    if (n >= 7) {
        if (t.among(w.mid(4), ne))
            t.credit(P, 4, n - 4);
        if (t.among(w.left(2), sa))
            t.credit(P, 0, 2);
        if (t.among(w.mid(2, 2), bi))
            t.credit(P, 2, 2);
    } else if (n == 6) {
        if (t.among(w.left(2), sa))
            t.credit(P, 0, 2);
        if (t.among(w.mid(2, 2), bi))
            t.credit(P, 2, 2);
        if (t.among(w.right(2), ne))
            t.credit(P, 4, 2);
    } else if (n == 4 || n == 5) {
        if (t.among(w.left(2), sa))
            t.credit(P, 0, 2);
        if (t.among(w.mid(2, 2), bi))
            t.credit(P, 2, 2);
    } else if (n == 2) {
        if (t.among(w, sa))
            t.credit(P, 0, 2);
    }
}

} // namespace

// Text 2: 11 words, at most 8 P, 3 U and 2 G.
TextScore scoreText2(const QString &text, PhoneticScan &scan)
{
    TextWalk t(text, 11, scan);

    const QString sa = t.lookup(QStringLiteral("sa"));
    const QString bi = t.lookup(QStringLiteral("bi"));
    const QString ne = t.lookup(QStringLiteral("ne"));
    t.next(); // word 1, which has no star test
    word1(t, sa, bi, ne);

    t.skip(); // word 2
    const QString vu = t.lookup(QStringLiteral("vu"));
    t.next(); // word 3
    if (!t.starred() && t.among(t.word(), vu))
        t.creditWord(P);

    t.skip(); // word 4
    const QString chat = t.lookup(QStringLiteral("chat"));
    t.next(); // word 5
    t.keyWord({u"chat"}, chat);

    t.next(); // word 6, taken before its key is looked up
    t.keyWord({u"noir"}, t.lookup(QStringLiteral("noir")));

    t.next(); // word 7
    t.literal(G, {u"elle"});

    t.skip(); // word 8
    t.next(); // word 9
    if (t.is({u"joué"})) {
        t.creditWord(P);
        t.creditEnding(G, 1);
    } else {
        t.ending(u"é");
        t.alternatives(t.word(), QStringLiteral("joué"));
    }

    t.next(); // word 10
    t.literal(U, {u"avec"});

    t.next(); // word 11
    t.alternatives(t.word(), QStringLiteral("lui"));
    return t.score;
}
